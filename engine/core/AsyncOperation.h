#pragma once
// The progress of work that finishes in a later frame (an additive scene load, an unload).
//
// A routine can wait for it: `co_await *operation;` resumes the routine on the main thread as the
// work finishes, before anything else runs (so a loaded scene can be made active before its
// objects have their first frame).
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

class AsyncOperation {
public:
    bool IsDone() const { return done; }
    float Progress() const { return done ? 1.0f : 0.0f; }
    // Raised once, on the main thread, when the work is done (before waiting routines resume).
    Event<> Completed;

    void Finish();

    // Awaiting an operation that is already done does not suspend.
    class Awaiter {
    public:
        explicit Awaiter(AsyncOperation& operation) noexcept : operation(&operation) {}
        bool await_ready() const noexcept { return operation->done; }
        void await_suspend(Routine::HandleType h);
        void await_resume() const noexcept {}

    private:
        AsyncOperation* operation;  // the awaiting routine keeps the operation alive
    };
    Awaiter operator co_await() noexcept { return Awaiter(*this); }

private:
    struct Waiter {
        RoutineScheduler* scheduler;
        RoutineHandle routine;
    };
    bool done = false;
    std::vector<Waiter> waiters;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
