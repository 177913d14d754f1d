#pragma once
// A headless room for the small mechanisms: one physics step per frame, tweens, the log captured,
// and an avatar that touches things (a kinematic sphere with PlayerCharacter) kept out of the way
// until a test walks it into something.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Scripts/PlayerCharacter.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenSystem.h"

namespace mechanism_testing {

class MechanismScene : public ::testing::Test {
protected:
    static constexpr float Frame = 0.02f;
    static constexpr glm::vec3 Away{0.0f, 0.0f, -50.0f};

    MechanismScene() {
        avatarObject = &scene.CreateObject("Avatar");
        avatarObject->SetTag("Player");
        avatarObject->Add<engine::SphereCollider>().radius = 0.35f;
        avatarObject->Add<engine::RigidBody>().kinematic = true;
        avatar = &avatarObject->Add<PlayerCharacter>();
        avatarObject->GetTransform().SetPosition(Away);
    }

    // Frames covering `seconds` of game time (rounded to whole frames).
    void RunSeconds(float seconds) { runner.RunFrames(static_cast<int>(seconds / Frame + 0.5f)); }

    // Puts the avatar at `position` and runs a frame, so that the touch (if any) is dispatched.
    void WalkAvatarTo(const glm::vec3& position) {
        avatarObject->GetTransform().SetPosition(position);
        runner.RunFrames(1);
    }
    // In and out again: one fresh touch.
    void Touch(const glm::vec3& position) {
        WalkAvatarTo(position);
        WalkAvatarTo(Away);
    }

    // A particle effect that waits to be played.
    engine::ParticleEffect& QuietEffect(const char* name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = scene.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        object.Activate(false);  // so that its creation sees the field
        auto& effect = object.Add<engine::ParticleEffect>();
        effect.playOnCreated = false;
        object.Activate(true);
        return effect;
    }

    // A trigger sphere object at `position` that the avatar can touch.
    engine::SceneObject& TouchVolume(const char* name, const glm::vec3& position) {
        engine::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& sphere = object.Add<engine::SphereCollider>();
        sphere.radius = 0.45f;
        sphere.isTrigger = true;
        return object;
    }

    engine::LogCapture log;
    engine::HeadlessRunner runner{Frame};
    engine::PhysicsWorld physics{runner.GetEngine()};
    engine::TweenSystem tweens{runner.GetEngine()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Room");
    engine::SceneObject* avatarObject = nullptr;
    PlayerCharacter* avatar = nullptr;
};

}  // namespace mechanism_testing
