/*
 * Connects tween entries to the values they animate. CaptureStart runs as a tween starts and fills
 * in its start value, making a relative end absolute; after that ApplyOtherTarget turns each eased
 * share into a written value, using only what was stored. The two must agree on how an entry's
 * fields are used for each kind, because from, to, param and option change meaning with it.
 * Transform kinds look their object up on each call and do nothing once it is gone.
 */
#include "engine/tween/TweenTargets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Path.h"

namespace engine::detail {

namespace {

// Stored as x, y, z, w, while the glm::quat constructor in ToQuat takes w first.
glm::vec4 FromQuat(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat ToQuat(const glm::vec4& v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}
glm::vec3 Xyz(const glm::vec4& v) {
    return glm::vec3(v);
}

// A punch: swings towards the punch and back with a decaying amplitude, ending where it started.
// Spring 0 keeps the swing on the punch's side; 1 lets it swing as far to the other side.
float PunchWave(float share, float bounces, float spring) {
    // Each bounce is half a sine wave. With 10 bounces and spring 1, share 0.05 gives 0.95 and
    // share 0.15 gives -0.85. The fading factor is 0 at share 1, so even a fractional count ends
    // at rest.
    float wave = std::sin(share * bounces * std::numbers::pi_v<float>);
    if (wave < 0.0f) wave *= spring;
    return wave * (1.0f - share);
}

// Bit 0 of option holds the space and the bits above it the path type: option 3 means local space
// and type 1.
Space PathSpace(const TweenEntry& e) {
    return (e.option & 1) ? Space::Local : Space::World;
}
PathType PathKind(const TweenEntry& e) {
    return static_cast<PathType>(e.option >> 1);
}

}  // namespace

// Must run once per start: a second call would add a relative offset again, or insert another
// start point into a path.
void CaptureStart(TweenEntry& e) {
    if (e.kind == TweenKind::Float) {
        // Without a getter, the start value already in from is kept.
        if (e.getFloat) e.from.x = e.getFloat();
        if (e.relative) e.to.x += e.from.x;
        return;
    }
    if (e.kind == TweenKind::Vector) {
        if (e.vectorAccess.get) e.from = glm::vec4(e.vectorAccess.get(), 0.0f);
        if (e.relative) e.to += e.from;
        return;
    }
    SceneObject* object = e.target.Get();
    if (!object) return;
    Transform& t = object->GetTransform();
    switch (e.kind) {
        case TweenKind::Position:
            e.from = glm::vec4(t.Position(), 0.0f);
            break;
        case TweenKind::LocalPosition:
            e.from = glm::vec4(t.LocalPosition(), 0.0f);
            break;
        case TweenKind::LocalAxis:
            e.from.x = t.LocalPosition()[e.option];
            break;
        case TweenKind::Rotation:
            e.from = FromQuat(t.Rotation());
            break;
        case TweenKind::LocalRotation:
            e.from = FromQuat(t.LocalRotation());
            break;
        case TweenKind::Scale:
        case TweenKind::KickScale:
            e.from = glm::vec4(t.LocalScale(), 0.0f);
            break;
        case TweenKind::LookAt: {
            // The end rotation is decided when the turn starts, from where the object then stands.
            const glm::quat start = t.Rotation();
            e.from = FromQuat(start);
            const bool vertical = static_cast<LookAxis>(e.option) == LookAxis::VerticalOnly;
            // Upright turns keep the object's own up axis and drop the part of the direction along
            // it: with up (0, 1, 0), an offset of (3, 2, 4) becomes (3, 0, 4).
            const glm::vec3 up = vertical ? t.Up() : glm::vec3(0, 1, 0);
            glm::vec3 direction = Xyz(e.param) - t.Position();
            if (vertical) direction -= up * glm::dot(direction, up);
            // A point practically at the object, or straight along its up axis in an upright turn,
            // gives no direction, so the end equals the start and nothing turns.
            e.to = glm::dot(direction, direction) > 1e-12f ? FromQuat(Transform::LookRotation(direction, up))
                                                           : e.from;
            return;
        }
        case TweenKind::Path: {
            const glm::vec3 start = PathSpace(e) == Space::Local ? t.LocalPosition() : t.Position();
            e.points.insert(e.points.begin(), start);  // room for it was reserved when the path was made
            return;
        }
        default:
            return;
    }
    // A punch is already measured from the start scale; adding that scale would turn a punch of
    // 0.2 at scale 1 into 1.2.
    if (!e.relative || e.kind == TweenKind::KickScale) return;
    // Rotations combine by multiplication. With the start on the left, the offset turns about the
    // object's own axes as they stood at the start.
    if (e.kind == TweenKind::Rotation || e.kind == TweenKind::LocalRotation)
        e.to = FromQuat(ToQuat(e.from) * ToQuat(e.to));
    else if (e.kind == TweenKind::LocalAxis)
        e.to.x += e.from.x;
    else
        e.to += e.from;
}

void ApplyOtherTarget(TweenEntry& e, float k) {
    switch (e.kind) {
        case TweenKind::Vector:
            // The mix is not clamped, so an overshooting share passes the end: from 0 to 10, a
            // share of 1.1 writes 11.
            e.vectorAccess.set(glm::mix(Xyz(e.from), Xyz(e.to), k));
            return;
        case TweenKind::None:
        case TweenKind::Sequence:
            return;
        default:
            break;
    }
    SceneObject* object = e.target.Get();
    if (!object) return;
    Transform& t = object->GetTransform();
    switch (e.kind) {
        case TweenKind::Position:
            t.SetPosition(glm::mix(Xyz(e.from), Xyz(e.to), k));
            break;
        case TweenKind::LocalPosition:
            t.SetLocalPosition(glm::mix(Xyz(e.from), Xyz(e.to), k));
            break;
        case TweenKind::LocalAxis: {
            // The position is read afresh on each write, so the other two axes stay free for other
            // tweens or code to move.
            glm::vec3 p = t.LocalPosition();
            p[e.option] = e.from.x + (e.to.x - e.from.x) * k;
            t.SetLocalPosition(p);
            break;
        }
        // glm's slerp takes the shorter way round.
        case TweenKind::Rotation:
        case TweenKind::LookAt:
            t.SetRotation(glm::slerp(ToQuat(e.from), ToQuat(e.to), k));
            break;
        case TweenKind::LocalRotation:
            t.SetLocalRotation(glm::slerp(ToQuat(e.from), ToQuat(e.to), k));
            break;
        case TweenKind::Scale:
            t.SetLocalScale(glm::mix(Xyz(e.from), Xyz(e.to), k));
            break;
        case TweenKind::KickScale:
            // Here to holds the punch, not an end scale: scale 1 with punch 0.2 and a wave of 0.95
            // gives 1.19.
            t.SetLocalScale(Xyz(e.from) + Xyz(e.to) * PunchWave(k, e.param.x, e.param.y));
            break;
        case TweenKind::Path: {
            const glm::vec3 p = PointOnPath(e.points, k, PathKind(e));
            // Has to be the space CaptureStart read the start point in, or the object would jump
            // at the first write.
            if (PathSpace(e) == Space::Local)
                t.SetLocalPosition(p);
            else
                t.SetPosition(p);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::detail
