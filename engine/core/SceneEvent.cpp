#include "engine/core/SceneEvent.h"

namespace engine {

void SceneEvent::Invoke() const {
    // By index over the count at the start: a listener may add listeners to this event.
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count && i < listeners.size(); ++i) {
        const SceneEventListener& listener = listeners[i];
        if (EngineObject* target = listener.target.Get())
            if (listener.call) listener.call(*target);
    }
}

}  // namespace engine
