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

// One tween step: every top-level tween in creation order, by the frame time of its clock (its
// delay first, then its timeline).
void AdvanceAll(TweenPool& pool, float scaledDelta, float realDelta);

// Puts the tween at a time on its own timeline (delay excluded, loops included) and draws it.
// With `fire` off nothing is called back (a restart's rewind).
void MoveTo(TweenPool& pool, TweenEntry& e, double time, bool fire);

// Controls, for top-level tweens.
void Restart(TweenPool& pool, TweenEntry& e);
void Complete(TweenPool& pool, TweenEntry& e);

}  // namespace engine::detail
