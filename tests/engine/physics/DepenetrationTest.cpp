#include "engine/physics/Depenetration.h"

#include "tests/engine/physics/PhysicsTestScene.h"
#include "engine/core/Engine.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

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

// A body driven into the point of a wedge of two walls, at the frame times of a steady game and of
// the longest frame the loop makes: it is pushed out of both walls every frame, never left inside
// one, and never squeezed through the point.
struct WedgeCase {
    float frameTime;
    float angleDegrees;  // between the two walls
};

class Wedge : public ::testing::TestWithParam<WedgeCase> {
protected:
    static constexpr float thickness = 0.5f;
    const glm::vec3 apex{0, 0, 5};

    Wedge() {
        const float half = glm::radians(GetParam().angleDegrees) * 0.5f;
        const float s = std::sin(half), c = std::cos(half);
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec3 along(side * s, 0, -c);  // from the point back along the wall
            const glm::vec3 inward(-side * c, 0, -s);
            inwardNormals.push_back(inward);
            SceneObject& wall = scene.CreateObject(side < 0 ? "Left" : "Right");
            wall.GetTransform().SetPosition(apex + along * 5.0f - inward * (thickness * 0.5f) + glm::vec3(0, 1, 0));
            wall.GetTransform().SetRotation(glm::angleAxis(std::atan2(along.x, along.z), glm::vec3(0, 1, 0)));
            wall.Add<BoxCollider>().size = {thickness, 2, 10.0f};
        }
        avatar.GetTransform().SetPosition({0, 0, 0});
        avatar.Add<CapsuleCollider>().center = {0, 1, 0};
        avatar.Add<RigidBody>().kinematic = false;
        avatar.Add<Walker>().velocity = {0, 0, 6};
    }

    HeadlessRunner runner{GetParam().frameTime};
    PhysicsWorld physics{runner.GetEngine()};
    Scene& scene = runner.GetEngine().scenes.CreateScene("Wedge");
    SceneObject& avatar = scene.CreateObject("Avatar");
    std::vector<glm::vec3> inwardNormals;
};

TEST_P(Wedge, ABodyDrivenIntoItsPointIsPushedOutOfBothWallsEveryFrame) {
    const float radius = 0.5f;
    const float deepest = 0.01f;  // what is left inside a wall after a frame, at most
    for (int frame = 0; frame * GetParam().frameTime < 3.0f; ++frame) {
        runner.RunFrames(1);
        const glm::vec3 p = avatar.GetTransform().Position();
        for (const glm::vec3& inward : inwardNormals)
            ASSERT_GE(glm::dot(p - apex, inward), radius - deepest) << "frame " << frame << " at " << p.x << ", " << p.z;
        ASSERT_NEAR(p.x, 0.0f, 0.01f) << "frame " << frame;
    }
    // It ends where the point lets a body of its size go, against both walls.
    const float half = glm::radians(GetParam().angleDegrees) * 0.5f;
    EXPECT_NEAR(avatar.GetTransform().Position().z, apex.z - radius / std::sin(half), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Depenetration, Wedge,
                         ::testing::Values(WedgeCase{1.0f / 60.0f, 90}, WedgeCase{1.0f / 60.0f, 60},
                                           WedgeCase{1.0f / 60.0f, 45}, WedgeCase{0.25f, 90}, WedgeCase{0.25f, 60},
                                           WedgeCase{0.25f, 45}),
                         [](const ::testing::TestParamInfo<WedgeCase>& info) {
                             return std::string(info.param.frameTime > 0.1f ? "LongFrames" : "SteadyFrames") +
                                    std::to_string(static_cast<int>(info.param.angleDegrees)) + "Degrees";
                         });

}  // namespace
}  // namespace engine::test
