#pragma once
// A small pool of worker threads running queued work items in queue order.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// Runs one work item; whatever it throws is logged at error level (naming `context`) instead of
// escaping. Returns false if it threw.
bool RunWorkItem(const std::function<void()>& work, std::string_view context);

class ThreadPool {
public:
    // 0 threads means one fewer than the hardware has, at least one.
    explicit ThreadPool(int threads = 0);
    // Finishes every queued item, then joins the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Throws std::runtime_error once the pool is shutting down (also to items queueing more work then).
    void Queue(std::function<void()> work);
    int ThreadCount() const { return static_cast<int>(workers.size()); }

private:
    void RunWorker();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool shuttingDown = false;
    std::vector<std::thread> workers;
};

}  // namespace engine
