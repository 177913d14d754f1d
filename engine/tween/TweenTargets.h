#pragma once
// What each kind of tween reads when it starts and writes as it runs.
#include "engine/tween/TweenEntry.h"

namespace engine::detail {

// Whether the kind moves a transform (held through its scene object's handle).
inline bool HasTransformTarget(TweenKind kind) {
    return kind != TweenKind::None && kind != TweenKind::Float && kind != TweenKind::Vector &&
           kind != TweenKind::Sequence;
}
// False once the transform a tween moves is gone; tweens without a transform are always alive here.
inline bool TargetAlive(const TweenEntry& e) {
    return !HasTransformTarget(e.kind) || e.target.Get() != nullptr;
}
// False once its owner or the transform it moves is gone.
inline bool Alive(const TweenEntry& e) {
    return (e.owner.Id().generation == 0 || e.owner) && TargetAlive(e);
}
// Reads the start values (and turns relative end values into absolute ones).
void CaptureStart(TweenEntry& e);
// Writes the value at an eased share of the way (0 at the start, 1 at the end; may overshoot).
// Float tweens, by far the most numerous, are written inline.
void ApplyOtherTarget(TweenEntry& e, float share);
inline void ApplyTarget(TweenEntry& e, float share) {
    if (e.kind != TweenKind::Float) return ApplyOtherTarget(e, share);
    float value = e.from.x + (e.to.x - e.from.x) * share;
    if (e.clampToUnit) value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    e.setFloat(value);
}

}  // namespace engine::detail
