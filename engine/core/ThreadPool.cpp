/*
 * Runs work items on a fixed set of threads that share one queue under one mutex. Queue adds an
 * item and wakes a worker, which takes it out under the lock and runs it outside. When no thread
 * could be started, Queue runs the item itself before it returns.
 */
#include "engine/core/ThreadPool.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

bool RunWorkItem(const std::function<void()>& work, std::string_view context) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(context) + ": a work item failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(context) + ": a work item failed with an unknown exception");
    }
    return false;
}

ThreadPool::ThreadPool(int threads) {
    assert(threads >= 0);
    // hardware_concurrency may report 0, which gives max(1, -1) = 1.
    if (threads <= 0) threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    workers.reserve(static_cast<size_t>(threads));
    try {
        for (int i = 0; i < threads; ++i) workers.emplace_back([this] { RunWorker(); });
    } catch (const std::system_error& e) {
        // A host without threads (a browser page): what cannot go to a worker runs where it is queued.
        if (workers.empty()) Log::Warning(std::string("ThreadPool: no worker threads (") + e.what() +
                                          "), work runs on the calling thread");
    }
}

ThreadPool::~ThreadPool() {
    {
        // Set under the lock, so that a worker between its check and its sleep cannot miss the
        // wake-up.
        std::lock_guard lock(mutex);
        shuttingDown = true;
    }
    wake.notify_all();
    for (std::thread& worker : workers) worker.join();
}

void ThreadPool::Queue(std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        if (shuttingDown) throw std::runtime_error("ThreadPool: cannot queue work while shutting down");
        if (!workers.empty()) queue.push_back(std::move(work));
    }
    // The item was not moved away in this case, and it runs after the lock is released, so it may
    // queue more work itself.
    if (workers.empty()) {
        RunWorkItem(work, "ThreadPool");
        return;
    }
    wake.notify_one();
}

void ThreadPool::RunWorker() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return shuttingDown || !queue.empty(); });
            // Shutdown alone does not end a worker: it leaves once the queue is empty too.
            if (queue.empty()) return;  // shutting down with nothing left
            work = std::move(queue.front());
            queue.pop_front();
        }
        RunWorkItem(work, "ThreadPool");
    }
}

}  // namespace engine
