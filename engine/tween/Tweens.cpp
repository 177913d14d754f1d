/*
 * Builds each tween by taking a fresh entry from the current system's pool, filling in what its
 * kind needs, and handing back only the entry's id in a handle. Transform tweens go through
 * OnTransform; tweens on plain floats go through FloatTween. Callbacks are checked before an entry
 * is taken, so a refused call leaves nothing half-filled in the pool. The raw entry pointer stays
 * inside the call that fills it. With no current system or a required callback missing, the error
 * is logged and an empty handle comes back.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"

namespace engine::Tweens {

namespace {

using detail::TweenEntry;
using detail::TweenKind;

// Null when no system is current, so each caller must test the result before writing to it. The
// duration goes in through SetDuration, not by assigning a field.
TweenEntry* Make(TweenKind kind, float duration) {
    TweenSystem* system = TweenSystem::Current();
    if (!system) {
        Log::Error("Tween: no tween system is running; the tween is not made");
        return nullptr;
    }
    TweenEntry& e = system->Pool().Create(kind);
    e.SetDuration(duration);
    return &e;
}

// Passes null through as an empty handle, which lets Move, Rotate and the like wrap OnTransform's
// result without a test of their own.
Tween HandleOf(const TweenEntry* e) {
    return e ? Tween(e->Id()) : Tween();
}

// Fills the target and the end value only. The start is left alone because it is read when the
// tween starts, not here.
TweenEntry* OnTransform(TweenKind kind, Transform& transform, const glm::vec4& end, float duration) {
    TweenEntry* e = Make(kind, duration);
    if (e) {
        e->target = Handle<SceneObject>(&transform.Object());
        e->to = end;
    }
    return e;
}

// Packs x, y, z, w in that order, whereas glm's quaternion constructor takes w first; code turning
// the vector back must reorder. Normalising first keeps a scaled input from skewing the blend: (0,
// 0, 0, 2) is stored as (0, 0, 0, 1).
glm::vec4 FromQuat(const glm::quat& q) {
    const glm::quat n = glm::normalize(q);
    return {n.x, n.y, n.z, n.w};
}

// Returns its own argument so that a check and its log line fit in one condition.
bool Refused(bool missing, const char* what) {
    if (missing) Log::Error(std::string("Tween: ") + what + " is missing; the tween is not made");
    return missing;
}

// Accepts a null getter, since FromTo supplies the start in `from`; callers that need a getter
// check it themselves. The setter is required in every case and is checked here for all of them.
Tween FloatTween(std::function<float()> getter, std::function<void(float)> setter, float from, float end,
                 float duration, bool clampToUnit) {
    if (Refused(!setter, "the setter")) return {};
    TweenEntry* e = Make(TweenKind::Float, duration);
    if (!e) return {};
    e->from.x = from;
    e->to.x = end;
    e->getFloat = std::move(getter);
    e->setFloat = std::move(setter);
    e->clampToUnit = clampToUnit;
    return HandleOf(e);
}

}  // namespace

Tween Move(Transform& t, const glm::vec3& position, float duration) {
    return HandleOf(OnTransform(TweenKind::Position, t, glm::vec4(position, 0.0f), duration));
}

Tween LocalMove(Transform& t, const glm::vec3& localPosition, float duration) {
    return HandleOf(OnTransform(TweenKind::LocalPosition, t, glm::vec4(localPosition, 0.0f), duration));
}

// The value sits in to.x whichever axis is chosen; the axis itself travels in `option`.
Tween LocalMoveAxis(Transform& t, int axis, float value, float duration) {
    assert(axis >= 0 && axis < 3);
    TweenEntry* e = OnTransform(TweenKind::LocalAxis, t, glm::vec4(value, 0.0f, 0.0f, 0.0f), duration);
    // Where asserts are compiled out, the clamp keeps the index in range: 5 becomes 2 and -1
    // becomes 0.
    if (e) e->option = static_cast<uint8_t>(std::clamp(axis, 0, 2));
    return HandleOf(e);
}

Tween Rotate(Transform& t, const glm::quat& rotation, float duration) {
    return HandleOf(OnTransform(TweenKind::Rotation, t, FromQuat(rotation), duration));
}

Tween Rotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
    return Rotate(t, Transform::FromEuler(eulerDegrees), duration);
}

Tween LocalRotate(Transform& t, const glm::quat& localRotation, float duration) {
    return HandleOf(OnTransform(TweenKind::LocalRotation, t, FromQuat(localRotation), duration));
}

Tween LocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
    return LocalRotate(t, Transform::FromEuler(eulerDegrees), duration);
}

// The zero end value is a placeholder: the end rotation depends on where the object stands when
// the turn starts, so the point is kept in `param` until then.
Tween LookAt(Transform& t, const glm::vec3& point, float duration, LookAxis axis) {
    TweenEntry* e = OnTransform(TweenKind::LookAt, t, glm::vec4(0.0f), duration);
    if (e) {
        e->param = glm::vec4(point, 0.0f);
        e->option = static_cast<uint8_t>(axis);
    }
    return HandleOf(e);
}

Tween Scale(Transform& t, const glm::vec3& scale, float duration) {
    return HandleOf(OnTransform(TweenKind::Scale, t, glm::vec4(scale, 0.0f), duration));
}

Tween Scale(Transform& t, float uniformScale, float duration) {
    return Scale(t, glm::vec3(uniformScale), duration);
}

Tween KickScale(Transform& t, const glm::vec3& punch, float duration, int bounces, float spring) {
    TweenEntry* e = OnTransform(TweenKind::KickScale, t, glm::vec4(punch, 0.0f), duration);
    // param.x holds the bounces and param.y the spring. With bounces 0 and spring 1.5 the entry
    // gets (1, 1, 0, 0), so the bounce count is at least one.
    if (e) e->param = glm::vec4(float(std::max(bounces, 1)), std::clamp(spring, 0.0f, 1.0f), 0.0f, 0.0f);
    return HandleOf(e);
}

Tween Path(Transform& t, std::vector<glm::vec3> waypoints, float duration, Space space, PathType type) {
    TweenEntry* e = OnTransform(TweenKind::Path, t, glm::vec4(0.0f), duration);
    if (!e) return {};
    // Bit 0 says local space and the bits above it hold the path type. A type of value 1 gives 3
    // in local space and 2 in world space.
    e->option = static_cast<uint8_t>((space == Space::Local ? 1 : 0) | (static_cast<int>(type) << 1));
    e->points.reserve(waypoints.size() + 1);  // the start point joins them when the tween starts
    // Copied into the reserved buffer on purpose: moving the vector in would replace that buffer
    // with one that may lack the spare slot. Three waypoints leave room for four points.
    e->points.assign(waypoints.begin(), waypoints.end());
    return HandleOf(e);
}

Tween Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    if (Refused(!getter, "the getter")) return {};
    // The 0 is only a placeholder start, as the getter gives the real one.
    return FloatTween(std::move(getter), std::move(setter), 0.0f, end, duration, false);
}

Tween Vector(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
             const glm::vec3& end, float duration) {
    // The test stops at the first missing callback, so only that one is logged.
    if (Refused(!getter, "the getter") || Refused(!setter, "the setter")) return {};
    TweenEntry* e = Make(TweenKind::Vector, duration);
    if (!e) return {};
    e->to = glm::vec4(end, 0.0f);
    e->vectorAccess = {std::move(getter), std::move(setter)};
    return HandleOf(e);
}

Tween Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float alpha,
           float duration) {
    if (Refused(!getAlpha, "the getter")) return {};
    return FloatTween(std::move(getAlpha), std::move(setAlpha), 0.0f, alpha, duration, true);
}

// The cast finds out at run time whether the group is also a component. If it isn't, the callbacks
// hold a plain reference, and the caller must keep the group alive until the tween ends.
Tween Fade(FadeTarget& group, float alpha, float duration) {
    auto* component = dynamic_cast<Component*>(&group);
    if (!component)
        return Fade([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, alpha,
                    duration);
    // The handle guards every access: the group may go while the fade is still queued.
    const Handle<Component> alive(component);
    // The handle only answers whether the component still exists; Alpha and SetAlpha are reached
    // through this pointer, after that test.
    FadeTarget* target = &group;
    return Fade([alive, target] { return alive ? target->Alpha() : 0.0f; },
                [alive, target](float a) {
                    if (alive) target->SetAlpha(a);
                },
                alpha, duration)
        .SetOwner(component);
}

Tween FromTo(float from, float to, float duration, std::function<void(float)> onValue) {
    // No getter: `from` is the start value as given.
    return FloatTween(nullptr, std::move(onValue), from, to, duration, false);
}

Tween FromTo(const glm::vec3& from, const glm::vec3& to, float duration,
             std::function<void(const glm::vec3&)> onValue) {
    if (Refused(!onValue, "the setter")) return {};
    TweenEntry* e = Make(TweenKind::Vector, duration);
    if (!e) return {};
    e->from = glm::vec4(from, 0.0f);
    e->to = glm::vec4(to, 0.0f);
    e->vectorAccess = {nullptr, std::move(onValue)};
    return HandleOf(e);
}

// A tween with no value to move: its duration is the wait, and the callback runs as its
// completion.
Tween CallLater(float seconds, std::function<void()> callback, TimeMode mode) {
    if (Refused(!callback, "the callback")) return {};
    TweenEntry* e = Make(TweenKind::None, seconds);
    if (!e) return {};
    e->ease = Ease::Linear;
    e->onComplete = std::move(callback);
    return HandleOf(e).SetTimeMode(mode);
}

// Starts at zero length, with linear easing so that the sequence's own time isn't bent on top of
// its members' easings.
Sequence NewSequence() {
    TweenEntry* e = Make(TweenKind::Sequence, 0.0f);
    if (!e) return {};
    e->ease = Ease::Linear;
    return Sequence(e->Id());
}

}  // namespace engine::Tweens
