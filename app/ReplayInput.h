#pragma once
// The two frame systems of a replay. Both take their turn in the input step right after the
// platform has filled the frame's input and before anything reads it (the interface routes it to
// the stick in the same step), so add them to the engine after the platform and before the game
// session's systems.
#include <cstddef>

#include "app/Replay.h"
#include "engine/core/FrameSystem.h"

namespace app {

// Writes down each frame's time, keyboard axes and pointer events (as touches in the reference
// canvas, see ReferenceCanvas.h).
class InputRecorder final : public engine::FrameSystem {
public:
    InputRecorder() : FrameSystem(engine::FrameSlot::RecordInput) {}
    void ReadInput(engine::Engine& engine) override;

    // The frames so far, alike ones folded together.
    const std::vector<ReplayFrame>& Frames() const { return recorded.frames; }
    std::size_t FrameCount() const { return recorded.FrameCount(); }

private:
    Replay recorded;  // only its frames are used
};

// Feeds a recording's input back, one frame per input step, in place of the player's.
class InputPlayer final : public engine::FrameSystem {
public:
    explicit InputPlayer(const std::vector<ReplayFrame>& frames)
        : FrameSystem(engine::FrameSlot::ReplayInput), frames(frames) {}

    bool Finished() const { return entry >= frames.size(); }
    // The time the next frame must be run with; asserts when finished.
    float NextFrameTime() const;
    std::size_t FramesPlayed() const { return played; }

    void ReadInput(engine::Engine& engine) override;

private:
    const std::vector<ReplayFrame>& frames;
    std::size_t entry = 0;     // the entry being played
    int repeat = 0;            // frames already played of that entry
    std::size_t played = 0;
};

}  // namespace app
