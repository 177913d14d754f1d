// Timing, controls and lifetime of single tweens and delayed calls.
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestWorld.h"

namespace engine::test {
namespace {

using Tweening = TweenWorld;

// A float tween from 0 to 10 over a second, linear, into `value`.
struct Counter {
    float value = 0.0f;
    Tween Start(float duration = 1.0f) {
        return Tweens::FromTo(0.0f, 10.0f, duration, [this](float v) { value = v; }).Easing(Ease::Linear);
    }
};

TEST_F(Tweening, AOneSecondTweenIsHalfWayAtHalfASecondAndDoneAtOne) {
    Counter c;
    int completions = 0;
    Tween t = c.Start().WhenDone([&] { ++completions; });
    RunSeconds(0.5f);
    EXPECT_NEAR(c.value, 5.0f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completions, 0);

    RunSeconds(0.5f);
    EXPECT_EQ(c.value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());  // killed when done

    RunSeconds(0.5f);  // past its end nothing more happens
    EXPECT_EQ(c.value, 10.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, TheLastFrameBeforeTheEndIsNotYetComplete) {
    Counter c;
    bool done = false;
    c.Start().WhenDone([&] { done = true; });
    RunFrames(59);
    EXPECT_FALSE(done);
    EXPECT_LT(c.value, 10.0f);
    RunFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(Tweening, DelayComesBeforeTheDurationAndStartValuesAreReadAfterIt) {
    float value = 2.0f;
    Tween t = Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 12.0f, 1.0f)
                  .Easing(Ease::Linear)
                  .After(0.5f);
    RunSeconds(0.25f);
    value = 4.0f;  // changed while the tween waits: the tween starts from here
    RunSeconds(0.25f);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    RunSeconds(0.5f);
    EXPECT_NEAR(value, 8.0f, 1e-4f);
    RunSeconds(0.5f);
    EXPECT_EQ(value, 12.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, UpdateRunsOnEveryChangeAndCompleteAfterTheLastUpdate) {
    Counter c;
    std::vector<std::string> calls;
    c.Start(0.05f)
        .EachStep([&] { calls.push_back("update " + std::to_string(int(c.value + 0.5f))); })
        .WhenDone([&] { calls.push_back("complete"); });
    RunFrames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"update 3", "update 7", "update 10", "complete"}));
}

TEST_F(Tweening, LoopsRestartOrRunBackAndForth) {
    struct Case {
        LoopType type;
        float at;  // seconds played
        float expected;
    };
    const Case cases[] = {
        {LoopType::Restart, 0.25f, 2.5f},      {LoopType::Restart, 1.25f, 2.5f},
        {LoopType::Restart, 3.0f, 10.0f},      {LoopType::BackAndForth, 1.25f, 7.5f},
        {LoopType::BackAndForth, 2.25f, 2.5f}, {LoopType::BackAndForth, 3.0f, 10.0f},
    };
    for (const Case& c : cases) {
        Counter counter;
        int completions = 0;
        counter.Start().Repeat(3, c.type).WhenDone([&] { ++completions; });
        RunSeconds(c.at);
        EXPECT_NEAR(counter.value, c.expected, 1e-3f) << "loop type " << int(c.type) << " at " << c.at;
        EXPECT_EQ(completions, c.at >= 3.0f ? 1 : 0);
        tweens.KillAll();
    }
}

TEST_F(Tweening, EndlessLoopsNeverComplete) {
    Counter c;
    bool done = false;
    Tween t = c.Start(0.5f).Repeat(-1, LoopType::BackAndForth).WhenDone([&] { done = true; });
    RunSeconds(10.25f);
    EXPECT_NEAR(c.value, 5.0f, 1e-3f);
    EXPECT_FALSE(done);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(Tweening, PauseHoldsAndPlayGoesOn) {
    Counter c;
    Tween t = c.Start();
    RunSeconds(0.25f);
    t.Pause();
    RunSeconds(0.5f);
    EXPECT_NEAR(c.value, 2.5f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    RunSeconds(0.25f);
    EXPECT_NEAR(c.value, 5.0f, 1e-4f);
}

TEST_F(Tweening, RestartGoesBackToTheStartValuesAtOnceAndWaitsItsDelayAgain) {
    float value = 1.0f;
    Tween t = Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 3.0f, 1.0f)
                  .Easing(Ease::Linear)
                  .After(0.5f);
    RunSeconds(1.0f);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    t.Restart();
    EXPECT_EQ(value, 1.0f);  // the start read when it first started, not the value now
    RunSeconds(0.5f);
    EXPECT_NEAR(value, 1.0f, 1e-4f);
    RunSeconds(0.5f);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
}

TEST_F(Tweening, KeptWhenDoneItStaysForReplay) {
    Counter c;
    int completions = 0;
    Tween t = c.Start().KeepWhenDone().WhenDone([&] { ++completions; });
    RunSeconds(1.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());

    t.PlayBack();
    RunSeconds(0.75f);
    EXPECT_NEAR(c.value, 2.5f, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(c.value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());  // rests at its start

    t.Restart();
    RunSeconds(1.0f);
    EXPECT_EQ(c.value, 10.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweening, KillWithOrWithoutCompleting) {
    Counter kept, completed;
    int keptDone = 0, completedDone = 0;
    Tween a = kept.Start().WhenDone([&] { ++keptDone; });
    Tween b = completed.Start().WhenDone([&] { ++completedDone; });
    RunSeconds(0.5f);
    a.Kill();
    b.Kill(true);
    EXPECT_NEAR(kept.value, 5.0f, 1e-4f);
    EXPECT_EQ(completed.value, 10.0f);
    EXPECT_EQ(keptDone, 0);
    EXPECT_EQ(completedDone, 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    RunSeconds(0.5f);
    EXPECT_NEAR(kept.value, 5.0f, 1e-4f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweening, ATweenKilledInsideItsOwnCallbackStopsThereAndIsFreed) {
    Counter c;
    Tween t;
    int updates = 0;
    t = c.Start().EachStep([&] {
        if (++updates == 3) t.Kill();
    });
    RunFrames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweening, CallbacksMayKillLaterTweensAndCreateNewOnesThatStartNextFrame) {
    Counter first, second, third;
    Tween later;
    Tween made;
    first.Start(Frame).WhenDone([&] {
        later.Kill();
        made = third.Start();
    });
    later = second.Start();
    RunFrames(1);
    EXPECT_EQ(first.value, 10.0f);
    EXPECT_EQ(second.value, 0.0f);  // killed before its turn in the same step
    EXPECT_EQ(third.value, 0.0f);   // made during the step: first runs in the next one
    EXPECT_TRUE(made.IsActive());
    RunFrames(6);
    EXPECT_NEAR(third.value, 1.0f, 1e-3f);
}

TEST_F(Tweening, ACallbackMayReplaceTheCallbackThatIsRunning) {
    Counter c;
    std::vector<int> calls;
    Tween t = c.Start(Frame).Repeat(3);
    t.WhenDone([&calls] { calls.push_back(1); });
    t.KeepWhenDone();
    t.EachStep([&, t]() mutable {
        calls.push_back(0);
        t.EachStep([&calls] { calls.push_back(2); });
    });
    RunFrames(3);
    EXPECT_EQ(calls, (std::vector<int>{0, 2, 2, 1}));

    // And one that clears itself is not called again.
    Counter other;
    int updates = 0;
    Tween t2 = other.Start();
    t2.EachStep([&, t2]() mutable {
        ++updates;
        t2.EachStep(nullptr);
    });
    RunFrames(3);
    EXPECT_EQ(updates, 1);
}

TEST_F(Tweening, TweensAdvanceInCreationOrder) {
    std::vector<int> order;
    auto make = [&order](int name) {
        return Tweens::FromTo(0, 1, 1, [&order, name](float) { order.push_back(name); });
    };
    Tween first = make(0);
    make(1);
    make(2);
    first.Kill();
    RunFrames(1);
    // The newest tween takes the freed slot of the oldest, and still comes after the others.
    make(3);
    order.clear();
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(Tweening, RealTimeTweensAndDelayedCallsRunWhileTheTimeScaleIsZero) {
    Counter scaled, real;
    scaled.Start();
    real.Start().SetTimeMode(TimeMode::Real);
    bool realCall = false, scaledCall = false;
    Tweens::CallLater(
        0.5f, [&] { realCall = true; }, TimeMode::Real);
    Tweens::CallLater(0.5f, [&] { scaledCall = true; });
    SetTimeScale(0.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_NEAR(real.value, 5.0f, 1e-4f);
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(scaledCall);

    SetTimeScale(2.0f);  // scaled time now runs twice as fast as real time
    RunSeconds(0.25f);
    EXPECT_TRUE(scaledCall);
    EXPECT_NEAR(scaled.value, 5.0f, 1e-4f);
    EXPECT_NEAR(real.value, 7.5f, 1e-4f);
}

// Physics-step tweens: each frame rate of the table, and from which frame the tweens start.
struct SteppedCase {
    const char* name;
    float frameTime;
    int startFrame;  // frames run before both tweens are made
};

class PhysicsStepTweens : public TweenWorld, public ::testing::WithParamInterface<SteppedCase> {};

// At a steady frame rate a tween moved in the physics steps stands where a scaled one stands at
// the end of every frame, through a pause and a resume, though the steps (0.02 s) do not match the
// frames; so switching a rail to the physics steps changes nothing that a steady player sees.
TEST_P(PhysicsStepTweens, StandWhereScaledTweensStandAtTheEndOfEveryFrame) {
    const SteppedCase& c = GetParam();
    Engine& engine = runner.GetEngine();
    for (int frame = 0; frame < c.startFrame; ++frame) engine.Frame(c.frameTime);
    SceneObject& scaled = Make("Scaled");
    SceneObject& stepped = Make("Stepped");
    auto start = [](SceneObject& o) {
        return Tweens::Move(o.GetTransform(), glm::vec3(4, 0, 0), 1.3f)
            .Easing(Ease::InOutQuad)
            .Repeat(-1, LoopType::BackAndForth)
            .KeepWhenDone();
    };
    Tween a = start(scaled);
    Tween b = start(stepped).SetTimeMode(TimeMode::PhysicsSteps);
    for (int frame = 0; frame < 400; ++frame) {
        if (frame == 150) {
            a.Pause();
            b.Pause();
        } else if (frame == 190) {
            a.Play();
            b.Play();
        }
        engine.Frame(c.frameTime);
        ASSERT_NEAR(stepped.GetTransform().Position().x, scaled.GetTransform().Position().x, 1e-5f) << "frame " << frame;
    }
    EXPECT_GT(std::abs(stepped.GetTransform().Position().x), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PhysicsStepTweens,
                         ::testing::Values(SteppedCase{"At60", 1.0f / 60.0f, 0}, SteppedCase{"At60Later", 1.0f / 60.0f, 7},
                                           SteppedCase{"At144", 1.0f / 144.0f, 3}, SteppedCase{"At30", 1.0f / 30.0f, 1},
                                           SteppedCase{"AtTheStep", 0.02f, 2}),
                         [](const ::testing::TestParamInfo<SteppedCase>& info) { return std::string(info.param.name); });

// What the physics steps see of a physics-step tween in a long frame: a place in every step, as
// far apart as one step's motion, and never the frame's whole jump.
class StepProbe : public Component {
public:
    void OnPhysicsStep() override { seen.push_back(GetTransform().Position().x); }
    std::vector<float> seen;
};

TEST_F(Tweening, APhysicsStepTweenMovesInEveryPhysicsStepOfALongFrame) {
    SceneObject& o = Make("Rail");
    StepProbe& probe = o.Add<StepProbe>();
    RunFrames(1);  // its first frame: from the next one on it sees every physics step
    probe.seen.clear();
    const Clock& clock = runner.GetClock();
    const double start = clock.physicsTime + clock.physicsLag;
    // 10 m/s: a 0.25 s frame is 2.5 m, a 0.02 s step 0.2 m.
    Tweens::Move(o.GetTransform(), glm::vec3(100, 0, 0), 10.0f).Easing(Ease::Linear).SetTimeMode(TimeMode::PhysicsSteps);
    for (int frame = 0; frame < 4; ++frame) runner.GetEngine().Frame(0.25f);
    ASSERT_EQ(probe.seen.size(), 4u * runner.GetClock().maxPhysicsStepsPerFrame);
    for (std::size_t i = 1; i < probe.seen.size(); ++i) EXPECT_NEAR(probe.seen[i] - probe.seen[i - 1], 0.2f, 1e-4f) << i;
    // The time the steps drop in a hitch (0.09 s of each 0.25 s frame here) is dropped by it too.
    EXPECT_NEAR(o.GetTransform().Position().x, 10.0f * static_cast<float>(clock.physicsTime - start), 1e-3f);
    EXPECT_LT(o.GetTransform().Position().x, 7.0f) << "not the 10 m of the frames' own time";
}

TEST_F(Tweening, APhysicsStepTweenStopsWithTheTimeScale) {
    SceneObject& o = Make("Rail");
    Tweens::Move(o.GetTransform(), glm::vec3(10, 0, 0), 1.0f).Easing(Ease::Linear).SetTimeMode(TimeMode::PhysicsSteps);
    RunSeconds(0.5f);
    const float x = o.GetTransform().Position().x;
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    SetTimeScale(0.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(o.GetTransform().Position().x, x);
    SetTimeScale(1.0f);
    RunSeconds(0.5f);
    EXPECT_NEAR(o.GetTransform().Position().x, 10.0f, 1e-3f);
}

TEST_F(Tweening, ADelayedCallFiresOnceAtItsTime) {
    int calls = 0;
    Tween call = Tweens::CallLater(0.5f, [&] { ++calls; });
    RunFrames(29);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
}

// Keeps a tween on its own transform, owned by itself.
class Glider : public Component {
public:
    Tween tween;
    void OnCreated() override { tween = Tweens::Move(GetTransform(), {10, 0, 0}, 1.0f).SetOwner(this); }
};

TEST_F(Tweening, AnOwnerDestroyedMidTweenKillsItWithoutCompleting) {
    SceneObject& object = Make("Glider");
    Glider& glider = object.Add<Glider>();
    bool completed = false;
    Tween t = glider.tween;
    t.WhenDone([&] { completed = true; });
    float value = 0.0f;
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetOwner(&glider);
    RunSeconds(0.5f);
    Destroy(glider);  // the component only; the object stays
    RunSeconds(0.5f);
    const float stoppedAt = object.GetTransform().Position().x;
    EXPECT_GT(stoppedAt, 0.0f);
    EXPECT_LT(stoppedAt, 10.0f);
    EXPECT_LT(value, 1.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweening, ATweenWhoseObjectIsDestroyedNeverTouchesItAgain) {
    SceneObject& object = Make("Box");
    bool completed = false;
    Tween t = Tweens::Scale(object.GetTransform(), 2.0f, 1.0f).WhenDone([&] { completed = true; });
    RunSeconds(0.5f);
    Destroy(object);
    RunSeconds(1.0f);  // under the sanitizers a touch of the freed transform would fail here
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(Tweening, HandlesOfDeadTweensDoNothing) {
    Counter c;
    Tween t = c.Start(Frame);
    RunFrames(1);
    ASSERT_FALSE(t.IsActive());
    t.Easing(Ease::InQuad).Play().Restart().Pause();
    t.Kill(true);
    RunFrames(2);
    EXPECT_EQ(c.value, 10.0f);
    EXPECT_EQ(t.Elapsed(), 0.0f);
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill();
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(Tweening, HandlesFromAFormerSystemNameNothingInTheNextOne) {
    Counter c;
    Tween old = c.Start();
    {
        HeadlessRunner other;
        TweenSystem second(other.GetEngine());
        EXPECT_FALSE(old.IsActive());  // the newest system is the current one
        Tween mine = Tweens::CallLater(1, [] {});
        EXPECT_TRUE(mine.IsActive());
        EXPECT_NE(mine.Id(), old.Id());
    }
    EXPECT_TRUE(old.IsActive());
}

TEST(TweenWithoutSystem, FactoriesLogAndHandOutAnInactiveHandle) {
    LogCapture log;
    Tween t = Tweens::CallLater(1, [] {});
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no tween system is running"));
}

TEST_F(Tweening, MissingSettersAreRefused) {
    EXPECT_FALSE(Tweens::FromTo(0, 1, 1, nullptr).IsActive());
    EXPECT_FALSE(Tweens::Float(
                     nullptr, [](float) {}, 1, 1)
                     .IsActive());
    EXPECT_FALSE(Tweens::CallLater(1, nullptr).IsActive());
    EXPECT_EQ(log.Count("is missing; the tween is not made"), 3);
}

TEST_F(Tweening, AZeroDurationTweenEndsInItsFirstStep) {
    Counter c;
    bool done = false;
    c.Start(0.0f).WhenDone([&] { done = true; });
    EXPECT_EQ(c.value, 0.0f);
    RunFrames(1);
    EXPECT_EQ(c.value, 10.0f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(Tweening, AThrowingCallbackIsLoggedStopsItsTweenAndTheOthersGoOn) {
    LogCapture log;
    Counter good;
    good.Start();
    int failures = 0;
    [[maybe_unused]] Tween bad = Tweens::FromTo(0.0f, 1.0f, 1.0f, [&](float) {
        ++failures;
        throw std::runtime_error("broken callback");
    });
    RunSeconds(0.5f);
    EXPECT_EQ(failures, 1) << "stopped after the first failure";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unhandled error in a tween callback: broken callback"));
    EXPECT_NEAR(good.value, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
