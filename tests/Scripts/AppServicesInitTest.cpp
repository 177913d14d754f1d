/*
 * Checks that startup runs the dependency check away from the main thread and comes back to it to
 * make the application, or logs one error when the check fails. A watched service, installed
 * globally, records the threads and the number of reads, while Start adds the component and runs
 * frames until an outcome shows. The continuation needs those frames, so sleeping alone would get
 * nowhere.
 */
#include "Scripts/AppServicesInit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/AppServices.h"

namespace {

// The local client with a check of the test's choosing, noting the threads that things ran on.
class WatchedAppServices final : public engine::LocalAppServices {
public:
    explicit WatchedAppServices(engine::DependencyStatus status)
        : LocalAppServices([this, status] {
              // Written before checked is set: the atomic store makes this value visible to a
              // thread that has read checked as true.
              checkedOn = std::this_thread::get_id();
              checked = true;
              return status;
          }) {}
    engine::AppServicesApplication& DefaultApplication() override {
        readOn = std::this_thread::get_id();
        // Counts requests before passing them on, so a second start would show as 2.
        ++reads;
        return LocalAppServices::DefaultApplication();
    }

    std::thread::id checkedOn, readOn;
    std::atomic<bool> checked{false};
    int reads = 0;
};

class AppServicesInitTest : public ::testing::Test {
protected:
    // The installed services are global; taking them out keeps them from reaching the next test.
    ~AppServicesInitTest() override { engine::AppServices::Install(nullptr); }

    std::shared_ptr<WatchedAppServices> Start(engine::DependencyStatus status) {
        auto services = std::make_shared<WatchedAppServices>(status);
        engine::AppServices::Install(services);
        scene.CreateObject("Startup").Add<AppServicesInit>();
        // The posted continuation runs as a frame begins.
        for (int i = 0; i < 500 && services->reads == 0 && !log.Contains(engine::LogLevel::Error, ""); ++i) {
            // Up to 500 rounds, each with a 2 ms sleep, give the checking thread at least a second
            // to finish.
            runner.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Two more frames give a second read or a second error the chance to appear before a test
        // counts them.
        runner.RunFrames(2);
        return services;
    }

    engine::LogCapture log;
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Loading");
};

TEST_F(AppServicesInitTest, WithEverythingAvailableTheApplicationIsMadeOnTheMainThread) {
    const auto services = Start(engine::DependencyStatus::Available);
    ASSERT_TRUE(services->checked);
    EXPECT_NE(services->checkedOn, std::this_thread::get_id()) << "the check runs off the main thread";
    EXPECT_EQ(services->reads, 1);
    EXPECT_EQ(services->readOn, std::this_thread::get_id()) << "the continuation runs on the main thread";
    EXPECT_TRUE(services->HasApplication());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

class AppServicesFailedCheckTest : public AppServicesInitTest,
                                   public ::testing::WithParamInterface<engine::DependencyStatus> {};

TEST_P(AppServicesFailedCheckTest, LogsOneErrorWithTheStatusNameAndMakesNoApplication) {
    const auto services = Start(GetParam());
    EXPECT_EQ(services->reads, 0);
    EXPECT_FALSE(services->HasApplication());
    int errors = 0;
    for (const engine::LogEntry& e : log.Entries())
        if (e.level == engine::LogLevel::Error) {
            // The text is compared in full for each error, so an unrelated one fails here as well
            // as raising the count.
            ++errors;
            EXPECT_EQ(e.text, "Could not resolve all app services dependencies: " +
                                  std::string(engine::DependencyStatusName(GetParam())));
        }
    EXPECT_EQ(errors, 1);
}

INSTANTIATE_TEST_SUITE_P(AppServicesInit, AppServicesFailedCheckTest,
                         ::testing::Values(engine::DependencyStatus::Missing, engine::DependencyStatus::Outdated,
                                           engine::DependencyStatus::Disabled));

TEST_F(AppServicesInitTest, StartsOnceWhateverTheFramesAfter) {
    const auto services = Start(engine::DependencyStatus::Available);
    runner.RunFrames(30);
    EXPECT_EQ(services->reads, 1);
}

}  // namespace
