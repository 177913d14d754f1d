/*
 * Steps its own engine by a fixed frame time and, registered as a system of that engine, supplies
 * the input from inside the frame.
 */
#include "engine/core/HeadlessRunner.h"

#include <cmath>

namespace engine {

HeadlessRunner::HeadlessRunner(float frameTime) : FrameSystem(FrameSlot::Input), frameTime(frameTime) { engine.AddSystem(*this); }

HeadlessRunner::~HeadlessRunner() { engine.RemoveSystem(*this); }

void HeadlessRunner::SetAxes(float horizontal, float vertical) {
    axisH = horizontal;
    axisV = vertical;
}

void HeadlessRunner::ReadInput(Engine& e) {
    e.input.horizontal = axisH;
    e.input.vertical = axisV;
    if (inputScript) inputScript(e.clock.frameCount, e.input);
}

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(frameTime);
}

void HeadlessRunner::RunSeconds(float seconds) {
    // The small subtraction absorbs rounding: a quotient of 30.00001 gives 30 frames, while 30.5
    // gives 31.
    RunFrames(static_cast<int>(std::ceil(seconds / frameTime - 1e-4f)));
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        engine.Frame(frameTime);
        if (condition()) return true;
    }
    // With maxFrames at 0 no frame runs and this is the only check.
    return condition();
}

}  // namespace engine
