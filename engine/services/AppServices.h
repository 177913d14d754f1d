#pragma once
// The app-services client, behind an interface of our own: a dependency check at start (on a
// worker thread, its result posted back to the main thread), then the client's application, made
// and initialised on its first read. The local client has nothing behind it; a phone build installs
// a real one.
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class MainThreadQueue;
class ThreadPool;

enum class DependencyStatus { Available, Missing, Outdated, Disabled };

// "Available", "Missing", ...: how the status is written in the log.
std::string_view DependencyStatusName(DependencyStatus status);

// The services' application: exists once something has read it.
class AppServicesApplication {
public:
    virtual ~AppServicesApplication() = default;
};

class AppServices {
public:
    virtual ~AppServices() = default;

    // Starts checking (and where it can, fixing) what the services need, away from the main thread;
    // `done` runs on the main thread (posted to `mainThread`) with the result.
    virtual void CheckAndFixDependenciesAsync(ThreadPool& workers, MainThreadQueue& mainThread,
                                              std::function<void(DependencyStatus)> done) = 0;
    // The default application; the first read creates and initialises it.
    virtual AppServicesApplication& DefaultApplication() = 0;
    virtual bool HasApplication() const = 0;

    // The client the game talks to; a local one until another is installed.
    static AppServices& Current();
    static void Install(std::shared_ptr<AppServices> client);
};

class LocalAppServices : public AppServices {
public:
    using Check = std::function<DependencyStatus()>;

    // The local check finds everything present; tests pass their own (it runs on a worker).
    explicit LocalAppServices(Check check = [] { return DependencyStatus::Available; }) : check(std::move(check)) {}

    void CheckAndFixDependenciesAsync(ThreadPool& workers, MainThreadQueue& mainThread,
                                      std::function<void(DependencyStatus)> done) override;
    AppServicesApplication& DefaultApplication() override;
    bool HasApplication() const override { return application != nullptr; }

private:
    Check check;
    std::unique_ptr<AppServicesApplication> application;
};

}  // namespace engine
