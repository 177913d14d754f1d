#include "engine/physics/Depenetration.h"

#include "tests/engine/physics/PhysicsTestScene.h"
#include "engine/core/Engine.h"

namespace engine::test {
namespace {

// Walks its body at a constant velocity, the way the movement controller does.
class Walker : public Component {
public:
    glm::vec3 velocity{0.0f};
    void OnPhysicsStep() override {
        RigidBody* body = Find<RigidBody>();
        body->RequestMove(body->Position() + velocity * Engine::Get().clock.frameDelta);
    }
};

class WallCorner : public PhysicsScene {
protected:
    // Two walls meeting at a corner: one along X with its face at z = 5, one along Z with its face at x = 5.
    SceneObject& northWall = Box("North", {0, 1, 5.5f}, {20, 2, 1});
    SceneObject& eastWall = Box("East", {5.5f, 1, 0}, {1, 2, 20});

    SceneObject& Avatar(const glm::vec3& velocity, bool kinematic = false) {
        SceneObject& avatar = Make("Avatar", {0, 0, 0});
        auto& capsule = avatar.Add<CapsuleCollider>();
        capsule.center = {0, 1, 0};
        Body(avatar, kinematic);
        avatar.Add<Walker>().velocity = velocity;
        return avatar;
    }
};

TEST_F(WallCorner, ACapsuleWalkingIntoTheCornerSlidesAlongTheWallAndStopsInTheCorner) {
    SceneObject& avatar = Avatar(glm::vec3(0.6f, 0, 0.8f) * 6.0f);
    float xWhenTheWallStoppedIt = -1;
    for (int frame = 0; frame < 100; ++frame) {
        RunSteps();
        const glm::vec3 p = avatar.GetTransform().Position();
        ASSERT_LE(p.z, 4.5f + 1e-3f) << "frame " << frame;
        ASSERT_LE(p.x, 4.5f + 1e-3f) << "frame " << frame;
        if (xWhenTheWallStoppedIt < 0 && p.z > 4.49f) xWhenTheWallStoppedIt = p.x;
    }
    // It met the north wall first, well before the corner, and went on along it.
    EXPECT_GT(xWhenTheWallStoppedIt, 3.0f);
    EXPECT_LT(xWhenTheWallStoppedIt, 3.8f);
    const glm::vec3 end = avatar.GetTransform().Position();
    EXPECT_NEAR(end.x, 4.5f, 0.01f);
    EXPECT_NEAR(end.z, 4.5f, 0.01f);
    EXPECT_NEAR(end.y, 0.0f, 1e-4f);
    EXPECT_EQ(Count("Avatar collided North"), 1);
    EXPECT_EQ(Count("Avatar collided East"), 1);
}

struct PushCase {
    const char* name;
    bool kinematic, wallIsTrigger, wallHasBody;
    float expectedZ;
};

class WhatPushes : public WallCorner, public ::testing::WithParamInterface<PushCase> {};

TEST_P(WhatPushes, OnlyStaticSolidCollidersPushOnlyNonKinematicBodies) {
    const PushCase& c = GetParam();
    northWall.Find<Collider>()->isTrigger = c.wallIsTrigger;
    if (c.wallHasBody) Body(northWall);
    SceneObject& avatar = Avatar({0, 0, 6}, c.kinematic);
    RunSteps(76);  // 75 steps of 0.12 m: 9 m from the start
    EXPECT_NEAR(avatar.GetTransform().Position().z, c.expectedZ, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Depenetration, WhatPushes,
    ::testing::Values(PushCase{"NonKinematicAgainstStaticWall", false, false, false, 4.5f},
                      PushCase{"KinematicAgainstStaticWall", true, false, false, 9.0f},
                      PushCase{"NonKinematicAgainstTriggerWall", false, true, false, 9.0f},
                      PushCase{"NonKinematicAgainstMovingWall", false, false, true, 9.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WallCorner, ABodyStandingAgainstTheWallStaysPut) {
    SceneObject& avatar = Avatar({0, 0, 6});
    RunSteps(60);
    Walker& walker = *avatar.Find<Walker>();
    walker.velocity = {};
    const glm::vec3 resting = avatar.GetTransform().Position();
    RunSteps(10);
    EXPECT_EQ(avatar.GetTransform().Position(), resting);
}

}  // namespace
}  // namespace engine::test
