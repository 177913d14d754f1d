#pragma once
// A failing component callback is logged and the frame goes on, as the game expects of its engine.
#include "engine/core/Component.h"

namespace engine {

// Call from inside a catch block: logs the error in flight, naming the callback and the object.
void LogCallbackFailure(const char* callback, const Component* component);

template <class F>
void Guarded(const char* callback, Component& component, F&& call) {
    try {
        call();
    } catch (...) {
        LogCallbackFailure(callback, &component);
    }
}

}  // namespace engine
