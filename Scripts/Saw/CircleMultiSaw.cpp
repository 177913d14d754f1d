#include "Scripts/Saw/CircleMultiSaw.h"

#include <cmath>
#include <string>

#include "Scripts/World.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Saw {

void CircleMultiSaw::SetRadiusAnimation(const engine::Curve& animationCurve) {
    radiusAnimation = animationCurve;
    radiusAnimation.postWrap = engine::WrapMode::PingPong;
}

void CircleMultiSaw::Play() {
    opening.Kill();  // a second Play must not leave two tweens writing the radius
    opening = engine::Tweens::Float([this] { return curRadius; }, [this](float r) { curRadius = r; }, radius,
                                    OpeningSeconds)
                  .SetOwner(this)
                  .WhenDone([this] { curRotationSpeed = rotationSpeed; });
}

void CircleMultiSaw::Pause() {
    curRotationSpeed = 0.0f;
    curRadius = 0.0f;
}

void CircleMultiSaw::OnCreated() {
    radiusAnimation.postWrap = engine::WrapMode::PingPong;
}

void CircleMultiSaw::OnFrame() {
    if (bodies.empty()) return;
    // Frame-count smoothing, on purpose not frozen by the world time factor.
    curTotalRad += (radiusAnimation.Evaluate(phase) * curRadius - curTotalRad) * RadiusFollow;
}

void CircleMultiSaw::OnPhysicsStep() {
    // The blades turn in the physics steps, so a long frame cannot carry one through the avatar unseen.
    const std::size_t n = bodies.size();
    if (n == 0) return;
    const float stepTime = GetEngine().clock.frameDelta;
    phase += curRotationSpeed * DegToRad * ::World::TimeScale * stepTime;
    const float spacing = (360.0f / static_cast<float>(n)) * DegToRad;
    const engine::Transform& ring = GetTransform();
    for (std::size_t i = 0; i < n; ++i) {
        engine::RigidBody* body = bodies[i].Get();
        if (!body) {
            ReportMissing("bodies[" + std::to_string(i) + "]");
            continue;
        }
        const float theta = spacing * (phase + static_cast<float>(i));
        body->SetPosition(ring.ToWorld(
            glm::vec3(curTotalRad * std::cos(theta), 0.0f, curTotalRad * std::sin(theta))));
    }
}

}  // namespace Saw
