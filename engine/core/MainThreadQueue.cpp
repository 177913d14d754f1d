/*
 * Hands work from other threads to the one that calls Drain, using two lists swapped under a
 * mutex.
 */
#include "engine/core/MainThreadQueue.h"

#include <cassert>

#include "engine/core/ThreadPool.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    posted.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
    assert(!isDraining && "Drain must not be called from a drained item");
    {
        // Held for the swap only, so a running item can call Post without deadlock.
        std::lock_guard lock(mutex);
        posted.swap(draining);
    }
    isDraining = true;
    for (const auto& work : draining) RunWorkItem(work, "MainThreadQueue");
    isDraining = false;
    const int count = static_cast<int>(draining.size());
    draining.clear();
    return count;
}

}  // namespace engine
