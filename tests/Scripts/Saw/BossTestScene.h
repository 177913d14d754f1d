/*
 * Lets a test build a boss, hand hearts to the avatar and read back what happened. The constructor
 * prepares the effects, the heart template and the room; the builders and PlaceHeart then hang
 * everything below that room, so destroying it takes the whole fight along. Each builder fills its
 * boss inside the Build callback and injects the avatar only after Build has returned. Hearts and
 * EffectsNamed skip objects already marked for destruction, so results can be read in the same
 * frame as a pickup.
 */
#pragma once
// The saws' headless scene with what bosses need besides: a room object they stand in, the
// boss-death and heart-collect effects and a heart template made in code, and builders for the
// three bosses set up as their templates have them (fields first, then creation, then injection).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Saw/BigThrowerBoss.h"
#include "Scripts/Saw/BossHeartSphere.h"
#include "Scripts/Saw/EvilCubeBoss.h"
#include "Scripts/Saw/MossTheTriangulated.h"
#include "engine/content/Copy.h"
#include "tests/Scripts/Saw/SawTestScene.h"

namespace boss_testing {

class BossScene : public saw_testing::SawScene {
protected:
    BossScene() {
        // Registers the three collider fields that HeartTemplate sets on its sphere.
        content.types.Component<engine::SphereCollider>("SphereCollider")
            .Field("center", &engine::SphereCollider::center)
            .Field("isTrigger", &engine::SphereCollider::isTrigger)
            .Field("radius", &engine::SphereCollider::radius);
        vfx->bossDeath = Effect("BossDeath");
        vfx->bossHeartCollect = Effect("BossHeartCollect");
        heartTemplate = HeartTemplate();
        room = &scene.CreateObject("Room");
    }

    // ---- bosses ----
    Saw::BigThrowerBoss& Thrower(const glm::vec3& at = {0, 0, 2}, int emitPointCount = 3) {
        Saw::BigThrowerBoss* boss = nullptr;
        Build("Thrower", at, [&](engine::SceneObject& o) {
            auto& body = AddSawBody(o, 1.0f);
            o.Add<Trigger>().tag = "Wall";
            boss = &o.Add<Saw::BigThrowerBoss>();
            boss->tr = &body;
            boss->speed = 3.0f;
            boss->initialDirection = {0.6f, 0.0f, 0.8f};
            boss->emitSawTemplate = MiniSawTemplate();
            boss->bossHeartTemplate = heartTemplate;
            boss->damageVFX = &DamageEffect(o);
            for (int i = 0; i < emitPointCount; ++i) {
                engine::SceneObject& point = scene.CreateObject("Emit" + std::to_string(i), &o.GetTransform());
                const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(emitPointCount);
                point.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
                // Needs the rotation set on the line before. The offset is turned with the point,
                // which puts it 1.4 out along its own facing at height 0.5; the second of four
                // points, at 90 degrees, lands at (1.4, 0.5, 0).
                point.GetTransform().SetLocalPosition(point.GetTransform().LocalRotation() * glm::vec3(0, 0.5f, 1.4f));
                boss->emitPoints.emplace_back(&point.GetTransform());
            }
        }, &room->GetTransform());
        boss->Inject(avatar);
        return *boss;
    }

    // A cube with a ring of `blades` blades (radius 3.2, scene curve 0.6) and the given patterns.
    Saw::EvilCubeBoss& Cube(std::vector<engine::Curve> animations, const glm::vec3& at = {0, 0, 0}, int blades = 6,
                            const std::function<void(engine::SceneObject&)>& more = nullptr) {
        Saw::EvilCubeBoss* boss = nullptr;
        Build("Cube", at, [&](engine::SceneObject& o) {
            auto& body = AddSawBody(o, 0.8f);
            o.Add<Trigger>().tag = "Wall";
            boss = &o.Add<Saw::EvilCubeBoss>();
            boss->tr = &body;
            boss->speed = 2.5f;
            boss->initialDirection = {-0.6f, 0.0f, 0.8f};
            boss->bossHeartTemplate = heartTemplate;
            boss->damageVFX = &DamageEffect(o);
            // Moves the caller's patterns into the boss, so the parameter is spent after this line
            // and the callback can run only once per cube.
            boss->animations = std::move(animations);
            engine::SceneObject& ringObject = scene.CreateObject("Ring", &o.GetTransform());
            ring = &ringObject.Add<Saw::CircleMultiSaw>();
            ring->radius = 3.2f;
            ring->rotationSpeed = 30.0f;
            ring->radiusAnimation = engine::Curve::Constant(0.6f);
            for (int i = 0; i < blades; ++i) {
                engine::SceneObject& blade = scene.CreateObject("Blade" + std::to_string(i), &ringObject.GetTransform());
                // The position in this list is the blade's index in the ring, so bodies are added
                // in the order of their names.
                ring->bodies.emplace_back(&AddSawBody(blade));
                blade.Add<Saw::BaseSaw>().dirt = &scene.CreateObject("Dirt", &blade.GetTransform());
            }
            boss->circleMultiSaw = ring;
            // Runs last, when every field above has its value, so a test can override any of them
            // or add children before Build finishes.
            if (more) more(o);
        }, &room->GetTransform());
        boss->Inject(avatar);
        return *boss;
    }

    // Unlike the other two builders, this one makes the body and the trigger sphere itself and
    // sets neither a body reference nor an initial direction on the boss.
    Saw::MossTheTriangulated& Moss(const glm::vec3& at = {0, 0, 0}) {
        Saw::MossTheTriangulated* boss = nullptr;
        Build("Moss", at, [&](engine::SceneObject& o) {
            o.SetTag("Saw");
            o.Add<engine::RigidBody>().kinematic = true;
            auto& sphere = o.Add<engine::SphereCollider>();
            sphere.radius = 1.0f;
            sphere.isTrigger = true;
            o.Add<Trigger>().tag = "Wall";
            boss = &o.Add<Saw::MossTheTriangulated>();
            boss->speed = 3.5f;
            boss->bossHeartTemplate = heartTemplate;
            boss->damageVFX = &DamageEffect(o);
        }, &room->GetTransform());
        boss->Inject(avatar);
        return *boss;
    }

    // ---- hearts ----
    // A heart placed by the room, as its first one is.
    Saw::BossHeartSphere& PlaceHeart(const glm::vec3& at) {
        engine::SceneObject* copy =
            engine::CreateCopy(*heartTemplate, engine::Placement(at, glm::quat(1, 0, 0, 0), &room->GetTransform()));
        return *copy->Find<Saw::BossHeartSphere>();
    }
    // Leaves out hearts taken in the current frame, which stay below the room until a frame has
    // run. The pointers are good only until their hearts are destroyed.
    std::vector<Saw::BossHeartSphere*> Hearts() const {
        std::vector<Saw::BossHeartSphere*> live;
        for (Saw::BossHeartSphere* heart : room->FindAllBelow<Saw::BossHeartSphere>())
            if (!heart->Object().IsDestroying()) live.push_back(heart);
        return live;
    }
    // Takes every heart standing, one pickup each, with a frame after each.
    int PickAllHearts() {
        int picked = 0;
        // The list is made once, before the first pickup, so hearts that bosses spawn in answer
        // are left for the next call and the loop ends. Taken hearts remain valid objects until
        // the frame below runs.
        for (Saw::BossHeartSphere* heart : Hearts()) {
            heart->Interact(*avatar);
            ++picked;
        }
        runner.RunFrames(1);
        return picked;
    }

    // ---- effects ----
    int EffectsNamed(const std::string& name) const {
        int count = 0;
        // Looks only at objects without a parent and counts those alive right now, not those ever
        // shown. The effects made here last 0.3 s, so a test has to ask soon after the event.
        for (engine::SceneObject* root : scene.RootObjects())
            count += root->Name() == name && root->Find<AutoDestroyableVFX>() && !root->IsDestroying() &&
                     root->IsActivated();  // not one put away for the next
        return count;
    }
    int DamageFlashes(const engine::SceneObject& boss) const {
        // Relies on the child name that DamageEffect gives; a boss without that child cannot be
        // asked.
        const auto* effect = boss.GetTransform().Find("Damage")->Object().Find<engine::ParticleEffect>();
        return effect->IsPlaying() ? 1 : 0;
    }

    engine::SceneObject* room = nullptr;
    Saw::CircleMultiSaw* ring = nullptr;  // the last cube's
    engine::AssetRef<engine::Template> heartTemplate;

private:
    static engine::AssetRef<engine::Template> Effect(const std::string& name) {
        auto effect = engine::SceneObject::CreateDetached(name);
        auto& particles = effect->Add<engine::ParticleEffect>();
        particles.duration = 0.3f;
        particles.rate = 0.0f;
        // The pointer refers to a component of the same object, so both pass into the template
        // together.
        effect->Add<AutoDestroyableVFX>().particleSystem = &particles;
        return engine::AssetRef<engine::Template>(std::make_shared<engine::Template>(std::move(effect)));
    }
    static engine::AssetRef<engine::Template> HeartTemplate() {
        auto heart = engine::SceneObject::CreateDetached("BossHeart");
        auto& sphere = heart->Add<engine::SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 0.45f;
        // Raised so that the touch sphere spans heights from 0.15 to 1.05 above the heart's
        // origin.
        sphere.center = {0, 0.6f, 0};
        heart->Add<Saw::BossHeartSphere>();
        return engine::AssetRef<engine::Template>(std::make_shared<engine::Template>(std::move(heart)));
    }
    // A mini saw: a ping-pong saw flying along its facing at 5 m/s (no dirt: nobody is killed here).
    engine::AssetRef<engine::Template> MiniSawTemplate() {
        // Built on first use and then shared by every thrower in the scene.
        if (miniSaw) return miniSaw;
        auto saw = engine::SceneObject::CreateDetached("MiniSaw");
        saw->SetTag("Saw");
        auto& body = saw->Add<engine::RigidBody>();
        body.kinematic = true;
        auto& sphere = saw->Add<engine::SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 0.35f;
        saw->Add<Trigger>().tag = "Wall";
        auto& ping = saw->Add<Saw::PingPongSaw>();
        ping.tr = &body;
        ping.speed = 5.0f;
        // A zero direction makes the saw take its heading from its rotation, which is how it ends
        // up flying along its emit point.
        ping.initialDirection = glm::vec3(0.0f);
        miniSaw = engine::AssetRef<engine::Template>(std::make_shared<engine::Template>(std::move(saw)));
        return miniSaw;
    }
    engine::ParticleEffect& DamageEffect(engine::SceneObject& boss) {
        engine::SceneObject& o = scene.CreateObject("Damage", &boss.GetTransform());
        auto& effect = o.Add<engine::ParticleEffect>();
        // Without this the effect would play from the start, and IsPlaying could not tell a hit
        // from an untouched boss.
        effect.playOnCreated = false;
        effect.duration = 0.3f;
        effect.rate = 0.0f;
        return effect;
    }

    engine::AssetRef<engine::Template> miniSaw;
};

}  // namespace boss_testing
