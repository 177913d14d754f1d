/*
 * Turns a child blade through a rotor on its parent and compares the rotation with one worked out
 * by hand. It shows which axis and which clock the rotor uses, and that a missing target is logged
 * a single time.
 */
#include "Scripts/Saw/Rotor.h"

#include <gtest/gtest.h>

#include "tests/Scripts/Saw/SawTestScene.h"

namespace saw_testing {
namespace {

class RotorTest : public SawScene {
protected:
    float YawDegrees() const { return blade->GetTransform().LocalAnglesDeg().y; }

    engine::SceneObject* blade = nullptr;
    Saw::Rotor* rotor = nullptr;
};

// Engine-scaled time only: rotors spin from the room's creation and while the avatar is dead.
TEST_F(RotorTest, SpinsItsTargetAboutItsOwnUpAxisInEngineTimeEvenWhileTheAvatarIsDead) {
    Build("Saw", {0, 0.5f, 0}, [&](engine::SceneObject& o) {
        blade = &scene.CreateObject("Blade", &o.GetTransform());
        // Tilts the blade so that its up axis lies along +Z; a spin about the world's up would
        // then give a different rotation.
        blade->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        rotor = &o.Add<Saw::Rotor>();
        rotor->target = &blade->GetTransform();
        rotor->angularSpeed = 100.0f;
    });
    const glm::vec3 axis = blade->GetTransform().Up();
    World::TimeScale = 0.0f;
    runner.RunFrames(10);  // 0.2 s
    // Multiplying the spin on the right applies it in the blade's own frame: 100 degrees/s * 0.2 s
    // = 20 degrees.
    const glm::quat expected =
        glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) * glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, hence the absolute value; the limit
    // allows about half a degree.
    EXPECT_GT(std::abs(glm::dot(blade->GetTransform().LocalRotation(), expected)), 0.99999f);
    EXPECT_NEAR(glm::length(blade->GetTransform().Up() - axis), 0.0f, 1e-5f);  // about its own up axis

    runner.GetClock().timeScale = 0.5f;
    runner.RunFrames(10);  // 0.1 s of engine time
    const glm::quat later = expected * glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
    EXPECT_GT(std::abs(glm::dot(blade->GetTransform().LocalRotation(), later)), 0.99999f);
}

TEST_F(RotorTest, WithoutATargetItSaysSoOnce) {
    Build("Saw", {0, 0, 0}, [&](engine::SceneObject& o) { rotor = &o.Add<Saw::Rotor>(); });
    runner.RunFrames(5);
    EXPECT_EQ(log.Count("Rotor on Saw: target is not set"), 1);
}

}  // namespace
}  // namespace saw_testing
