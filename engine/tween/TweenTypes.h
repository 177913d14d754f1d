#pragma once
// Small value types shared by the tween package's handles, storage and components.
#include <cstdint>

namespace engine {

// Which clock a tween runs on: the frame's scaled time, or the unscaled one (runs while the time
// scale is 0, e.g. under a pause window), or the physics steps'. A physics-step tween moves in each
// physics step, before the step's callbacks and contacts, so what it carries is never passed unseen
// in a long frame (a hazard on a rail); the frame's tween step brings it on to the frame's time, so
// at a steady frame rate it stands where a scaled tween would. It loses the time the physics steps
// drop in a hitch, as everything moved in the steps does.
enum class TimeMode : uint8_t { Scaled, Real, PhysicsSteps };

// How a looping tween starts its next loop: from the beginning again, or running back the way it came.
enum class LoopType : uint8_t { Restart, BackAndForth };

// Which way a look-at turn may turn: freely, or only about the object's up axis (it stays upright).
enum class LookAxis : uint8_t { Free, VerticalOnly };

// Names one tween or sequence in the system's storage; stale once the tween is freed.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live tween
    bool operator==(const TweenId&) const = default;
};

}  // namespace engine
