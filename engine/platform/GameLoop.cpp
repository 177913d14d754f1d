#include "engine/platform/GameLoop.h"

#include <algorithm>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {
constexpr int PausedPollMilliseconds = 100;
}

GameLoop::GameLoop(Engine& engine, Platform& platform) : engine(engine), platform(platform) {
    engine.AddSystem(platform);
}

GameLoop::~GameLoop() { engine.RemoveSystem(platform); }

float GameLoop::FrameTime(const LoopOptions& options, FramePacer::Clock::time_point& last) {
    const auto now = FramePacer::Clock::now();
    const float measured = std::chrono::duration<float>(now - last).count();
    last = now;
    if (options.fixedFrameTime > 0.0f) return options.fixedFrameTime;
    if (framesRun == 0) {
        // Nothing to measure yet: the first frame takes one period of the target rate.
        const int rate = engine.clock.targetFrameRate;
        return rate > 0 ? 1.0f / static_cast<float>(rate) : 1.0f / 60.0f;
    }
    return std::clamp(measured, 0.0f, options.maxFrameTime);
}

int GameLoop::Run(const LoopOptions& options) {
    int result = 0;
    auto last = FramePacer::Clock::now();
    pacer.Reset(last);
    bool suspended = false;
    while (options.frames < 0 || framesRun < static_cast<uint64_t>(options.frames)) {
        platform.PumpEvents();
        if (platform.QuitRequested() || engine.input.quitRequested) break;
        if (platform.Paused() != suspended) {
            suspended = !suspended;
            engine.Suspend(suspended);
        }
        if (suspended) {
            platform.WaitForEvents(PausedPollMilliseconds);
            // Time spent paused is not game time: start measuring afresh.
            last = FramePacer::Clock::now();
            pacer.Reset(last);
            continue;
        }

        engine.Frame(FrameTime(options, last));
        ++framesRun;
        if (afterFrame) afterFrame(framesRun);

        const bool lastFrame = options.frames >= 0 && framesRun >= static_cast<uint64_t>(options.frames);
        if (lastFrame && !options.screenshotPath.empty()) {
            Picture picture;
            if (!platform.CaptureScreen(picture) || !WritePng(options.screenshotPath, picture)) result = 1;
        }
        platform.Present();
        if (platform.RealTime() && !lastFrame)
            std::this_thread::sleep_until(pacer.FrameDone(FramePacer::Clock::now(), engine.clock.targetFrameRate));
    }
    return result;
}

}  // namespace engine
