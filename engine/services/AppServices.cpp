#include "engine/services/AppServices.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/ThreadPool.h"

namespace engine {

void AppServices::CheckAndFixDependenciesAsync(ThreadPool& workers, MainThreadQueue& mainThread,
                                               std::function<void(DependencyStatus)> done) {
    workers.Queue([this, &mainThread, done = std::move(done)] {
        const DependencyStatus status = check();
        mainThread.Post([done, status] { done(status); });
    });
}

}  // namespace engine
