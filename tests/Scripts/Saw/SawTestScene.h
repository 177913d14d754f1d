#pragma once
// The avatar's headless scene (one physics step per 0.02 s frame) with what saws need besides:
// the saw types, a resource locator whose saw-death effect is made in code, the random numbers
// seeded, and helpers that build saws the way a loaded room has them (fields set before creation).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "Scripts/AutoDestroyableVFX.h"
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"
#include "Scripts/ResourcesHelpers/VfxAssets.h"
#include "Scripts/Saw/SawTypes.h"
#include "tests/Scripts/AvatarTestScene.h"
#include "Scripts/World.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/PathTween.h"

namespace saw_testing {

inline constexpr uint32_t Seed = 20240611u;

class SawScene : public avatar_testing::AvatarScene {
protected:
    SawScene() {
        engine::Random::Seed(Seed);
        content.types.Component<engine::RigidBody>("RigidBody").Field("kinematic", &engine::RigidBody::kinematic);
        content.types.Component<engine::PathTween>("PathTween");
        RegisterSawTypes(content.types);
        avatarObject->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, -20.0f));  // out of the way
        BuildLocator();
    }

    // An object built inactive (so creation sees its fields), set up by `setup`, then activated.
    engine::SceneObject& Build(const std::string& name, const glm::vec3& position,
                               const std::function<void(engine::SceneObject&)>& setup,
                               engine::Transform* parent = nullptr) {
        engine::SceneObject& o = scene.CreateObject(name, parent);
        o.Activate(false);
        o.GetTransform().SetPosition(position);
        setup(o);
        o.Activate(true);
        return o;
    }

    // A saw body: kinematic rigid body, trigger sphere, tag "Saw".
    static engine::RigidBody& AddSawBody(engine::SceneObject& o, float triggerRadius = 0.5f) {
        o.SetTag("Saw");
        auto& body = o.Add<engine::RigidBody>();
        body.kinematic = true;
        auto& sphere = o.Add<engine::SphereCollider>();
        sphere.radius = triggerRadius;
        sphere.isTrigger = true;
        return body;
    }

    engine::SceneObject& Wall(const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
        engine::SceneObject& wall = scene.CreateObject(name);
        wall.SetTag("Wall");
        wall.GetTransform().SetPosition(centre);
        wall.Add<engine::BoxCollider>().size = size;
        return wall;
    }

    engine::Template& SawDeath() const { return *vfx->sawDeath; }

    std::shared_ptr<VfxAssets> vfx = std::make_shared<VfxAssets>();
    ResourcesLocator* locator = nullptr;

private:
    void BuildLocator() {
        auto effect = engine::SceneObject::CreateDetached("SawDeath");
        auto& particles = effect->Add<engine::ParticleEffect>();
        particles.duration = 0.3f;
        particles.rate = 0.0f;  // no particles outlive the playing time
        particles.playOnCreated = false;
        effect->Add<AutoDestroyableVFX>().particleSystem = &particles;
        vfx->sawDeath = engine::AssetRef<engine::Template>(std::make_shared<engine::Template>(std::move(effect)));
        locator = &scene.CreateObject("Resources").Add<ResourcesLocator>();
        locator->vfxAssets = engine::AssetRef<VfxAssets>(vfx);
    }
};

}  // namespace saw_testing
