#pragma once
// Drives the engine's frame loop without a window: fixed frame time, scripted input.
#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"

namespace engine {

class HeadlessRunner : private FrameSystem {
public:
    static constexpr float DefaultFrameTime = 1.0f / 60.0f;

    explicit HeadlessRunner(float frameTime = DefaultFrameTime);
    ~HeadlessRunner() override;

    Engine& GetEngine() { return engine; }
    Clock& GetClock() { return engine.clock; }
    float FrameTime() const { return frameTime; }

    // Called in each frame's input step with the frame's number (1 for the first frame run).
    void SetInputScript(std::function<void(uint64_t frame, Input&)> script) { inputScript = std::move(script); }
    // Holds the keyboard axes at these values until changed.
    void SetAxes(float horizontal, float vertical);

    void RunFrames(int count);
    // Runs whole frames covering the given real time.
    void RunSeconds(float seconds);
    // Runs frames until the condition holds (checked after each frame); false if it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

private:
    void ReadInput(Engine&) override;

    Engine engine;
    float frameTime;
    float axisH = 0.0f, axisV = 0.0f;
    std::function<void(uint64_t, Input&)> inputScript;
};

}  // namespace engine
