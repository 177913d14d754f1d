/*
 * Records the input of each frame, and feeds a recording back in place of the live input.
 * InputRecorder only reads the engine's clock and input and lets Replay fold alike frames;
 * InputPlayer overwrites the input and walks the entries with entry and repeat. Touch positions
 * are converted with the screen width of that moment, both when recorded and when played.
 */
#include "app/ReplayInput.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "app/ReferenceCanvas.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace app {

void InputRecorder::ReadInput(engine::Engine& engine) {
    ReplayFrame frame;
    frame.frameTime = engine.clock.realFrameDelta;
    frame.horizontal = engine.input.horizontal;
    frame.vertical = engine.input.vertical;
    // In reference-canvas units: played back on another screen, a touch still hits its button.
    const float width = static_cast<float>(engine::Screen::Width());
    frame.touches = engine.input.pointerEvents;
    for (engine::PointerEvent& touch : frame.touches)
        touch.position = ReferenceCanvas::FromScreen(touch.position, width);
    recorded.AddFrame(frame);
}

float InputPlayer::NextFrameTime() const {
    assert(!Finished() && "the recording has no frames left");
    return frames[entry].frameTime;
}

void InputPlayer::ReadInput(engine::Engine& engine) {
    engine::Input& input = engine.input;
    // What the player does meanwhile must not change the outcome; closing the window still counts.
    input.pointerEvents.clear();
    input.keysPressed.clear();
    if (Finished()) {
        engine::Log::Warning("InputPlayer: a frame ran after the recording's last one; it gets no input");
        input.horizontal = input.vertical = 0.0f;
        return;
    }
    const ReplayFrame& frame = frames[entry];
    if (engine.clock.realFrameDelta != frame.frameTime)
        engine::Log::Warning("InputPlayer: frame " + std::to_string(played + 1) +
                             " runs with another frame time than it was recorded with; the replay may part");
    input.horizontal = frame.horizontal;
    input.vertical = frame.vertical;
    input.pointerEvents = frame.pointers;
    const float width = static_cast<float>(engine::Screen::Width());
    // Converts a copy, so the recording keeps its reference-canvas units and can be played again.
    for (engine::PointerEvent touch : frame.touches) {
        touch.position = ReferenceCanvas::ToScreen(touch.position, width);
        input.pointerEvents.push_back(touch);
    }
    ++played;
    // An entry with count 3 serves three calls: repeat becomes 1, 2, then 3, which moves on to the
    // next entry and starts again from 0.
    if (++repeat >= frame.count) {
        ++entry;
        repeat = 0;
    }
}

}  // namespace app
