#pragma once
// Runs the engine's frames on a platform: gathers events, skips frames while the window is hidden
// or unfocused (the engine's time scale is left alone: no time passes for it at all), measures the
// frame time, paces to the clock's target frame rate, and can write a screenshot of the last frame.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/FramePacer.h"

namespace engine {

class Engine;
class Platform;

// The longest frame the live loop ever makes; a recording's frames may not be longer, or a replay
// could move the game further in one step than play ever does.
inline constexpr float kLongestFrameTime = 0.25f;

struct LoopOptions {
    int frames = -1;              // stop after this many frames (-1: until the player quits)
    float fixedFrameTime = 0.0f;  // above 0: every frame advances by exactly this much (headless, replays)
    std::string screenshotPath;   // written from the last frame when `frames` is set
    float maxFrameTime = kLongestFrameTime;  // a longer real frame (a hitch, a debugger stop) counts as this
    bool followPause = true;      // false: frames go on while the window is hidden (a replay plays through)
    // Each frame's time, before anything above (a replay's recorded times).
    std::function<float()> frameTimes;
    // Ends the loop once it says so, checked before each frame (a replay played to its end).
    std::function<bool()> finished;
};

class GameLoop {
public:
    // What one call of Step did.
    enum class StepOutcome { Ran, Paused, Over };

    // Adds the platform as the engine's first frame system, so input is read before anything else.
    GameLoop(Engine& engine, Platform& platform);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // Called after each frame is drawn and before it is shown (a recorder, a frame counter).
    void SetAfterFrame(std::function<void(uint64_t frame)> callback) { afterFrame = std::move(callback); }

    // Runs until quit or the frame count; 0 on success, 1 if the screenshot could not be written.
    // Who calls the frames depends on the host (engine/platform/HostFrames.h): in a browser Run
    // hands the loop to the page's animation callback and does not come back.
    int Run(const LoopOptions& options);
    uint64_t FramesRun() const { return framesRun; }

    // The pieces Run is made of, for a host that calls frames itself.
    void Begin(const LoopOptions& options);
    // Reads events and, unless paused or over, runs, draws and shows one frame.
    StepOutcome Step();
    // Sleeps out the rest of the frame's period at the target frame rate (wall-clock platforms only).
    void WaitForNextFrame();
    // Sleeps until an event arrives or a short while has passed (while paused).
    void WaitWhilePaused();
    // 0 on success, 1 if the screenshot could not be written.
    int Result() const { return result; }

private:
    float FrameTime(FramePacer::Clock::time_point& last);
    bool LastFrame() const;

    Engine& engine;
    Platform& platform;
    FramePacer pacer;
    std::function<void(uint64_t)> afterFrame;
    uint64_t framesRun = 0;
    LoopOptions options;
    FramePacer::Clock::time_point last{};
    bool wasPaused = false;
    int result = 0;
};

}  // namespace engine
