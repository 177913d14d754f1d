/*
 * Checks transforms: axes and turn directions, composing a pose through parents, change notices,
 * and the order and lookup of children. The fixture builds one parent with one child in a headless
 * scene, and tests set poses and compare world results within a small tolerance. No frames are
 * run: a change to a parent shows in its child's pose, change stamp and listener immediately.
 */
#include "engine/core/Transform.h"

#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("S");
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent.GetTransform());
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
};

TEST_F(TransformTest, PositiveTurnAboutUpTurnsForwardTowardsRight) {
    p.SetAnglesDeg({0, 90, 0});
    // At rest forward is +Z and right is +X. A quarter turn about +Y takes them to +X and -Z.
    ExpectNear(p.Forward(), {1, 0, 0});
    ExpectNear(p.Right(), {0, 0, -1});
    p.SetAnglesDeg({90, 0, 0});
    ExpectNear(p.Forward(), {0, -1, 0});  // a positive tilt about +X looks down
}

TEST_F(TransformTest, WorldPoseComposesThroughTheHierarchy) {
    p.SetPosition({1, 0, 0});
    p.SetAnglesDeg({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by the
    // parent's (1, 0, 0).
    ExpectNear(c.Position(), {3, 0, 0});
    ExpectNear(c.WorldScale(), {2, 2, 2});
    c.SetPosition({1, 0, 4});
    // The way back: (1, 0, 4) less the parent's position is (0, 0, 4), turned back it is (-4, 0,
    // 0), and halved by the scale it is (-2, 0, 0).
    ExpectNear(c.LocalPosition(), {-2, 0, 0});
    const uint64_t before = c.ChangeStamp();
    p.Translate({0, 1, 0});
    EXPECT_GT(c.ChangeStamp(), before) << "a parent's move changes the child's world pose";
    ExpectNear(c.Position(), {1, 1, 4});
}

struct MoveLog : TransformListener {
    std::vector<uint32_t> told;
    void TransformMoved(uint32_t token) override { told.push_back(token); }
};

TEST_F(TransformTest, ItsListenerHearsEachChangeOfItsWorldPoseUntilItStops) {
    MoveLog log;
    // The token 7 is handed back with each notice, so one listener can tell several transforms
    // apart.
    c.SetListener(&log, 7);
    c.SetLocalPosition({1, 0, 0});
    p.SetAnglesDeg({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    c.Translate({0, 1, 0});
    EXPECT_EQ(log.told, (std::vector<uint32_t>{7, 7, 7, 7})) << "its own moves and its parent's";
    (void)c.Position();
    (void)c.Rotation();
    // Clearing the parent's listener must leave the child's alone.
    p.SetListener(nullptr);
    EXPECT_EQ(log.told.size(), 4u) << "reading the pose changes nothing";
    c.SetListener(nullptr);
    p.SetPosition({5, 0, 0});
    EXPECT_EQ(log.told.size(), 4u);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 5}, {0, 270, 0}, {45, 180, 90}, {89, 10, 0}};
    for (const glm::vec3& e : cases) {
        const glm::quat q = Transform::FromEuler(e);
        const glm::quat back = Transform::FromEuler(Transform::ToEuler(q));
        // Compares rotations, not angles: 350 and -10 degrees are the same turn, and q and -q are
        // the same rotation, hence the absolute value of the dot product.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(Transform::ToEuler(Transform::FromEuler({10, 20, 30})), {10, 20, 30}, 1e-3f);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
    p.SetPosition({1, 0, 1});
    p.LookAt({1, 0, 5});
    ExpectNear(p.Forward(), {0, 0, 1});
    p.LookAt({-3, 0, 1});
    ExpectNear(p.Forward(), {-1, 0, 0});
    ExpectNear(p.Up(), {0, 1, 0});
    const glm::quat before = p.Rotation();
    // There is no direction to turn to here, as the offset has length zero, so the rotation must
    // stay exactly as it was.
    p.LookAt(p.Position());
    EXPECT_EQ(p.Rotation(), before) << "looking at itself changes nothing";
    // The direction is parallel to the usual up vector, so the two alone cannot fix a right axis.
    p.LookAt({1, 10, 1});  // straight up: still a valid rotation
    ExpectNear(p.Forward(), {0, 1, 0});
}

TEST_F(TransformTest, RotateAroundAPointMovesAndTurns) {
    p.SetPosition({2, 0, 0});
    p.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // A quarter turn about +Y takes +X to -Z and, for the object's own rotation, forward from +Z
    // to +X.
    ExpectNear(p.Position(), {0, 0, -2});
    ExpectNear(p.Forward(), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& other = scene.CreateObject("Other");
    other.GetTransform().SetPosition({5, 0, 0});
    other.GetTransform().SetAnglesDeg({0, 90, 0});
    c.SetLocalPosition({1, 2, 3});
    const glm::vec3 world = c.Position();
    c.SetParent(&other.GetTransform());
    ExpectNear(c.Position(), world);
    EXPECT_EQ(other.GetTransform().ChildCount(), 1);
    EXPECT_EQ(p.ChildCount(), 0);

    // With false the local values are kept, and without a parent they are the world pose. The
    // child becomes the third root, beside Parent and Other.
    c.SetParent(nullptr, false);
    ExpectNear(c.Position(), c.LocalPosition());
    EXPECT_EQ(scene.RootCount(), 3);
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnDescendant) {
    LogCapture log;
    // Would close a loop, since the child already hangs under this parent; the hierarchy must be
    // left unchanged.
    p.SetParent(&c);
    EXPECT_EQ(c.Parent(), &p);
    EXPECT_EQ(p.Parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own descendant"));
}

TEST_F(TransformTest, SiblingIndexMovesAmongSiblingsAndRoots) {
    SceneObject& second = scene.CreateObject("Second", &p);
    SceneObject& third = scene.CreateObject("Third", &p);
    // Child, Second, Third becomes Second, Third, Child; moving Third to index 0 below then gives
    // Third, Second, Child.
    c.MoveToEnd();
    EXPECT_EQ(p.ChildAt(0), &second.GetTransform());
    EXPECT_EQ(p.ChildAt(2), &c);
    third.GetTransform().MoveToIndex(0);
    EXPECT_EQ(third.GetTransform().SiblingIndex(), 0);
    scene.CreateObject("OtherRoot");
    // Roots are ordered like siblings: OtherRoot moves up to index 0 and Parent takes index 1.
    p.MoveToEnd();
    EXPECT_EQ(&scene.GetRoot(1), &parent);
}

TEST_F(TransformTest, FindsChildrenByPath) {
    SceneObject& blade = scene.CreateObject("Blade", &c);
    // The path starts at the children of the transform asked, so its own name is not part of it.
    EXPECT_EQ(p.Find("Child/Blade"), &blade.GetTransform());
    EXPECT_EQ(p.Find("Child"), &c);
    EXPECT_EQ(p.Find("Child/Nope"), nullptr);
    EXPECT_EQ(blade.GetTransform().SiblingIndex(), 0);
}

}  // namespace
