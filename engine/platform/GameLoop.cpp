/*
 * Drives the engine one frame per Step: the options stored by Begin decide the frame time and the
 * end, the platform supplies events and pause state, and a failed screenshot is kept as the
 * result. Begin must come before the first Step, since it sets the time that FrameTime measures
 * from and the pacer's first deadline. The pacing sleep and the pause wait sit in methods of their
 * own, so a host that may not block can leave them out.
 */
#include "engine/platform/GameLoop.h"

#include <algorithm>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/HostFrames.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {
constexpr int PausedPollMilliseconds = 100;
}

GameLoop::GameLoop(Engine& engine, Platform& platform) : engine(engine), platform(platform) {
    engine.AddSystem(platform);
}

// Both references are used here, so the engine and the platform must outlive the loop.
GameLoop::~GameLoop() { engine.RemoveSystem(platform); }

float GameLoop::FrameTime(FramePacer::Clock::time_point& last) {
    const auto now = FramePacer::Clock::now();
    const float measured = std::chrono::duration<float>(now - last).count();
    last = now;
    // Supplied times win over the fixed step, and neither is clamped: maxFrameTime caps measured
    // time only.
    if (options.frameTimes) return options.frameTimes();
    if (options.fixedFrameTime > 0.0f) return options.fixedFrameTime;
    if (framesRun == 0) {
        // Nothing to measure yet: the first frame takes one period of the target rate.
        const int rate = engine.clock.targetFrameRate;
        return rate > 0 ? 1.0f / static_cast<float>(rate) : 1.0f / 60.0f;
    }
    return std::clamp(measured, 0.0f, options.maxFrameTime);
}

bool GameLoop::LastFrame() const {
    return (options.frames >= 0 && framesRun >= static_cast<uint64_t>(options.frames)) ||
           (options.finished && options.finished());
}

int GameLoop::Run(const LoopOptions& loopOptions) {
    Begin(loopOptions);
    return RunFrames(*this);
}

void GameLoop::Begin(const LoopOptions& loopOptions) {
    options = loopOptions;
    result = 0;
    wasPaused = false;
    last = FramePacer::Clock::now();
    pacer.Reset(last);
}

GameLoop::StepOutcome GameLoop::Step() {
    // Checked before events are read, so a limit of 0 frames runs none.
    if (LastFrame()) return StepOutcome::Over;
    platform.PumpEvents();
    if (platform.QuitRequested() || engine.input.quitRequested) return StepOutcome::Over;
    if (options.followPause && platform.Paused()) {
        if (!wasPaused) engine.Suspend(true);  // the window went away: sound holds too
        wasPaused = true;
        return StepOutcome::Paused;
    }
    if (wasPaused) {
        // Time spent paused is not game time: start measuring afresh.
        wasPaused = false;
        engine.Suspend(false);
        last = FramePacer::Clock::now();
        pacer.Reset(last);
    }

    engine.Frame(FrameTime(last));
    ++framesRun;
    if (afterFrame) afterFrame(framesRun);

    // framesRun has already gone up, so with frames = 3 this holds on the third pass. The capture
    // comes before Present because a swapped back buffer no longer has defined contents.
    if (LastFrame() && !options.screenshotPath.empty()) {
        Picture picture;
        if (!platform.CaptureScreen(picture) || !WritePng(options.screenshotPath, picture)) result = 1;
    }
    platform.Present();
    return LastFrame() ? StepOutcome::Over : StepOutcome::Ran;
}

void GameLoop::WaitForNextFrame() {
    if (platform.RealTime())
        std::this_thread::sleep_until(pacer.FrameDone(FramePacer::Clock::now(), engine.clock.targetFrameRate));
}

void GameLoop::WaitWhilePaused() { platform.WaitForEvents(PausedPollMilliseconds); }

}  // namespace engine
