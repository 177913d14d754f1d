// Sequences: placing steps on the timeline, callbacks, direction, nesting and lifetime.
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/tween/TweenTestWorld.h"

namespace engine::test {
namespace {

using Sequences = TweenWorld;

// A linear step from 0 to 1 into `value`; -1 until it first runs.
struct Step {
    float value = -1.0f;
    Tween Make(float duration) {
        return Tweens::FromTo(0.0f, 1.0f, duration, [this](float v) { value = v; }).Easing(Ease::Linear);
    }
};

TEST_F(Sequences, AppendJoinInsertAndIntervalsPlaceStepsOnTheTimeline) {
    Step a, b, c, d;
    std::vector<std::string> calls;
    Sequence seq = Tweens::NewSequence()
                       .Then(a.Make(1.0f))
                       .With(b.Make(0.5f))           // with a, from 0
                       .Then(c.Make(0.5f))         // after both: 1 to 1.5
                       .At(0.25f, d.Make(0.5f))  // 0.25 to 0.75
                       .ThenWait(0.5f)
                       .ThenCall([&] { calls.push_back("end"); });
    EXPECT_NEAR(seq.Duration(), 2.0f, 1e-6f);

    RunSeconds(0.5f);
    EXPECT_NEAR(a.value, 0.5f, 1e-4f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(c.value, -1.0f);
    EXPECT_NEAR(d.value, 0.5f, 1e-4f);

    RunSeconds(0.75f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_NEAR(c.value, 0.5f, 1e-4f);
    EXPECT_EQ(d.value, 1.0f);
    EXPECT_TRUE(calls.empty());

    RunSeconds(0.75f);
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);  // the steps go with their sequence
}

TEST_F(Sequences, ADelayOnAStepShiftsItAndOnTheSequenceHoldsItAll) {
    // Sequence delay 0.5 s; a runs 0 to 0.5 on the timeline, b 0.75 to 1.25 (its delay of 0.25 s).
    Step a, b;
    Tweens::NewSequence().Then(a.Make(0.5f)).Then(b.Make(0.5f).After(0.25f)).After(0.5f);
    RunFrames(15);
    EXPECT_EQ(a.value, -1.0f);
    RunFrames(55);  // 1.167 s: the timeline stands at 0.667
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, -1.0f);
    RunFrames(20);  // 1.5 s: the timeline stands at 1.0
    EXPECT_NEAR(b.value, 0.5f, 1e-4f);
}

TEST_F(Sequences, CallbacksRunInTimeOrderBetweenTheSteps) {
    Step a, b;
    std::vector<std::string> calls;
    Tweens::NewSequence()
        .Then(a.Make(0.5f).WhenDone([&] { calls.push_back("a done"); }))
        .ThenCall([&] { calls.push_back("between, b at " + std::to_string(int(b.value))); })
        .Then(b.Make(0.5f))
        .CallAt(0.75f, [&] { calls.push_back("three quarters"); })
        .WhenDone([&] { calls.push_back("sequence done"); });
    RunSeconds(1.0f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a done", "between, b at -1", "three quarters", "sequence done"}));
}

TEST_F(Sequences, ACallbackAtTheStartRunsEachTimeTheSequencePassesItsStart) {
    SceneObject& cam = Make("Cam");
    int switches = 0;
    Sequence seq = Tweens::NewSequence();
    seq.ThenCall([&] { ++switches; })
        .Then(Tweens::Move(cam.GetTransform(), {0, 0, 4}, 0.5f))
        .With(Tweens::Rotate(cam.GetTransform(), glm::vec3(0, 90, 0), 0.5f))
        .KeepWhenDone()
        .Pause();
    RunSeconds(1.0f);
    EXPECT_EQ(switches, 0);  // paused from the start

    seq.PlayForth();
    RunFrames(1);
    EXPECT_EQ(switches, 1);
    RunSeconds(1.0f);
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_EQ(switches, 1);
    EXPECT_NEAR(cam.GetTransform().Position().z, 4.0f, 1e-5f);

    seq.PlayBack();
    RunSeconds(0.25f);
    EXPECT_EQ(switches, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(switches, 2);  // back at its start
    EXPECT_EQ(cam.GetTransform().Position().z, 0.0f);
    EXPECT_NEAR(std::abs(cam.GetTransform().Rotation().w), 1.0f, 1e-6f);
    EXPECT_FALSE(seq.IsPlaying());

    seq.PlayForth();  // a second visit plays the same sequence again
    RunSeconds(1.0f);
    EXPECT_EQ(switches, 3);
    EXPECT_NEAR(cam.GetTransform().Position().z, 4.0f, 1e-5f);
}

TEST_F(Sequences, AHalfPlayedSequencePlaysBackFromWhereItStands) {
    Step a, b;
    std::vector<std::string> calls;
    Sequence seq = Tweens::NewSequence()
                       .Then(a.Make(0.5f))
                       .ThenCall([&] { calls.push_back("middle"); })
                       .Then(b.Make(0.5f));
    RunSeconds(0.75f);
    EXPECT_NEAR(b.value, 0.5f, 1e-4f);
    seq.PlayBack();
    RunFrames(6);  // back to 0.65
    EXPECT_NEAR(b.value, 0.3f, 1e-4f);
    EXPECT_EQ(a.value, 1.0f);
    RunFrames(18);  // back to 0.35
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_NEAR(a.value, 0.7f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "middle"}));  // passed forward, then backward
    RunSeconds(0.5f);
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_TRUE(seq.IsActive());  // rewinding is not completing
}

TEST_F(Sequences, StepsTakeTheirStartValuesWhenTheSequenceReachesThem) {
    // Walk to a point, then turn to look at another from there (not from where the walk began).
    SceneObject& walker = Make("Walker");
    Transform& t = walker.GetTransform();
    Tweens::NewSequence()
        .Then(Tweens::Move(t, {10, 0, 0}, 0.5f))
        .Then(Tweens::LookAt(t, {10, 0, -10}, 0.1f, LookAxis::VerticalOnly));
    RunSeconds(1.0f);
    EXPECT_NEAR(t.Position().x, 10.0f, 1e-5f);
    const glm::vec3 forward = t.Forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f);
}

TEST_F(Sequences, PlayingBackStepsOnOneTargetLeavesTheEarlierStepsValue) {
    // Two turns of one object; going back into the first must not end on the second's start.
    SceneObject& o = Make("O");
    Transform& t = o.GetTransform();
    Sequence seq = Tweens::NewSequence()
                       .Then(Tweens::Rotate(t, glm::vec3(0, 90, 0), 0.5f).Easing(Ease::Linear))
                       .Then(Tweens::Rotate(t, glm::vec3(0, 180, 0), 0.5f).Easing(Ease::Linear))
                       .KeepWhenDone();
    RunSeconds(1.0f);
    seq.PlayBack();
    tweens.Advance(0.6f, 0.6f);  // one long step back over the boundary, to 0.4
    EXPECT_NEAR(t.AnglesDeg().y, 72.0f, 1e-2f);
}

TEST_F(Sequences, AFinishedStepLeavesItsTargetToOthers) {
    SceneObject& o = Make("O");
    Tweens::NewSequence().Then(Tweens::Move(o.GetTransform(), {5, 0, 0}, 0.5f)).ThenWait(1.0f);
    RunSeconds(0.5f);
    o.GetTransform().SetPosition({100, 0, 0});  // moved by other code while the sequence waits
    RunSeconds(0.5f);
    EXPECT_EQ(o.GetTransform().Position().x, 100.0f);
}

TEST_F(Sequences, NestedSequencesRunOnTheirParentsTimeline) {
    // An icon flies for 1.2 s and shrinks to nothing over its last 0.5 s, then goes.
    SceneObject& icon = Make("Icon");
    Transform& t = icon.GetTransform();
    bool gone = false;
    Tweens::NewSequence()
        .Then(Tweens::Move(t, {12, 0, 0}, 1.2f).Easing(Ease::Linear))
        .With(Tweens::NewSequence().ThenWait(0.7f).Then(
            Tweens::Scale(t, 0.0f, 0.5f).Easing(Ease::Linear)))
        .ThenCall([&] { gone = true; });
    RunSeconds(0.7f);
    EXPECT_NEAR(t.Position().x, 7.0f, 1e-3f);
    EXPECT_NEAR(t.LocalScale().x, 1.0f, 1e-3f);
    RunSeconds(0.25f);
    EXPECT_NEAR(t.LocalScale().x, 0.5f, 1e-3f);
    EXPECT_FALSE(gone);
    RunSeconds(0.25f);
    EXPECT_EQ(t.LocalScale().x, 0.0f);
    EXPECT_TRUE(gone);
}

TEST_F(Sequences, ASequenceEasingShapesTheWholeTimeline) {
    // Wait 0.7 s, then turn the lid over 0.25 s; the whole run eases in (slow start, fast end).
    SceneObject& lid = Make("Lid");
    Transform& t = lid.GetTransform();
    Tweens::NewSequence()
        .ThenWait(0.7f)
        .Then(Tweens::LocalRotate(t, glm::vec3(-115, 0, 0), 0.25f))
        .Easing(Ease::InQuad);
    // Eased, the turn starts at 0.95 * sqrt(0.7 / 0.95) = 0.8155 s instead of 0.7 s.
    RunSeconds(0.8f);
    EXPECT_NEAR(std::abs(t.LocalRotation().w), 1.0f, 1e-6f);
    RunSeconds(0.15f);
    const glm::quat open = Transform::FromEuler({-115, 0, 0});
    EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), open)), 1.0f, 1e-5f);
}

TEST_F(Sequences, RestartRewindsQuietlyAndPassesTheStartAgain) {
    Step a;
    int starts = 0;
    Sequence seq = Tweens::NewSequence().ThenCall([&] { ++starts; }).Then(a.Make(1.0f));
    RunSeconds(0.5f);
    seq.Restart();
    EXPECT_EQ(a.value, 0.0f);  // back at its start values at once
    EXPECT_EQ(starts, 1);      // the rewind itself calls nothing back
    RunFrames(1);
    EXPECT_EQ(starts, 2);
    RunSeconds(1.0f);
    EXPECT_EQ(a.value, 1.0f);
}

TEST_F(Sequences, KillingASequenceFromItsOwnCallbackStopsItThere) {
    Step a, b;
    Sequence seq;
    bool ended = false;
    seq = Tweens::NewSequence()
              .Then(a.Make(0.5f))
              .ThenCall([&] { seq.Kill(); })
              .Then(b.Make(0.5f))
              .ThenCall([&] { ended = true; });
    RunSeconds(2.0f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, -1.0f);
    EXPECT_FALSE(ended);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Sequences, KillWithoutCompletingRaisesNoEndCallbacks) {
    // A door destroyed mid-opening: its "opened" callback never runs.
    SceneObject& left = Make("Left");
    int opened = 0, completed = 0;
    Sequence seq = Tweens::NewSequence()
                       .Then(Tweens::LocalRotate(left.GetTransform(), glm::vec3(0, 30, 0), 0.24f))
                       .ThenCall([&] { ++opened; })
                       .WhenDone([&] { ++completed; });
    RunSeconds(0.1f);
    seq.Kill();
    RunSeconds(1.0f);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(completed, 0);

    Sequence other = Tweens::NewSequence().ThenWait(1.0f).ThenCall([&] { ++opened; });
    other.Kill(true);  // completing runs what lies on the way
    EXPECT_EQ(opened, 1);
}

TEST_F(Sequences, KillingEverythingFromACallbackOfAJumpIsSafe) {
    // Completing runs callbacks outside the frame's step; one of them ends every tween.
    std::vector<int> calls;
    Step a;
    Sequence seq = Tweens::NewSequence()
                       .ThenCall([&] { calls.push_back(1); })
                       .ThenCall([&] {
                           calls.push_back(2);
                           tweens.KillAll();
                       })
                       .Then(a.Make(0.5f))
                       .ThenCall([&] { calls.push_back(3); });
    seq.Complete();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(seq.IsActive());
    RunFrames(2);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Sequences, LoopingSequencesPassTheirStartOnEveryLoop) {
    Step a;
    int starts = 0, ends = 0;
    Tweens::NewSequence()
        .ThenCall([&] { ++starts; })
        .Then(a.Make(0.5f))
        .ThenCall([&] { ++ends; })
        .Repeat(3, LoopType::Restart);
    RunSeconds(1.25f);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(a.value, 0.5f, 1e-3f);

    Step b;
    int bStarts = 0;
    Tweens::NewSequence()
        .ThenCall([&] { ++bStarts; })
        .Then(b.Make(0.5f))
        .Repeat(2, LoopType::BackAndForth);
    RunSeconds(0.75f);
    EXPECT_NEAR(b.value, 0.5f, 1e-3f);  // on its way back
    RunSeconds(0.5f);
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_EQ(bStarts, 2);  // left its start, came back to it
}

TEST_F(Sequences, AnEmptyCallbackSequenceRunsItsCallbackOnceAtItsFirstStep) {
    int calls = 0;
    Tweens::NewSequence().ThenCall([&] { ++calls; });
    RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Sequences, MisuseIsRefusedWithAnError) {
    Step a, b, c;
    Tween started = a.Make(1.0f);
    RunFrames(1);
    Sequence seq = Tweens::NewSequence().Then(started);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a tween that has started cannot be added to a sequence"));

    Tween step = b.Make(1.0f);
    seq.Then(step);
    Tweens::NewSequence().Then(step);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "a tween that is already in a sequence cannot be added to another"));
    seq.Then(seq);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a sequence cannot contain itself"));

    step.Pause();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Pause refused: the tween is played by its sequence"));

    RunFrames(1);
    seq.Then(c.Make(1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a sequence cannot be changed once it has started"));
    EXPECT_NEAR(seq.Duration(), 1.0f, 1e-6f);

    RunSeconds(1.0f);
    EXPECT_EQ(b.value, 1.0f);  // the refusals changed nothing that ran
}

TEST_F(Sequences, KillingAStepDropsItFromItsSequence) {
    Step a, b;
    Tween first = a.Make(0.5f);
    Tweens::NewSequence().Then(first).Then(b.Make(0.5f));
    RunSeconds(0.25f);
    first.Kill();
    RunSeconds(1.0f);
    EXPECT_NEAR(a.value, 0.5f, 1e-3f);
    EXPECT_EQ(b.value, 1.0f);
}

}  // namespace
}  // namespace engine::test
