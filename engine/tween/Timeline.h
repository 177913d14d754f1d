#pragma once
// Moving tweens along their timelines: delay, loops, direction, completion, and the steps and
// callbacks of sequences.
//
// Sequences draw their steps from the positions they pass: going forward, the steps that start at
// or before the new position are brought to it in time order and callbacks in (old, new] run; going
// backward, the steps are brought back in reverse order and callbacks in [new, old) run. A callback
// at the very start also runs when the sequence leaves its start going forward, so it runs each time
// the sequence passes its start in either direction. A step takes its start values when the sequence
// first reaches it, so a step reads what the steps before it left.
#include "engine/tween/TweenPool.h"

namespace engine::detail {

// What one pass over the tweens moves them by (see TimeMode). The frame's pass moves scaled and
// real-time tweens by the frame's times. Every pass brings the physics-step tweens to the system's
// step clock, each from the time it was last brought to, or from where the clock stood when this
// frame began if that is later: a tween paused before this frame is not given the time it missed,
// and one played during this frame is given the whole frame, as a scaled tween is.
struct TweenPass {
    bool physicsStep = false;  // a physics step's pass: only physics-step tweens move
    float scaledDelta = 0.0f;
    float realDelta = 0.0f;
    double stepClock = 0.0;
    double stepClockAtFrameStart = 0.0;
};

// One pass: every top-level tween it moves, in creation order (its delay first, then its timeline).
void AdvanceAll(TweenPool& pool, const TweenPass& pass);

// Puts the tween at a time on its own timeline (delay excluded, loops included) and draws it.
// With `fire` off nothing is called back (a restart's rewind).
void MoveTo(TweenPool& pool, TweenEntry& e, double time, bool fire);

// Controls, for top-level tweens.
void Restart(TweenPool& pool, TweenEntry& e);
void Complete(TweenPool& pool, TweenEntry& e);

}  // namespace engine::detail
