#include "engine/core/AsyncOperation.h"

#include <cassert>

namespace engine {

void AsyncOperation::Finish() {
    if (done) return;
    done = true;
    Completed.Invoke();
    // A woken routine may wait for this operation again (it is done: no suspension) or end.
    std::vector<Waiter> woken;
    woken.swap(waiters);
    for (const Waiter& w : woken) w.scheduler->Wake(w.routine);
}

void AsyncOperation::Awaiter::await_suspend(Routine::HandleType h) {
    RoutineState* root = h.promise().root;
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    assert(root && scheduler);
    operation->waiters.push_back({scheduler, scheduler->SuspendForOperation(*root)});
}

}  // namespace engine
