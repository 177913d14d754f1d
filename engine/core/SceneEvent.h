#pragma once
// An event wired in content: a list of (target, action) listeners, raised in order.
// Listeners whose target is gone are skipped.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

struct SceneEventListener {
    Handle<EngineObject> target;
    std::string action;                      // the action's name, as written in content
    std::function<void(EngineObject&)> call;  // runs the action on the target
};

class SceneEvent {
public:
    void Listen(SceneEventListener listener) { listeners.push_back(std::move(listener)); }
    void Listen(EngineObject& target, std::string action, std::function<void(EngineObject&)> call) {
        listeners.push_back({Handle<EngineObject>(&target), std::move(action), std::move(call)});
    }
    void ClearListeners() { listeners.clear(); }
    const std::vector<SceneEventListener>& Listeners() const { return listeners; }
    std::size_t ListenerCount() const { return listeners.size(); }

    void Invoke() const;

private:
    std::vector<SceneEventListener> listeners;
};

}  // namespace engine
