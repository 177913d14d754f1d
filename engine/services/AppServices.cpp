/*
 * Holds the installed app-services client and implements the local one. Its dependency check runs
 * on a worker, which posts the status to the main-thread queue for the caller's callback; its
 * application is made when first asked for.
 */
#include "engine/services/AppServices.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ThreadPool.h"

namespace engine {

namespace {
std::shared_ptr<AppServices>& InstalledServices() {
    static std::shared_ptr<AppServices> client = std::make_shared<LocalAppServices>();
    return client;
}

class LocalApplication final : public AppServicesApplication {};
}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::Missing: return "Missing";
        case DependencyStatus::Outdated: return "Outdated";
        case DependencyStatus::Disabled: return "Disabled";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "Unknown";
}

AppServices& AppServices::Current() { return *InstalledServices(); }

void AppServices::Install(std::shared_ptr<AppServices> client) {
    // This drops the holder's share of the old client, so a reference from Current lasts beyond
    // here only if something else owns that client.
    InstalledServices() = client ? std::move(client) : std::make_shared<LocalAppServices>();
}

void LocalAppServices::CheckAndFixDependenciesAsync(ThreadPool& workers, MainThreadQueue& mainThread,
                                                    std::function<void(DependencyStatus)> done) {
    // The worker holds its own copy of the check: the client may be replaced before it runs. The
    // queue is the engine's, which outlives its worker pool.
    workers.Queue([check = check, &mainThread, done = std::move(done)] {
        // Calling an empty function would throw, so having no check counts as missing.
        const DependencyStatus status = check ? check() : DependencyStatus::Missing;
        mainThread.Post([done, status] { done(status); });
    });
}

AppServicesApplication& LocalAppServices::DefaultApplication() {
    if (!application) {
        application = std::make_unique<LocalApplication>();
        Log::Info("App services initialised");
    }
    return *application;
}

}  // namespace engine
