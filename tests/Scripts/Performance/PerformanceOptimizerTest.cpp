/*
 * Feeds the optimizer frames of chosen real durations and checks when it moves between its two
 * quality tiers. A test runs at some frame rate until a check comes, every five seconds of game
 * time, and then reads the tier, the shadow setting and the captured log lines. Ten frames a
 * second lead to tier 2 without shadows, forty bring tier 1 back, and exactly 31 changes nothing
 * from either tier. The shadow setting is static, so the fixture sets it before and after each
 * test.
 */
#include "Scripts/Performance/PerformanceOptimizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Quality.h"

namespace {

// PresetLines returns whole log lines and the tests compare them exactly, so a change to the
// logged wording must be made here too.
constexpr const char* ToTier1 = "Setting Quality Preset: T1";
constexpr const char* ToTier2 = "Setting Quality Preset: T2";

class PerformanceOptimizerTest : public ::testing::Test {
protected:
    PerformanceOptimizerTest() {
        // Starts with shadows on, so that a switch to tier 2 shows as a change.
        engine::Quality::SetShadows(engine::ShadowQuality::HardOnly);
        optimizer = &scene.CreateObject("Quality").Add<PerformanceOptimizer>();
    }
    ~PerformanceOptimizerTest() override { engine::Quality::SetShadows(engine::ShadowQuality::HardOnly); }

    // Frames of one duration (real seconds) until `seconds` of real time have passed.
    void Run(float seconds, float frameTime) {
        // Rounds instead of cutting, so a quotient just under a whole number does not lose a
        // frame: 4.9 s at 10 frames a second is 49 frames.
        const int frames = static_cast<int>(std::lround(seconds / frameTime));
        for (int i = 0; i < frames; ++i) runner.GetEngine().Frame(frameTime);
    }
    void RunAtRate(float seconds, float framesPerSecond) { Run(seconds, 1.0f / framesPerSecond); }

    // Picks lines by their prefix, so other log output does not disturb the comparison, and keeps
    // them in the order they were logged.
    std::vector<std::string> PresetLines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& e : log.Entries())
            if (e.text.starts_with("Setting Quality Preset")) lines.push_back(e.text);
        return lines;
    }
    bool Shadows() const { return engine::Quality::Shadows() == engine::ShadowQuality::HardOnly; }

    // The order of these members matters. The log is built before the runner and destroyed after
    // it, so it captures the engine's whole life, and the scene reference needs the runner to
    // exist.
    engine::LogCapture log;
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
    PerformanceOptimizer* optimizer = nullptr;
};

TEST_F(PerformanceOptimizerTest, NothingIsLoggedOrTouchedBeforeTheFirstCheckEvenOnASlowDevice) {
    engine::Quality::SetShadows(engine::ShadowQuality::Disable);  // as the project's settings left them
    RunAtRate(4.9f, 10.0f);
    EXPECT_TRUE(PresetLines().empty());
    EXPECT_FALSE(Shadows()) << "untouched, although tier 1 keeps shadows";
    EXPECT_EQ(optimizer->CurrentTier(), 1);

    // Switched on by hand, so that finding them off after the check can only be the work of tier
    // 2.
    engine::Quality::SetShadows(engine::ShadowQuality::HardOnly);
    // Two more frames bring the total from 4.9 s to 5.1 s, just past the check.
    RunAtRate(0.2f, 10.0f);  // the check at 5 s
    EXPECT_EQ(PresetLines(), std::vector<std::string>{ToTier2});
    EXPECT_FALSE(Shadows());
    EXPECT_EQ(optimizer->CurrentTier(), 2);
}

struct SteadyRate {
    float framesPerSecond;
    int tier;                        // after 30 s
    std::vector<std::string> lines;  // what was logged meanwhile
};

class SteadyRateTest : public PerformanceOptimizerTest, public ::testing::WithParamInterface<SteadyRate> {};

// Thirty seconds hold several checks, yet at most one line is expected: a check that finds the
// right tier already set logs nothing.
TEST_P(SteadyRateTest, KeepsOrSwitchesOnceAtTheFirstCheck) {
    const SteadyRate& c = GetParam();
    RunAtRate(30.0f, c.framesPerSecond);
    EXPECT_EQ(optimizer->CurrentTier(), c.tier);
    EXPECT_EQ(PresetLines(), c.lines);
    EXPECT_EQ(Shadows(), c.tier == 1);
}

INSTANTIATE_TEST_SUITE_P(PerformanceOptimizer, SteadyRateTest,
                         // 31 is met exactly (1 / (1 / 31) is 31 in floats); 28 cannot be: the
                         // nearest frame time reads as 27.9999981 frames per second.
                         ::testing::Values(SteadyRate{60.0f, 1, {}}, SteadyRate{30.0f, 1, {}},
                                           SteadyRate{31.0f, 1, {}}, SteadyRate{28.5f, 1, {}},
                                           SteadyRate{25.0f, 2, {ToTier2}}, SteadyRate{10.0f, 2, {ToTier2}}),
                         [](const ::testing::TestParamInfo<SteadyRate>& info) {
                             // A test name cannot hold a decimal point, so the rate is given in
                             // tenths: 28.5 becomes "At285TenthsFps".
                             return "At" + std::to_string(static_cast<int>(info.param.framesPerSecond * 10.0f)) + "TenthsFps";
                         });

TEST_F(PerformanceOptimizerTest, BackAboveThirtyOneFramesASecondTier1ReturnsWithItsShadowsAndItsLine) {
    RunAtRate(5.1f, 20.0f);
    ASSERT_EQ(optimizer->CurrentTier(), 2);
    ASSERT_FALSE(Shadows());
    // The next step relies on a frame time that reads back as exactly 31. If float rounding broke
    // that, the test would stop here instead of blaming the optimizer.
    ASSERT_EQ(1.0f / (1.0f / 31.0f), 31.0f);
    RunAtRate(5.0f, 31.0f);
    EXPECT_EQ(optimizer->CurrentTier(), 2) << "exactly 31 is not above it";
    RunAtRate(5.0f, 40.0f);
    EXPECT_EQ(optimizer->CurrentTier(), 1);
    EXPECT_TRUE(Shadows());
    EXPECT_EQ(PresetLines(), (std::vector<std::string>{ToTier2, ToTier1}));
}

TEST_F(PerformanceOptimizerTest, TheChecksCountScaledTime) {
    runner.GetClock().timeScale = 0.5f;
    RunAtRate(9.8f, 20.0f);  // 4.9 s of game time
    EXPECT_TRUE(PresetLines().empty());
    // At half speed 0.4 real seconds add 0.2 s of game time, which takes 4.9 s to 5.1 s. Had the
    // sample used scaled durations, 20 frames a second would read as 40 and tier 1 would stay.
    RunAtRate(0.4f, 20.0f);
    EXPECT_EQ(PresetLines(), std::vector<std::string>{ToTier2}) << "the sample is the unscaled duration";
}

// Paused, the sample becomes 0 / 0; the check after the pause only resets it.
TEST_F(PerformanceOptimizerTest, ACheckAfterAPauseFindsNoNumberChangesNothingAndTheNextOneWorks) {
    RunAtRate(2.0f, 10.0f);
    runner.GetClock().timeScale = 0.0f;
    RunAtRate(60.0f, 10.0f);  // paused a minute: no check comes
    EXPECT_TRUE(std::isnan(optimizer->Sample()));
    runner.GetClock().timeScale = 1.0f;
    RunAtRate(1.0f, 10.0f);
    EXPECT_TRUE(std::isnan(optimizer->Sample())) << "it stays so until the check";
    // Game time from before the pause still counts: 2 s, then 1 s, then about 2 s more reach the
    // check. A comparison with NaN is false, so the sample counts as neither slow nor fast.
    RunAtRate(2.05f, 10.0f);  // the check at 5 s of game time
    EXPECT_TRUE(PresetLines().empty());
    EXPECT_EQ(optimizer->CurrentTier(), 1);
    EXPECT_TRUE(Shadows());
    // The device was slow all along, but the switch has to wait for this check, the first with a
    // sample gathered wholly after the reset.
    RunAtRate(5.0f, 10.0f);
    EXPECT_EQ(PresetLines(), std::vector<std::string>{ToTier2});
}

// No frame sampled since the last check (the optimizer was switched off meanwhile): skipped.
TEST_F(PerformanceOptimizerTest, AZeroSampleSkipsTheCheck) {
    RunAtRate(5.05f, 20.0f);
    ASSERT_EQ(optimizer->CurrentTier(), 2);
    // The run stops right after the check. Further frames would already have started a new sample.
    EXPECT_EQ(optimizer->Sample(), 0.0f) << "reset by the check";
    optimizer->SetEnabled(false);
    RunAtRate(5.0f, 60.0f);
    EXPECT_EQ(optimizer->CurrentTier(), 2) << "a fast device, but no sample";
    EXPECT_EQ(PresetLines(), std::vector<std::string>{ToTier2});
    // Once sampling goes on, the same fast rate that went unnoticed above brings tier 1 back.
    optimizer->SetEnabled(true);
    RunAtRate(5.0f, 60.0f);
    EXPECT_EQ(PresetLines(), (std::vector<std::string>{ToTier2, ToTier1}));
}

}  // namespace
