#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string_view>
#include <thread>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/ThreadPool.h"
#include "engine/services/Advertising.h"
#include "engine/services/AppServices.h"

using namespace engine;

namespace {

// Readiness needs both demonstration mode and Initialize. Showing without readiness is ignored and
// not counted, so callers need not ask first.
TEST(LocalAdvertising, HasNoAdvertUnlessItsDemonstrationModeIsOn) {
    LocalAdvertising plain;
    plain.Initialize();
    EXPECT_FALSE(plain.IsInterstitialReady());
    plain.ShowInterstitial();
    EXPECT_EQ(plain.ShownCount(), 0);

    LocalAdvertising demo(true);
    EXPECT_FALSE(demo.IsInterstitialReady()) << "not before initialisation";
    demo.Initialize();
    EXPECT_TRUE(demo.IsInterstitialReady());
    demo.ShowInterstitial();
    EXPECT_EQ(demo.ShownCount(), 1);
}

TEST(LocalAdvertising, AShownAdvertStaysOnTheScreenUntilClosedAndIsAnnouncedOnce) {
    LocalAdvertising demo(true);
    int announced = 0;
    demo.InterstitialShown.Subscribe([&] { ++announced; });
    demo.Initialize();
    EXPECT_FALSE(demo.IsInterstitialShowing());
    demo.ShowInterstitial();
    EXPECT_TRUE(demo.IsInterstitialShowing());
    EXPECT_EQ(announced, 1);
    // An advert on the screen blocks the next one: the second call below changes neither the count
    // nor the number of announcements until CloseInterstitial has run.
    EXPECT_FALSE(demo.IsInterstitialReady()) << "one at a time";
    demo.ShowInterstitial();
    EXPECT_EQ(demo.ShownCount(), 1);
    EXPECT_EQ(announced, 1);
    demo.CloseInterstitial();
    EXPECT_FALSE(demo.IsInterstitialShowing());
    EXPECT_TRUE(demo.IsInterstitialReady());
    demo.CloseInterstitial();  // closing a closed one is harmless
    demo.ShowInterstitial();
    EXPECT_EQ(demo.ShownCount(), 2);
    EXPECT_EQ(announced, 2);

    LocalAdvertising plain;
    // Shares the counter with the first provider, which left it at 2; any announcement from this
    // one would make it 3.
    plain.InterstitialShown.Subscribe([&] { ++announced; });
    plain.Initialize();
    plain.ShowInterstitial();
    EXPECT_FALSE(plain.IsInterstitialShowing());
    EXPECT_EQ(announced, 2) << "without demonstration mode nothing ever shows";
}

TEST(Advertising, AnInstalledProviderIsTheCurrentOne) {
    auto mine = std::make_shared<LocalAdvertising>(true);
    Advertising::Install(mine);
    EXPECT_EQ(&Advertising::Current(), mine.get());
    EXPECT_EQ(Advertising::CurrentShared(), mine);
    // Installing null takes the provider out, and Current still has something to return. The local
    // pointer keeps the old one alive, so its address cannot be reused and the comparison is
    // meaningful. Without this step later tests would find it installed.
    Advertising::Install(nullptr);
    EXPECT_NE(&Advertising::Current(), mine.get());
}

// The check may be slow, so it must not run on the calling thread, while the report must arrive
// where the caller can touch its own state. Thread ids taken inside both callbacks prove it.
TEST(AppServices, DependencyCheckRunsOnAWorkerAndReportsOnTheMainThread) {
    HeadlessRunner runner;
    std::thread::id checkedOn, reportedOn;
    LocalAppServices services([&] {
        checkedOn = std::this_thread::get_id();
        return DependencyStatus::Missing;
    });
    // Starts with a value other than the one the check returns, so a report that carried no status
    // would be noticed.
    DependencyStatus result = DependencyStatus::Available;
    bool reported = false;
    services.CheckAndFixDependenciesAsync(runner.GetEngine().Workers(), runner.GetEngine().mainThread,
                                          [&](DependencyStatus status) {
                                              reportedOn = std::this_thread::get_id();
                                              result = status;
                                              reported = true;
                                          });
    // The report is delivered by running frames, and the sleep gives the worker time between them.
    // The loop ends as soon as the report is in and gives up after 400 rounds, at least 0.8 s, so
    // a lost report fails the test and does not hang it.
    for (int i = 0; i < 400 && !reported; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runner.RunFrames(1);
    }
    // Fatal, since the thread ids and the status mean nothing before the report.
    ASSERT_TRUE(reported);
    EXPECT_EQ(result, DependencyStatus::Missing);
    EXPECT_NE(checkedOn, std::this_thread::get_id());
    EXPECT_EQ(reportedOn, std::this_thread::get_id());
    EXPECT_FALSE(services.HasApplication()) << "the check alone makes no application";
}

// Asking whether an application exists must not create one; the first read does, and later reads
// return the same object, so a reference to it can be kept.
TEST(AppServices, TheDefaultApplicationIsMadeOnItsFirstReadAndKept) {
    LocalAppServices services;
    EXPECT_FALSE(services.HasApplication());
    AppServicesApplication& first = services.DefaultApplication();
    EXPECT_TRUE(services.HasApplication());
    EXPECT_EQ(&services.DefaultApplication(), &first);
}

TEST(AppServices, AnInstalledClientIsTheCurrentOne) {
    auto mine = std::make_shared<LocalAppServices>();
    AppServices::Install(mine);
    EXPECT_EQ(&AppServices::Current(), mine.get());
    AppServices::Install(nullptr);
    EXPECT_NE(&AppServices::Current(), mine.get());
}

TEST(AppServices, EveryStatusHasItsOwnName) {
    // Listed by hand: a new status has to be added here to be covered. The set drops duplicates,
    // so two statuses sharing a name would leave 3 names for 4 entries.
    const DependencyStatus all[] = {DependencyStatus::Available, DependencyStatus::Missing,
                                    DependencyStatus::Outdated, DependencyStatus::Disabled};
    std::set<std::string_view> names;
    for (DependencyStatus status : all) names.insert(DependencyStatusName(status));
    EXPECT_EQ(names.size(), std::size(all));
    EXPECT_EQ(DependencyStatusName(DependencyStatus::Missing), "Missing");
}

// The client may be gone by the time the worker runs its check.
TEST(AppServices, ACheckOutlivesTheClientThatStartedIt) {
    HeadlessRunner runner;
    // Declared outside the inner scope because the report writes to it after the client is gone.
    bool reported = false;
    {
        LocalAppServices services([] {
            // Keeps the worker busy while the scope below closes and the client is destroyed. The
            // running check therefore has to hold what it needs itself and not reach back into the
            // client.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return DependencyStatus::Outdated;
        });
        services.CheckAndFixDependenciesAsync(runner.GetEngine().Workers(), runner.GetEngine().mainThread,
                                              [&](DependencyStatus status) {
                                                  EXPECT_EQ(status, DependencyStatus::Outdated);
                                                  reported = true;
                                              });
    }
    for (int i = 0; i < 400 && !reported; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runner.RunFrames(1);
    }
    EXPECT_TRUE(reported);
}

}  // namespace
