#pragma once
// The progress of work that finishes in a later frame (an additive scene load, an unload).
#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    bool IsDone() const { return done; }
    float Progress() const { return done ? 1.0f : 0.0f; }
    // Raised once, on the main thread, when the work is done.
    Event<> Completed;

    void Finish() {
        if (done) return;
        done = true;
        Completed.Invoke();
    }

private:
    bool done = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
