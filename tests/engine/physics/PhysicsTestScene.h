/*
 * Gives the physics tests a scene to build in and one log to compare with. PhysicsScene makes
 * named objects that each carry a ContactRecorder, and all of those append to the fixture's list
 * in the order they are told, so a test can check the order of delivery as well as its content. A
 * test usually builds objects, runs steps, moves something with Place, runs again and then reads
 * or takes the lines.
 */
#pragma once
// A headless engine with a physics world, one physics step per frame, and a component that writes
// every contact callback it gets into a shared list ("Avatar entered Key").
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

class ContactRecorder : public Component {
public:
    // Not owned. While it is null, contacts are still kept and whenEntered still runs, but nothing
    // is written.
    std::vector<std::string>* lines = nullptr;
    std::vector<Contact> contacts;
    std::function<void(Collider&)> whenEntered;  // runs after the entry is written down

    void OnTriggerEntered(Collider& other) override {
        Write(" entered ", other);
        if (whenEntered) whenEntered(other);
    }
    void OnTriggerLeft(Collider& other) override { Write(" left ", other); }
    void OnCollided(const Contact& contact) override {
        // Kept by value, so a test can read the point, normal and depth after the step is over.
        contacts.push_back(contact);
        Write(" collided ", *contact.otherCollider);
    }

private:
    void Write(const char* what, const Collider& other) {
        if (lines) lines->push_back(Object().Name() + what + other.Object().Name());
    }
};

class PhysicsScene : public ::testing::Test {
protected:
    static constexpr float Step = 0.02f;

    // The runner is declared first because the world and the scene are made from its engine; they
    // are also destroyed before it.
    HeadlessRunner runner{Step};  // a frame is exactly one physics step
    PhysicsWorld physics{runner.GetEngine()};
    Scene& scene = runner.GetEngine().scenes.CreateScene("Physics");
    std::vector<std::string> lines;

    SceneObject& Make(const std::string& name, const glm::vec3& position) {
        SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.Add<ContactRecorder>().lines = &lines;
        return object;
    }
    SceneObject& Sphere(const std::string& name, const glm::vec3& position, bool trigger = false,
                        float radius = 0.5f) {
        SceneObject& object = Make(name, position);
        auto& sphere = object.Add<SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = trigger;
        return object;
    }
    SceneObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     bool trigger = false) {
        SceneObject& object = Make(name, position);
        auto& box = object.Add<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return object;
    }
    // Kinematic unless asked otherwise, so a body placed inside a static wall stays there instead
    // of being pushed out.
    RigidBody& Body(SceneObject& object, bool kinematic = true) {
        RigidBody& body = object.Add<RigidBody>();
        body.kinematic = kinematic;
        return body;
    }
    void Place(SceneObject& object, const glm::vec3& position) {
        object.GetTransform().SetPosition(position);
    }
    void RunSteps(int count = 1) { runner.RunFrames(count); }

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Empties the list, so the next comparison sees only what was written since this call.
    std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }
};

}  // namespace engine::test
