/*
 * Checks that setting a body's position and rotation takes effect at once, for the body, its
 * object and ray queries alike, while a requested move waits for the next physics step. The
 * request comes from a frame callback in a small component that the test arms, so it is carried
 * out one RunSteps call later. Without a physics world the request places the body immediately and
 * logs a warning.
 */
#include "engine/physics/RigidBody.h"

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

using RigidBodyPlacement = PhysicsScene;

TEST_F(RigidBodyPlacement, SettingPositionAndRotationPlacesTheBodyAndItsObjectAtOnce) {
    SceneObject& saw = Sphere("Saw", {0, 0, 0});
    RigidBody& body = Body(saw);
    body.SetPosition({3, 0, 4});
    const glm::quat turn = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    body.SetRotation(turn);
    EXPECT_EQ(saw.GetTransform().Position(), glm::vec3(3, 0, 4));
    EXPECT_EQ(body.Position(), glm::vec3(3, 0, 4));
    EXPECT_NEAR(glm::dot(body.Rotation(), turn), 1.0f, 1e-6f);
    RayHit hit;
    // No step is run between the move and this ray, so it hits only if the collision world already
    // knows the new position.
    ASSERT_TRUE(physics.RayCast({3, 10, 4}, {0, -1, 0}, 20, hit));
    EXPECT_EQ(hit.collider, saw.Find<Collider>());
}

// Asks for a move in its per-frame callback, as code outside the physics step would.
class FrameMover : public Component {
public:
    glm::vec3 target{0.0f};
    bool armed = false;
    void OnFrame() override {
        if (!armed) return;
        // Disarmed first, so that one arming gives one pair of requests instead of a fresh pair
        // every frame.
        armed = false;
        Find<RigidBody>()->RequestMove(target + glm::vec3(1, 0, 0));
        Find<RigidBody>()->RequestMove(target);  // the last request wins
    }
};

TEST_F(RigidBodyPlacement, MovePositionIsCarriedOutByTheNextStepBeforeItsContacts) {
    Box("Key", {0, 0, 5}, glm::vec3(1), true);
    SceneObject& avatar = Sphere("Avatar", {0, 0, 0});
    RigidBody& body = Body(avatar);
    FrameMover& mover = avatar.Add<FrameMover>();
    RunSteps();
    mover.target = {0, 0, 5};
    mover.armed = true;
    RunSteps();  // the step runs before the frame callbacks: nothing moves yet
    EXPECT_TRUE(body.HasPendingMove());
    EXPECT_EQ(body.Position(), glm::vec3(0));
    EXPECT_TRUE(lines.empty());
    RunSteps();
    EXPECT_FALSE(body.HasPendingMove());
    EXPECT_EQ(body.Position(), glm::vec3(0, 0, 5));
    // Key stands where the avatar lands, so an entry within this same RunSteps shows that the move
    // came before the search for contacts.
    EXPECT_EQ(Count("Avatar entered Key"), 1);
}

TEST(RigidBody, MovePositionWithoutAWorldWarnsAndPlacesTheBody) {
    LogCapture log;
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Bare");
    RigidBody& body = scene.CreateObject("Saw").Add<RigidBody>();
    body.RequestMove({1, 2, 3});
    EXPECT_EQ(body.Position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RequestMove: no physics world for 'Saw'"));
}

}  // namespace
}  // namespace engine::test
