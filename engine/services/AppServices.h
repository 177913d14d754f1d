#pragma once
// The app-services client: a dependency check at start (on a worker thread, its result posted back
// to the main thread), then initialisation.
#include <functional>

namespace engine {

class MainThreadQueue;
class ThreadPool;

enum class DependencyStatus { Available, Missing };

class AppServices {
public:
    using Check = std::function<DependencyStatus()>;

    // The local client's check finds everything present; tests pass their own.
    explicit AppServices(Check check = [] { return DependencyStatus::Available; }) : check(std::move(check)) {}

    // Runs the check on a worker and calls `done` on the main thread with its result.
    void CheckAndFixDependenciesAsync(ThreadPool& workers, MainThreadQueue& mainThread,
                                      std::function<void(DependencyStatus)> done);
    void Initialize() { initialized = true; }
    bool Initialized() const { return initialized; }

private:
    Check check;
    bool initialized = false;
};

}  // namespace engine
