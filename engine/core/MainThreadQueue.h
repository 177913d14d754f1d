#pragma once
// Continuations that worker threads hand back to the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Thread-safe.
    void Post(std::function<void()> work);
    // Runs everything posted so far, in posting order, on the calling (main) thread, and returns how
    // many ran. Items posted meanwhile wait for the next drain. A throwing item is logged and the rest
    // still run. Allocates nothing when nothing was posted.
    int Drain();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    // Swapped with `posted` on each drain; both keep their capacity.
    std::vector<std::function<void()>> draining;
    bool isDraining = false;
};

}  // namespace engine
