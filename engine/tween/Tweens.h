#pragma once
// Making tweens, in the current TweenSystem. Each starts playing at once with the package's default
// easing, scaled time, one loop, killed when done; chain settings on the returned handle.
//
// Transform tweens hold their object through a handle: when it is destroyed the tween is killed
// without completing. Tweens through getters and setters cannot see what these point at: give them
// an owner (SetOwner) whose destruction ends them, unless the callbacks stay valid for the whole run.
// Start values are read when a tween starts (after its delay, or when its sequence reaches it).
// Without a running TweenSystem nothing is made: the error is logged and the handle is inactive.
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/FadeTarget.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

// Positions.
Tween Move(Transform& transform, const glm::vec3& position, float duration);
Tween LocalMove(Transform& transform, const glm::vec3& localPosition, float duration);
// One axis of the local position (0 x, 1 y, 2 z); the other two stay free for other motion.
Tween LocalMoveAxis(Transform& transform, int axis, float value, float duration);
inline Tween LocalMoveX(Transform& t, float value, float duration) {
    return LocalMoveAxis(t, 0, value, duration);
}
inline Tween LocalMoveY(Transform& t, float value, float duration) {
    return LocalMoveAxis(t, 1, value, duration);
}
inline Tween LocalMoveZ(Transform& t, float value, float duration) {
    return LocalMoveAxis(t, 2, value, duration);
}

// Rotations to absolute targets, the shorter way round; Euler angles in degrees (Transform's order).
Tween Rotate(Transform& transform, const glm::quat& rotation, float duration);
Tween Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration);
Tween LocalRotate(Transform& transform, const glm::quat& localRotation, float duration);
Tween LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration);
// Turns +Z towards a world point (the end rotation is taken when the turn starts). VerticalOnly
// turns about the object's current up axis only, so it stays upright.
Tween LookAt(Transform& transform, const glm::vec3& point, float duration, LookAxis axis = LookAxis::Free);

// Local scale.
Tween Scale(Transform& transform, const glm::vec3& scale, float duration);
Tween Scale(Transform& transform, float uniformScale, float duration);
// Swings the scale towards start + punch and back, `bounces` half-swings that die away, ending where
// it began; spring 0 to 1 is how far it swings past the start.
Tween KickScale(Transform& transform, const glm::vec3& punch, float duration, int bounces = 10,
                 float spring = 1.0f);

// Along the transform's position at start, then the waypoints (world or local, as the transform's
// parent sees them), at an even speed.
Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration, Space space = Space::World,
           PathType type = PathType::Linear);

// Values behind a getter and a setter (a rigid body's position, a post effect's parameter).
Tween Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween Vector(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
             const glm::vec3& end, float duration);
// An alpha (kept within 0..1 even under overshooting easings).
Tween Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float alpha, float duration);
// An interface group's alpha; when the group is a component it also owns the fade.
Tween Fade(FadeTarget& group, float alpha, float duration);
// From a start value to an end value, handing every value to `onValue` (a setter alone).
Tween FromTo(float from, float to, float duration, std::function<void(float)> onValue);
Tween FromTo(const glm::vec3& from, const glm::vec3& to, float duration,
             std::function<void(const glm::vec3&)> onValue);

// Calls back after the time, scaled or real (a real-time call fires while the time scale is 0).
Tween CallLater(float seconds, std::function<void()> callback, TimeMode mode = TimeMode::Scaled);

// An empty sequence (see Tween.h); it starts playing at once like any tween.
Sequence NewSequence();

}  // namespace engine::Tweens
