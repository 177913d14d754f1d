#pragma once
// A saw that waits, warns, then lunges at the avatar. Each attack cycle (retargetInterval + 0.3 s,
// after timeOffset): idle for 2/3 of the interval, swell and show the warning for 1/3, sample the
// avatar, and 0.15 s later aim 3 units beyond the sampled point; the warning goes out 0.15 s after.
// Each frame it closes a fraction of the gap to its target in x and z; its height never changes.
// The cycle runs in scaled game time; the glide follows the world time factor.
#include <glm/glm.hpp>

#include "Scripts/Saw/BaseSaw.h"
#include "engine/content/TransformRef.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/physics/RigidBody.h"

class PlayerCharacter;

namespace Saw {

class TargetingSaw : public BaseSaw {
public:
    static constexpr float Overshoot = 3.0f;      // units beyond the sampled avatar position
    static constexpr float AimSeconds = 0.15f;    // from sampling to taking the target, and after
    static constexpr float SwellSeconds = 0.2f;   // scale tweens
    static constexpr float SwellFactor = 1.2f;

    float retargetInterval = 4.0f;  // seconds per cycle, without timeOffset
    float speed = 7.0f;             // approach rate: fraction of the gap per second
    engine::Handle<engine::SceneObject> attackWarning;
    engine::Handle<engine::RigidBody> rb;
    float timeOffset = 0.0f;  // an extra wait at the start of every cycle when positive
    engine::TransformRef playerCharacterTransform;
    float currSpeedInternal = 0.0f;
    glm::vec3 currentTarget{0.0f};  // only x and z are used
    engine::RoutineHandle retargetRoutine;
    glm::vec3 originalScale{1.0f};

    void Inject(PlayerCharacter* playerCharacter);

    // Restarts the attack cycle from its first step, aiming where the saw stands.
    void Play() override;
    void Pause() override;

    // Pulls towards its target in the physics steps (by at most the whole way per step, so it never
    // overshoots), so a long frame cannot carry it through the avatar unseen.
    void OnPhysicsStep() override;

protected:
    void OnSawCreated() override;

private:
    engine::Routine Retarget();
    void ShowWarning(bool show);
    void ScaleBodyTo(const glm::vec3& scale);
};

}  // namespace Saw
