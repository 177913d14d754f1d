/*
 * Drives a real trigger volume through the physics world and records the order in which its two
 * kinds of listener are called. A visitor with a collider and a rigid body is moved in and out by
 * setting its position and running a frame after each move. Two entries must each call the scene
 * listener first and the code subscriber second.
 */
#include "Scripts/Trigger/SceneEventTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

TEST(SceneEventTrigger, RaisesItsSceneEventBeforeListenersAddedInCode) {
    engine::HeadlessRunner runner{0.02f};
    engine::PhysicsWorld physics{runner.GetEngine()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Room");
    std::vector<std::string> calls;

    engine::SceneObject& volume = scene.CreateObject("LightsTrigger");
    // The volume stays inactive until its collider, trigger component and scene listener are in
    // place.
    volume.Activate(false);
    volume.Add<engine::SphereCollider>().isTrigger = true;
    auto& trigger = volume.Add<SceneEventTrigger>();
    engine::SceneObject& lamp = scene.CreateObject("Lamp");
    // The listener just records the call; the lamp itself is not switched off.
    trigger.onTriggered.Listen(lamp, "Activate(false)",
                                    [&](engine::EngineObject&) { calls.push_back("scene"); });
    volume.Activate(true);
    trigger.OnTriggered.Subscribe([&] { calls.push_back("code"); });

    engine::SceneObject& visitor = scene.CreateObject("Avatar");
    visitor.GetTransform().SetPosition({0, 0, 5});
    visitor.Add<engine::SphereCollider>();
    visitor.Add<engine::RigidBody>();
    // This frame lets physics see the visitor outside, so the next move counts as an entry.
    runner.RunFrames(1);
    visitor.GetTransform().SetPosition({0, 0, 0});
    runner.RunFrames(1);
    visitor.GetTransform().SetPosition({0, 0, 5});
    runner.RunFrames(1);
    visitor.GetTransform().SetPosition({0, 0, 0});
    runner.RunFrames(1);

    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "code", "scene", "code"}));
}

}  // namespace
