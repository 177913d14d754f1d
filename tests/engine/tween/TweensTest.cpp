// What each kind of tween reads and writes: transforms, accessors, fades.
#include "engine/tween/Tweens.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/tween/TweenTestWorld.h"

namespace engine::test {
namespace {

using TweenTargets = TweenWorld;

// Absolute slack for positions and scales after float arithmetic. The yaw checks are in degrees
// and use their own, wider 1e-2.
constexpr float Tolerance = 1e-4f;

// Compares axis by axis without stopping, so a failure names the axis that is off and the other
// two are still reported.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angle of the forward direction about the vertical axis, counted from +Z towards +X: forward (0,
// 0, 1) gives 0 and (1, 0, 0) gives 90. The range is -180 to 180, and a half turn may come out
// with either sign, so checks at 180 take the absolute value.
float Yaw(const Transform& t) {
    const glm::vec3 f = t.Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// With the parent at x = 10 and scaled by 2, world x is 10 + 2 × local x. World 0 is therefore
// local -5, and local 1 is world 12; mixing up the two spaces fails at least one of the checks.
TEST_F(TweenTargets, WorldAndLocalMovesUnderAMovedParent) {
    SceneObject& parent = Make("Parent", {10, 0, 0});
    parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    SceneObject& a = Make("A");
    SceneObject& b = Make("B");
    a.GetTransform().SetParent(&parent.GetTransform(), false);
    b.GetTransform().SetParent(&parent.GetTransform(), false);
    Tweens::Move(a.GetTransform(), {0, 0, 0}, 0.5f);
    Tweens::LocalMove(b.GetTransform(), {1, 0, 0}, 0.5f);
    RunSeconds(0.5f);
    ExpectNear(a.GetTransform().Position(), {0, 0, 0});
    ExpectNear(a.GetTransform().LocalPosition(), {-5, 0, 0});
    ExpectNear(b.GetTransform().Position(), {12, 0, 0});
}

TEST_F(TweenTargets, ALocalHeightTweenLeavesTheOtherAxesToOtherMotion) {
    SceneObject& door = Make("Door", {1, 0, 2});
    Tweens::LocalMoveY(door.GetTransform(), -4.0f, 0.2f).Easing(Ease::InQuad);
    RunSeconds(0.1f);
    EXPECT_NEAR(door.GetTransform().LocalPosition().y, -1.0f, Tolerance);  // in-quad: a quarter of the way
    // Moves x from 1 to 3 in mid-tween and keeps the tweened y. A tween that wrote back a whole
    // position remembered from its start would return x to 1 by the end.
    door.GetTransform().SetLocalPosition({3, door.GetTransform().LocalPosition().y, 2});
    RunSeconds(0.1f);
    ExpectNear(door.GetTransform().LocalPosition(), {3, -4, 2});
}

// From 170 to -170 is 20 degrees through 180 but 340 through 0; from -100 to 100 is 160 against
// 200. Halfway along the shorter way both objects face 180, while interpolating the plain numbers
// would have them at 0.
TEST_F(TweenTargets, RotationsGoTheShorterWayToAbsoluteAngles) {
    SceneObject& world = Make("World");
    SceneObject& local = Make("Local");
    world.GetTransform().SetAnglesDeg({0, 170, 0});
    local.GetTransform().SetLocalAnglesDeg({0, -100, 0});
    Tweens::Rotate(world.GetTransform(), glm::vec3(0, -170, 0), 1.0f).Easing(Ease::Linear);
    Tweens::LocalRotate(local.GetTransform(), glm::vec3(0, 100, 0), 1.0f).Easing(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(std::abs(Yaw(world.GetTransform())), 180.0f, 1e-2f);  // through 180, not through 0
    EXPECT_NEAR(std::abs(Yaw(local.GetTransform())), 180.0f, 1e-2f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Yaw(world.GetTransform()), -170.0f, 1e-2f);
    EXPECT_NEAR(Yaw(local.GetTransform()), 100.0f, 1e-2f);
}

// Both objects stand at the origin. The free one tilts up to the point at (5, 5, 0); the upright
// one drops the height difference, which leaves the direction (1, 0, 0), and keeps its up axis.
TEST_F(TweenTargets, LookAtTurnsFreelyOrAboutTheVerticalAxisOnly) {
    SceneObject& free = Make("Free");
    SceneObject& upright = Make("Upright");
    const glm::vec3 point{5, 5, 0};
    Tweens::LookAt(free.GetTransform(), point, 0.1f);
    Tweens::LookAt(upright.GetTransform(), point, 0.1f, LookAxis::VerticalOnly);
    RunSeconds(0.1f);
    ExpectNear(free.GetTransform().Forward(), glm::normalize(point));
    ExpectNear(upright.GetTransform().Forward(), {1, 0, 0});
    ExpectNear(upright.GetTransform().Up(), {0, 1, 0});
}

// The point differs from the object in height alone, so about the vertical axis there is no
// direction left to face. Normalizing that zero vector would give NaN, which would fail the
// comparison below.
TEST_F(TweenTargets, LookAtAPointAtTheObjectItselfKeepsItsRotation) {
    SceneObject& o = Make("O", {1, 2, 3});
    o.GetTransform().SetAnglesDeg({0, 45, 0});
    const glm::quat before = o.GetTransform().Rotation();
    Tweens::LookAt(o.GetTransform(), {1, 7, 3}, 0.1f, LookAxis::VerticalOnly);  // straight above
    RunSeconds(0.2f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared: 1 means unchanged.
    EXPECT_NEAR(std::abs(glm::dot(o.GetTransform().Rotation(), before)), 1.0f, 1e-6f);
}

TEST_F(TweenTargets, ScalesAndAPunchThatEndsWhereItStarted) {
    SceneObject& grow = Make("Grow");
    SceneObject& punch = Make("Punch");
    grow.GetTransform().SetLocalScale(glm::vec3(0.001f));
    Tweens::Scale(grow.GetTransform(), 1.0f, 0.15f).Easing(Ease::InOutQuad);
    Tween p = Tweens::KickScale(punch.GetTransform(), glm::vec3(0.5f), 0.5f, 4).Easing(Ease::Linear);
    float largest = 1.0f;
    // Start and end scale are equal, so a punch that did nothing would pass the end check; the
    // peak has to be caught on the way. It falls at 0.0625 s, which is 3.75 frames, so no frame
    // lands right on it and the check below allows 0.02.
    p.EachStep([&] { largest = std::max(largest, punch.GetTransform().LocalScale().x); });
    RunSeconds(0.5f);
    ExpectNear(grow.GetTransform().LocalScale(), glm::vec3(1.0f));
    ExpectNear(punch.GetTransform().LocalScale(), glm::vec3(1.0f));
    // The first swing peaks at an eighth of the way with 7/8 of the punch left.
    EXPECT_NEAR(largest, 1.0f + 0.5f * 0.875f, 0.02f);
}

// As offsets, 5 + 1 gives 6 and 30 + 30 gives 60. Taken as absolute ends, the same calls would
// finish at 1 and 30.
TEST_F(TweenTargets, RelativeEndValuesCountFromTheStart) {
    SceneObject& o = Make("O", {5, 0, 0});
    o.GetTransform().SetAnglesDeg({0, 30, 0});
    Tweens::Move(o.GetTransform(), {1, 0, 0}, 0.1f).ByOffset();
    Tweens::Rotate(o.GetTransform(), glm::vec3(0, 30, 0), 0.1f).ByOffset();
    RunSeconds(0.1f);
    ExpectNear(o.GetTransform().Position(), {6, 0, 0});
    EXPECT_NEAR(Yaw(o.GetTransform()), 60.0f, 1e-2f);
}

// Stands in for a rigid body: its position is reached through a getter and a setter only.
struct Body {
    glm::vec3 position{0.0f};
    // Counts setter calls, which shows whether a tween goes on writing after its end.
    int writes = 0;
};

TEST_F(TweenTargets, FloatAndVectorTweensGoThroughGettersAndSetters) {
    Body body{{2, 5, 0}};
    float contrast = 0.25f;
    Tweens::Vector([&] { return body.position; },
                   [&](const glm::vec3& p) {
                       body.position = p;
                       ++body.writes;
                   },
                   {2, 0, 8}, 0.5f)
        .Easing(Ease::Linear);
    Tweens::Float([&] { return contrast; }, [&](float v) { contrast = v; }, 1.0f, 1.0f).Easing(Ease::Linear);
    RunSeconds(0.25f);
    // Halfway and linear: y from 5 to 0 is 2.5, z from 0 to 8 is 4. The contrast tween lasts twice
    // as long and is a quarter through: 0.25 + 0.25 × 0.75 = 0.4375.
    ExpectNear(body.position, {2, 2.5f, 4});
    EXPECT_NEAR(contrast, 0.4375f, Tolerance);
    RunSeconds(0.75f);
    ExpectNear(body.position, {2, 0, 8});
    // Half a second is 30 frames with one write on each; the 30 frames after the end add none.
    EXPECT_EQ(body.writes, 30);
    // Exact on purpose: the last step has to land on the end value itself, with no rounding left
    // over.
    EXPECT_EQ(contrast, 1.0f);
}

// The elastic easing swings past its end before it settles, so an unclamped fade would hand the
// setter values above 1. The highest value seen has to be exactly 1.
TEST_F(TweenTargets, FadesStayWithinZeroAndOneUnderOvershootingEasings) {
    float alpha = 0.0f, highest = 0.0f;
    Tweens::Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 1.0f)
        .Easing(Ease::OutElastic)
        .EachStep([&] { highest = std::max(highest, alpha); });
    RunSeconds(1.0f);
    EXPECT_EQ(highest, 1.0f);
    EXPECT_EQ(alpha, 1.0f);
}

// An interface group as the interface layer will make it: a component with an alpha.
class Group : public Component, public FadeTarget {
public:
    // Starts opaque, so a linear one-second fade to 0 stands at 0.5 after half a second.
    float alpha = 1.0f;
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

TEST_F(TweenTargets, AGroupFadeEndsWithTheGroup) {
    SceneObject& panel = Make("Panel");
    Group& group = panel.Add<Group>();
    bool done = false;
    Tween fade = Tweens::Fade(group, 0.0f, 1.0f).Easing(Ease::Linear).WhenDone([&] { done = true; });
    RunSeconds(0.5f);
    EXPECT_NEAR(group.alpha, 0.5f, Tolerance);
    // Destroyed halfway through the fade. The second that follows is longer than the half left, so
    // a tween still running would reach its end and set the done flag; being cut off must not
    // count as done.
    Destroy(panel);
    RunSeconds(1.0f);  // a write to the freed group would fail under the sanitizers
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(done);
}

TEST_F(TweenTargets, FromToHandsEveryValueToASetter) {
    std::vector<int> shown;
    Tweens::FromTo(130.0f, 100.0f, 0.05f, [&](float v) {
        // Rounds before the cast, which would otherwise cut a value just below 120 down to 119.
        shown.push_back(static_cast<int>(std::lround(v)));
    }).Easing(Ease::Linear);
    glm::vec3 placed{0.0f};
    Tweens::FromTo(glm::vec3(0, 3, 0), glm::vec3(6, 0, 0), 0.05f, [&](const glm::vec3& p) {
        placed = p;
    }).Easing(Ease::Linear);
    RunFrames(1);
    ExpectNear(placed, {2, 2, 0});
    // The tweens last 0.05 s, which is three frames, and this makes four in all. The list below
    // shows that the start value 130 is not handed over and that the extra frame adds nothing.
    RunFrames(3);
    EXPECT_EQ(shown, (std::vector<int>{120, 110, 100}));
    ExpectNear(placed, {6, 0, 0});
}

}  // namespace
}  // namespace engine::test
