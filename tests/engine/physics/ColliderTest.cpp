/*
 * Checks the world-space shape that box, sphere and capsule colliders get from their fields and
 * their transform, by casting rays from outside and comparing the distance to the first surface.
 * Each test builds its objects in the shared physics scene, and Reach turns one ray into one
 * number. Several tests change the scale, a field or the position between two rays, so the second
 * ray shows whether the shape followed. Only the last test runs physics steps; the others need a
 * ray to see the transforms as they are now.
 */
#include "engine/physics/Collider.h"

#include <glm/gtc/constants.hpp>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

using ColliderShape = PhysicsScene;

// The distance from a point outside the shapes to the first surface along a direction.
float Reach(PhysicsWorld& physics, const glm::vec3& from, const glm::vec3& direction) {
    // A miss gives -1, which no distance along the ray can equal, so a missing shape fails a
    // comparison instead of passing as a near hit.
    RayHit hit;
    return physics.RayCast(from, direction, 100, hit, true) ? hit.distance : -1.0f;
}

struct Face {
    glm::vec3 from, direction;
    float distance;
};

TEST_F(ColliderShape, AScaledRotatedAndOffsetBoxCoversItsWorldExtent) {
    // Local size (2, 1, 1) scaled to (2, 1, 3); centre 0.5 along local +X. A quarter turn about +Y
    // takes local +X to world -Z and local +Z to world +X: half extents (1.5, 0.5, 1) about
    // (10, 0, -0.5).
    SceneObject& crate = Make("Crate", {10, 0, 0});
    crate.GetTransform().SetLocalScale({1, 1, 3});
    crate.GetTransform().SetRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
    auto& box = crate.Add<BoxCollider>();
    box.size = {2, 1, 1};
    box.center = {0.5f, 0, 0};

    // Along X the faces lie 1.5 from the centre, so 10 - 1.5 = 8.5 from both sides. Along Z they
    // lie at -1.5 and 0.5, so rays from -10 and 10 travel 8.5 and 9.5: the two differ because the
    // centre's offset turned with the box.
    for (const Face& face : {Face{{0, 0, -0.5f}, {1, 0, 0}, 8.5f}, Face{{20, 0, -0.5f}, {-1, 0, 0}, 8.5f},
                             Face{{10, 10, -0.5f}, {0, -1, 0}, 9.5f}, Face{{10, 0, -10}, {0, 0, 1}, 8.5f},
                             Face{{10, 0, 10}, {0, 0, -1}, 9.5f}})
        EXPECT_NEAR(Reach(physics, face.from, face.direction), face.distance, 1e-3f)
            << "from " << face.from.x << "," << face.from.y << "," << face.from.z;
}

TEST_F(ColliderShape, ASphereGrowsWithItsLargestScaleAxis) {
    SceneObject& ball = Make("Ball", {0, 0, 0});
    ball.GetTransform().SetLocalScale({1, 3, 2});
    ball.Add<SphereCollider>().radius = 0.5f;
    // The ray runs along X, whose own scale is 1, yet the radius is 0.5 x 3 = 1.5 from the Y
    // scale, and 10 - 1.5 = 8.5.
    EXPECT_NEAR(Reach(physics, {-10, 0, 0}, {1, 0, 0}), 8.5f, 1e-3f);
}

struct CapsuleCase {
    CapsuleAxis axis;
    glm::vec3 along;
};

class CapsuleAxes : public PhysicsScene, public ::testing::WithParamInterface<CapsuleCase> {};

TEST_P(CapsuleAxes, ACapsuleReachesHalfItsHeightAlongItsAxisAndItsRadiusAcross) {
    const CapsuleCase& c = GetParam();
    SceneObject& pole = Make("Pole", {0, 0, 0});
    pole.GetTransform().SetLocalScale(glm::vec3(1) + c.along);  // doubles the length only
    auto& capsule = pole.Add<CapsuleCollider>();
    capsule.direction = c.axis;
    capsule.radius = 0.5f;
    capsule.height = 3;
    // The height counts the round ends: half of 3 is 1.5, and the doubled axis makes it 3.
    EXPECT_NEAR(Reach(physics, c.along * 10.0f, -c.along), 7.0f, 1e-3f);  // 10 - 3
    const glm::vec3 across = c.along.x > 0 ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    EXPECT_NEAR(Reach(physics, across * 10.0f, -across), 9.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Collider, CapsuleAxes,
                         ::testing::Values(CapsuleCase{CapsuleAxis::X, {1, 0, 0}},
                                           CapsuleCase{CapsuleAxis::Y, {0, 1, 0}},
                                           CapsuleCase{CapsuleAxis::Z, {0, 0, 1}}));

TEST_F(ColliderShape, AShortCapsuleIsASphere) {
    SceneObject& pebble = Make("Pebble", {0, 0, 0});
    auto& capsule = pebble.Add<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 0.2f;
    // A height below twice the radius leaves no straight part, and the round ends keep their full
    // radius: 10 - 0.5 = 9.5, where half the height would give 9.9.
    EXPECT_NEAR(Reach(physics, {0, 10, 0}, {0, -1, 0}), 9.5f, 1e-3f);
}

TEST_F(ColliderShape, FollowsItsTransformsScaleAndRefreshedFields) {
    SceneObject& crate = Make("Crate", {0, 0, 0});
    auto& box = crate.Add<BoxCollider>();
    EXPECT_NEAR(Reach(physics, {-10, 0, 0}, {1, 0, 0}), 9.5f, 1e-3f);

    // No Refresh here: a change of scale has to reach the shape by itself, giving a half extent of
    // 4 / 2 = 2.
    crate.GetTransform().SetLocalScale(glm::vec3(4));
    EXPECT_NEAR(Reach(physics, {-10, 0, 0}, {1, 0, 0}), 8.0f, 1e-3f);

    box.size = {0.5f, 1, 1};
    // Refresh follows the write so that the new size is taken up, with the scale still applied:
    // 0.5 x 4 / 2 = 1.
    box.Refresh();
    EXPECT_NEAR(Reach(physics, {-10, 0, 0}, {1, 0, 0}), 9.0f, 1e-3f);
}

TEST_F(ColliderShape, FollowsAParentThatMoves) {
    SceneObject& cart = Make("Cart", {0, 0, 0});
    SceneObject& crate = scene.CreateObject("Crate", &cart.GetTransform());
    crate.Add<BoxCollider>();
    EXPECT_NEAR(Reach(physics, {-10, 0, 0}, {1, 0, 0}), 9.5f, 1e-3f);
    // Only the parent is moved; the crate's local position stays the same, and its near face goes
    // to 2 - 0.5 = 1.5.
    Place(cart, {2, 0, 0});
    EXPECT_NEAR(Reach(physics, {-10, 0, 0}, {1, 0, 0}), 11.5f, 1e-3f);
}

// Colliders on one transform are found through the one it tells of; each must still follow it
// whichever of them leaves the world first.
class SharedTransform : public PhysicsScene, public ::testing::WithParamInterface<int> {};

TEST_P(SharedTransform, EveryColliderOnAMovingTransformFollowsItWhicheverLeaves) {
    SceneObject& crate = Make("Crate", {0, 0, 0});
    BoxCollider* boxes[3];
    for (int i = 0; i < 3; ++i) {
        boxes[i] = &crate.Add<BoxCollider>();
        // The boxes are 1 high and 2 apart, so the rays at y = 0, 2 and 4 each meet one box alone.
        boxes[i]->center = {0, float(i) * 2.0f, 0};
    }
    const auto reaches = [&](float y) { return Reach(physics, {-10, y, 0}, {1, 0, 0}); };
    boxes[GetParam()]->SetEnabled(false);
    Place(crate, {2, 0, 0});
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(reaches(float(i) * 2.0f), i == GetParam() ? -1.0f : 11.5f, 1e-3f) << "box " << i;
    // The box that left must follow again once it is back, so the crate moves a second time: 10 +
    // 4 - 0.5 = 13.5 for all three.
    boxes[GetParam()]->SetEnabled(true);
    Place(crate, {4, 0, 0});
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(reaches(float(i) * 2.0f), 13.5f, 1e-3f) << "box " << i;
}

INSTANTIATE_TEST_SUITE_P(Collider, SharedTransform, ::testing::Values(0, 1, 2));

TEST_F(ColliderShape, ADegenerateSizeStillMakesAUsableShape) {
    SceneObject& sheet = Make("Sheet", {0, 0, 0});
    sheet.Add<BoxCollider>().size = {0, 1, 1};
    // The sheet has next to no thickness, so its surface is met at x = 0 within the tolerance.
    EXPECT_NEAR(Reach(physics, {-10, 0, 0}, {1, 0, 0}), 10.0f, 1e-3f);
    SceneObject& ball = Sphere("Ball", {0.3f, 0, 0});
    Body(ball);
    RunSteps();
    EXPECT_EQ(Count("Ball collided Sheet"), 1);
}

}  // namespace
}  // namespace engine::test
