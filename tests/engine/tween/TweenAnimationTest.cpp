/*
 * Tests the tween component by adding it to scene objects, setting its public fields and then
 * advancing simulated time. The fields are filled in after Add returns, so each test relies on the
 * component reading them no earlier than the next frame or an explicit Play or Restart. Results
 * are checked on the target's transform, on a fade target's alpha, through completion counters or
 * in the captured log.
 */
#include "engine/tween/TweenAnimation.h"

#include <cmath>

#include "tests/engine/tween/TweenTestWorld.h"
#include "engine/tween/FadeTarget.h"

namespace engine::test {
namespace {

using TweenAnimations = TweenWorld;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(TweenAnimations, EachKindReachesItsEndValue) {
    // Captureless lambdas convert to plain function pointers, so each row can carry the getter
    // that matches its kind.
    struct Case {
        TweenAnimationKind kind;
        glm::vec3 (*read)(const Transform&);
        glm::vec3 expected;
    };
    const Case cases[] = {
        {TweenAnimationKind::Move, [](const Transform& t) { return t.Position(); }, {3, 0, 0}},
        {TweenAnimationKind::LocalMove, [](const Transform& t) { return t.LocalPosition(); }, {3, 0, 0}},
        {TweenAnimationKind::Scale, [](const Transform& t) { return t.LocalScale(); }, {3, 0, 0}},
        {TweenAnimationKind::Rotate, [](const Transform& t) { return t.AnglesDeg(); }, {0, 90, 0}},
        {TweenAnimationKind::LocalRotate,
         [](const Transform& t) { return t.LocalAnglesDeg(); },
         {0, 90, 0}},
    };
    // The parent's offset separates world from local positions: a child at world x = 3 has local x
    // = -2, so mixing up Move and LocalMove would fail.
    SceneObject& parent = Make("Parent", {5, 0, 0});
    for (const Case& c : cases) {
        SceneObject& o = Make("Animated");
        o.GetTransform().SetParent(&parent.GetTransform(), false);
        auto& animation = o.Add<TweenAnimation>();
        animation.kind = c.kind;
        animation.endValue = c.expected;
        animation.duration = 0.25f;
        RunSeconds(0.25f);
        // Adds the kind's number to a failure message, since all rows share the same assertion
        // line.
        SCOPED_TRACE(int(c.kind));
        ExpectNear(c.read(o.GetTransform()), c.expected);
    }
}

TEST_F(TweenAnimations, ItAnimatesItsTargetOrElseItsOwnObject) {
    SceneObject& holder = Make("Holder");
    SceneObject& button = Make("Button");
    auto& press = holder.Add<TweenAnimation>();
    press.target = &button;
    press.kind = TweenAnimationKind::LocalMove;
    press.endValue = {0, -0.1f, 0};
    press.duration = 0.1f;
    RunSeconds(0.1f);
    ExpectNear(button.GetTransform().LocalPosition(), {0, -0.1f, 0});
    // The holder must stay put, which shows that the target replaces the component's own object
    // instead of being animated along with it.
    ExpectNear(holder.GetTransform().LocalPosition(), {0, 0, 0});
}

TEST_F(TweenAnimations, APressAnimationRunsTheCompletionCallbackThatCodeSetLast) {
    SceneObject& button = Make("Button");
    auto& press = button.Add<TweenAnimation>();
    press.autoPlay = false;
    press.keepWhenDone = true;
    press.kind = TweenAnimationKind::LocalMove;
    press.endValue = {0, -0.1f, 0};
    press.duration = 0.2f;
    int first = 0, second = 0;
    press.onComplete = [&] { ++first; };
    // Runs well past the 0.2 s duration, so an animation that started by itself would already show
    // its offset.
    RunSeconds(0.5f);
    ExpectNear(button.GetTransform().LocalPosition(), {0, 0, 0});  // waits to be played

    press.onComplete = [&] { ++second; };  // replaced before playing
    press.Play();
    RunSeconds(0.2f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenAnimations, RestartPlaysAnAttentionPunchFromItsBeginning) {
    SceneObject& label = Make("Label");
    auto& attention = label.Add<TweenAnimation>();
    attention.kind = TweenAnimationKind::KickScale;
    // For a kick this is the strength of the punch, not a final scale: the label ends at 1 again.
    attention.endValue = glm::vec3(0.3f);
    attention.duration = 0.5f;
    attention.autoPlay = false;
    int completions = 0;
    attention.onComplete = [&] { ++completions; };

    attention.Restart();
    RunSeconds(0.25f);
    attention.Restart();  // a second change while the first punch runs
    // No frame has run since the Restart, so the scale must be put back within the call itself.
    EXPECT_NEAR(label.GetTransform().LocalScale().x, 1.0f, 1e-6f);
    RunSeconds(0.5f);
    // Only the second run reached its end; the first was cut off at 0.25 s of 0.5 s and must not
    // count.
    EXPECT_EQ(completions, 1);
    ExpectNear(label.GetTransform().LocalScale(), glm::vec3(1.0f));

    attention.Restart();  // after a run that was not kept it is built again
    RunSeconds(0.5f);
    EXPECT_EQ(completions, 2);
}

// A minimal fade target that is also a component, so it can sit on the panel beside the animation.
class Group : public Component, public FadeTarget {
public:
    float alpha = 1.0f;
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

TEST_F(TweenAnimations, AFadeChangesTheTargetsInterfaceGroup) {
    SceneObject& panel = Make("Panel");
    Group& group = panel.Add<Group>();
    auto& fade = panel.Add<TweenAnimation>();
    fade.kind = TweenAnimationKind::Fade;
    // A fade takes its final alpha from x alone.
    fade.endValue = {0.25f, 0, 0};
    fade.duration = 0.5f;
    fade.delay = 0.25f;
    RunSeconds(0.25f);
    // The delay has just run out here, so alpha is still at its start; the next 0.5 s covers the
    // whole duration.
    EXPECT_NEAR(group.alpha, 1.0f, 1e-4f);
    RunSeconds(0.5f);
    EXPECT_EQ(group.alpha, 0.25f);
}

TEST_F(TweenAnimations, AFadeWithoutAGroupIsReported) {
    SceneObject& panel = Make("Panel");
    auto& fade = panel.Add<TweenAnimation>();
    fade.kind = TweenAnimationKind::Fade;
    RunFrames(1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "TweenAnimation on 'Panel': 'Panel' has no interface group to fade"));
    EXPECT_FALSE(fade.GetTween().IsActive());
}

TEST_F(TweenAnimations, DestroyingTheComponentKillsItsTween) {
    SceneObject& o = Make("O");
    auto& move = o.Add<TweenAnimation>();
    move.endValue = {10, 0, 0};
    bool done = false;
    move.onComplete = [&] { done = true; };
    RunSeconds(0.25f);
    // The handle is copied out first, because the component must not be read once it is destroyed.
    Tween tween = move.GetTween();
    Destroy(move);
    RunSeconds(1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(done);
    EXPECT_LT(o.GetTransform().Position().x, 10.0f);
}

}  // namespace
}  // namespace engine::test
