/*
 * Runs the game loop against a scripted platform that counts its calls, so that frames, pauses and
 * the end can be checked without a window. Each pass pumps events first, and then it either ends,
 * waits out a pause or runs a frame that reads input and presents. Fixed frame times make the
 * expected clock values exact sums. The loop is driven both through Run and one Step at a time
 * after Begin, and the last tests cover screenshots and the null platform.
 */
#include "engine/platform/GameLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// A platform whose pauses, quit and input are scripted by pump number.
class ScriptedPlatform final : public Platform {
public:
    int pausedFromPump = -1, pausedUntilPump = -1;  // paused for pumps in [from, until)
    int quitAtPump = -1;
    int pumps = 0, waits = 0, presents = 0, inputReads = 0;
    bool captureWorks = true;

    bool HasGraphics() const override { return false; }
    bool RealTime() const override { return false; }
    void PumpEvents() override { ++pumps; }
    void WaitForEvents(int) override { ++waits; }
    // The current pump is already counted when this is asked, so with 3 and 8 the counter reads 4
    // to 8 during the pause, five polls in all. With both left at -1 it is never true.
    bool Paused() const override { return pumps > pausedFromPump && pumps <= pausedUntilPump; }
    // Stays true from that pump on, and a negative number means that the player never quits.
    bool QuitRequested() const override { return quitAtPump >= 0 && pumps >= quitAtPump; }
    void Present() override { ++presents; }
    bool CaptureScreen(Picture& picture) override {
        if (!captureWorks) return false;
        // Two pixels of four bytes each, enough to write an image file with no screen behind it.
        picture = {2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
        return true;
    }
    void SetFullScreen(bool) override {}
    void ReadInput(Engine& engine) override {
        ++inputReads;
        engine.input.horizontal = 0.5f;
    }
};

TEST(GameLoop, RunsTheFramesAskedWithAFixedFrameTime) {
    Engine engine;
    ScriptedPlatform platform;
    GameLoop loop(engine, platform);
    LoopOptions options;
    options.frames = 30;
    options.fixedFrameTime = 0.05f;
    EXPECT_EQ(loop.Run(options), 0);
    EXPECT_EQ(loop.FramesRun(), 30u);
    EXPECT_EQ(engine.clock.frameCount, 30u);
    // 30 frames of 0.05 s make 1.5 s.
    EXPECT_NEAR(engine.clock.time, 1.5, 1e-4);
    EXPECT_EQ(platform.presents, 30);
    EXPECT_EQ(platform.inputReads, 30) << "the platform reads input in each frame's input step";
    EXPECT_EQ(engine.input.horizontal, 0.5f);
}

TEST(GameLoop, WhilePausedNoFrameRunsAndTheTimeScaleIsLeftAlone) {
    Engine engine;
    engine.clock.timeScale = 0.75f;
    ScriptedPlatform platform;
    platform.pausedFromPump = 3;
    platform.pausedUntilPump = 8;  // pumps 4..8 find the window away
    GameLoop loop(engine, platform);
    int framesAtPause = -1;
    loop.SetAfterFrame([&](uint64_t frame) {
        // The third pump is the last one before the pause, so this records how many frames had run
        // by then.
        if (platform.pumps == 3) framesAtPause = static_cast<int>(frame);
    });
    LoopOptions options;
    options.frames = 6;
    options.fixedFrameTime = 0.1f;
    loop.Run(options);
    EXPECT_EQ(framesAtPause, 3);
    EXPECT_EQ(platform.waits, 5);
    EXPECT_EQ(platform.pumps, 11) << "6 frames plus 5 paused polls";
    EXPECT_EQ(engine.clock.frameCount, 6u);
    // Six frames of 0.1 s at a scale of 0.75 make 0.45 s. Counting the five paused polls as well
    // would give 0.825 s.
    EXPECT_NEAR(engine.clock.time, 6 * 0.1 * 0.75, 1e-5) << "no time passed for the game while paused";
    EXPECT_EQ(engine.clock.timeScale, 0.75f);
}

// A replay's run: each frame's time and the end come from the caller, and a hidden window does not
// hold it up.
TEST(GameLoop, FrameTimesAndTheEndCanComeFromTheCallerPastPauses) {
    Engine engine;
    ScriptedPlatform platform;
    platform.pausedFromPump = 1;
    platform.pausedUntilPump = 3;
    GameLoop loop(engine, platform);
    int given = 0;
    LoopOptions options;
    // Were this used, four frames would add up to 2 s instead of the 0.1 s expected below.
    options.fixedFrameTime = 0.5f;  // the caller's times come first
    options.followPause = false;
    options.frameTimes = [&given] { return 0.01f * static_cast<float>(++given); };
    // The count reaches 4 when the fourth frame asks for its time, and that frame is still run in
    // full, hence four frames.
    options.finished = [&given] { return given >= 4; };
    EXPECT_EQ(loop.Run(options), 0);
    EXPECT_EQ(loop.FramesRun(), 4u);
    EXPECT_EQ(platform.waits, 0);
    EXPECT_NEAR(engine.clock.time, 0.01 + 0.02 + 0.03 + 0.04, 1e-5);
}

// What a browser's animation callback does: one step per call, told whether it ran, paused or ended.
TEST(GameLoop, StepsOneAtATimeForAHostThatCallsTheFrames) {
    using Outcome = GameLoop::StepOutcome;
    Engine engine;
    ScriptedPlatform platform;
    platform.pausedFromPump = 1;
    platform.pausedUntilPump = 2;  // the second pump finds the window away
    GameLoop loop(engine, platform);
    LoopOptions options;
    options.frames = 2;
    options.fixedFrameTime = 0.1f;
    loop.Begin(options);
    // The first pump runs a frame and the second is paused. The third runs the second and last
    // frame, and its step already answers Over. The fourth step answers Over again without
    // pumping, so the pump count stays at 3.
    const std::vector<Outcome> expected = {Outcome::Ran, Outcome::Paused, Outcome::Over, Outcome::Over};
    std::vector<Outcome> seen;
    for (std::size_t i = 0; i < expected.size(); ++i) seen.push_back(loop.Step());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(loop.FramesRun(), 2u);
    EXPECT_EQ(platform.pumps, 3) << "an ended loop reads no more events";
    EXPECT_EQ(platform.waits, 0) << "the host decides how to wait";
    EXPECT_EQ(loop.Result(), 0);
}

TEST(GameLoop, StopsWhenThePlayerQuits) {
    Engine engine;
    ScriptedPlatform platform;
    platform.quitAtPump = 4;
    GameLoop loop(engine, platform);
    LoopOptions options;  // no frame limit
    options.fixedFrameTime = 0.02f;
    EXPECT_EQ(loop.Run(options), 0);
    // Pumps 1 to 3 each lead to a frame. The fourth reports the quit, and the loop ends before
    // running another.
    EXPECT_EQ(loop.FramesRun(), 3u);
}

TEST(GameLoop, WritesTheScreenshotOfTheLastFrame) {
    const auto path = std::filesystem::temp_directory_path() / "sawrooms-loop-shot.png";
    // Removes a picture left by an earlier run, which would otherwise satisfy the check below.
    std::filesystem::remove(path);
    Engine engine;
    ScriptedPlatform platform;
    GameLoop loop(engine, platform);
    LoopOptions options;
    options.frames = 3;
    options.fixedFrameTime = 0.02f;
    options.screenshotPath = path.string();
    EXPECT_EQ(loop.Run(options), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

TEST(GameLoop, AScreenshotWithoutAWindowFailsTheRunWithAnError) {
    LogCapture log;
    Engine engine;
    NullPlatform platform;
    GameLoop loop(engine, platform);
    LoopOptions options;
    options.frames = 2;
    options.fixedFrameTime = 0.02f;
    options.screenshotPath = "never-written.png";
    // The failed capture shows in the result and the log, but it does not cut the run short: both
    // frames are still counted.
    EXPECT_EQ(loop.Run(options), 1);
    EXPECT_EQ(loop.FramesRun(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No window: nothing to capture"));
    EXPECT_FALSE(std::filesystem::exists("never-written.png"));
}

TEST(GameLoop, TheNullPlatformKeepsTheScreenItWasGiven) {
    NullPlatform platform(720, 1280);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_FALSE(platform.HasGraphics());
    // The size is kept in static state that outlives the platform object, so it is reset here to
    // keep 720 by 1280 from reaching other tests.
    Screen::Reset();
}

}  // namespace
}  // namespace engine
