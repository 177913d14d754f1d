/*
 * Checks coroutine routines that components start: when each kind of wait resumes, and what ends a
 * routine early. A test writes the routine as a lambda, starts it on a component, steps the
 * headless runner by whole frames and then reads what the routine left in captured locals. The
 * engine's routine count and the returned handle show whether it has ended. Nothing runs between
 * calls to RunFrames, so the number of frames stepped decides each result.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Frames of 0.1 s make a 0.5 s wait five frames and a 0.2 s wait two. The members below are
    // built from one another in declaration order (runner, scene, object, host), so that order has
    // to stay.
    HeadlessRunner runner{0.1f};
    Scene& scene = runner.GetEngine().scenes.CreateScene("S");
    SceneObject& object = scene.CreateObject("Host");
    Host& host = object.Add<Host>();
    std::vector<std::string> steps;
    Clock& clock = runner.GetClock();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    // The coroutine reaches its captures through the lambda object, not through a copy in its own
    // frame. The lambda therefore has to be a named local that outlives the routine; a temporary
    // would leave the captures dangling after the first wait.
    auto routine = [&]() -> Routine {
        steps.push_back("a");
        co_await NextFrame();
        steps.push_back("b");
    };
    RoutineHandle h = host.StartRoutine(routine());
    EXPECT_EQ(steps, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(runner.GetEngine().routines.IsRunning(h));
    runner.RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(runner.GetEngine().routines.IsRunning(h)) << "the handle reads as ended";
}

TEST_F(RoutineTest, ResumesAfterScaledWait) {
    double resumedAt = -1;
    auto routine = [&]() -> Routine {
        co_await Seconds(0.5f);
        resumedAt = clock.time;
    };
    host.StartRoutine(routine());
    // Four frames reach only 0.4 s, so the -1 marker must still be there; the fifth frame reaches
    // 0.5 s.
    runner.RunFrames(4);
    EXPECT_LT(resumedAt, 0);
    runner.RunFrames(1);
    EXPECT_NEAR(resumedAt, 0.5, 1e-6);
}

TEST(Routine, AWaitOfWholeFramesEndsOnItsFrameDespiteFloatFrameTimes) {
    HeadlessRunner runner(0.02f);  // 0.02 has no exact float: twenty of them fall short of 0.4
    Scene& scene = runner.GetEngine().scenes.CreateScene("S");
    Host& host = scene.CreateObject("H").Add<Host>();
    uint64_t resumedIn = 0;
    auto routine = [&]() -> Routine {
        co_await Seconds(0.4f);
        resumedIn = runner.GetClock().frameCount;
    };
    host.StartRoutine(routine());
    // Runs past frame 20 on purpose: a wait that ends one frame late then shows up as 21 instead
    // of as a routine that has not resumed.
    runner.RunFrames(25);
    EXPECT_EQ(resumedIn, 20u);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroAndRealWaitsGoOn) {
    bool scaledDone = false, realDone = false;
    int frames = 0;
    auto scaled = [&]() -> Routine {
        co_await Seconds(0.2f);
        scaledDone = true;
    };
    auto real = [&]() -> Routine {
        co_await RealSeconds(0.2f);
        realDone = true;
    };
    auto everyFrame = [&]() -> Routine {
        while (true) {
            co_await NextFrame();
            ++frames;
        }
    };
    // Set before the routines start, so the scaled wait gathers no time at all in the first five
    // frames.
    clock.timeScale = 0.0f;
    host.StartRoutine(scaled());
    host.StartRoutine(real());
    host.StartRoutine(everyFrame());
    runner.RunFrames(5);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(frames, 5) << "next-frame waits ignore the time scale";
    clock.timeScale = 1.0f;
    // At 0.1 s a frame, these two supply the whole 0.2 s that the scaled wait still needs.
    runner.RunFrames(2);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, UntilAndWhileCheckTheirConditionEachFrame) {
    bool flag = false;
    std::vector<std::string> order;
    auto until = [&]() -> Routine {
        co_await Until([&] { return flag; });
        order.push_back("until");
    };
    auto whileWait = [&]() -> Routine {
        co_await While([&] { return !flag; });
        order.push_back("while");
    };
    host.StartRoutine(until());
    host.StartRoutine(whileWait());
    runner.RunFrames(3);
    EXPECT_TRUE(order.empty());
    // Changed between frames, so both routines see it in the next one and resume in the order they
    // were started.
    flag = true;
    runner.RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"until", "while"}));

    auto ready = [&]() -> Routine {
        co_await Until([] { return true; });
        order.push_back("at once");
    };
    // No frame is run after this call: the condition is tested at the co_await, and the routine
    // reaches its end inside StartRoutine.
    host.StartRoutine(ready());
    EXPECT_EQ(order.back(), "at once") << "a condition already true does not wait";
}

TEST_F(RoutineTest, AwaitsAnotherRoutineAsPartOfItself) {
    auto inner = [&]() -> Routine {
        steps.push_back("inner start");
        co_await Seconds(0.2f);
        steps.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        steps.push_back("outer start");
        co_await inner();
        steps.push_back("outer end");
    };
    host.StartRoutine(outer());
    // Both start lines are there before any frame, because awaiting the inner routine runs it at
    // once up to its own first wait.
    EXPECT_EQ(steps.size(), 2u);
    // Two frames end the 0.2 s wait, and the outer routine continues in the same frame in which
    // the inner one ends.
    runner.RunFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopEndsItAndItsNestedRoutine) {
    // Its destructor runs when the coroutine frame holding it is destroyed. That tells a routine
    // that was really torn down from one that is merely no longer resumed.
    struct Guard {
        std::vector<std::string>* steps;
        ~Guard() { steps->push_back("cleaned"); }
    };
    auto inner = [&]() -> Routine {
        Guard g{&steps};
        co_await Seconds(10.0f);
        steps.push_back("never");
    };
    auto outer = [&]() -> Routine { co_await inner(); };
    RoutineHandle h = host.StartRoutine(outer());
    runner.RunFrames(1);
    host.StopRoutine(h);
    // The handle tests false straight after the stop, without another frame; the count below is
    // read after further frames.
    EXPECT_FALSE(h);
    EXPECT_EQ(steps, (std::vector<std::string>{"cleaned"}));
    runner.RunFrames(2);
    EXPECT_EQ(runner.GetEngine().routines.Count(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    // Declared outside and captured by reference, since the handle exists only once StartRoutine
    // has returned. The first pass (i = 0) runs inside that call, when this is still empty, so the
    // stop waits for i = 1.
    RoutineHandle self;
    auto routine = [&]() -> Routine {
        for (int i = 0;; ++i) {
            steps.push_back(std::to_string(i));
            if (i == 1) host.StopRoutine(self);
            // After the stop the body still runs on to this wait and is not resumed from it, so
            // "2" is not recorded.
            co_await NextFrame();
        }
    };
    self = host.StartRoutine(routine());
    runner.RunFrames(5);
    EXPECT_EQ(steps, (std::vector<std::string>{"0", "1"}));
}

TEST_F(RoutineTest, EndWithTheirObjectsDeactivationAndDestruction) {
    int ticks = 0;
    auto routine = [&]() -> Routine {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    };
    host.StartRoutine(routine());
    runner.RunFrames(2);
    object.Activate(false);
    runner.RunFrames(2);
    EXPECT_EQ(ticks, 2);
    object.Activate(true);
    runner.RunFrames(2);
    EXPECT_EQ(ticks, 2) << "a stopped routine does not come back";

    host.StartRoutine(routine());
    // Destruction does not take effect at once: the routine gets one more frame, which takes ticks
    // from 2 to 3, and the other two frames add nothing.
    Destroy(object);
    runner.RunFrames(3);
    EXPECT_EQ(ticks, 3) << "ran in the frame of the destruction only";
    EXPECT_EQ(runner.GetEngine().routines.Count(), 0u);
}

TEST_F(RoutineTest, StoppingAllOfAnOwnerEndsEachOfItsRoutinesAndNoOneElses) {
    Host& other = scene.CreateObject("Other").Add<Host>();
    int mine = 0, theirs = 0;
    // Captures nothing and takes its counter by reference, so one lambda serves both owners. The
    // coroutine keeps only the reference, so the counters must outlive the routines.
    auto counting = [](int& ticks) -> Routine {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    };
    for (int i = 0; i < 3; ++i) host.StartRoutine(counting(mine));
    other.StartRoutine(counting(theirs));
    // Started after the other owner's routine, so this owner's four are not consecutive in start
    // order and stopping them has to leave out the one in between.
    host.StartRoutine(counting(mine));
    runner.RunFrames(1);
    EXPECT_EQ(mine, 4);
    host.StopAllRoutines();
    runner.RunFrames(2);
    EXPECT_EQ(mine, 4);
    // One frame before the stop and two after it.
    EXPECT_EQ(theirs, 3);
    EXPECT_EQ(runner.GetEngine().routines.Count(), 1u);
    host.StartRoutine(counting(mine));  // the owner can start again after
    runner.RunFrames(1);
    EXPECT_EQ(mine, 5);
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItsRoutines) {
    int ticks = 0;
    auto routine = [&]() -> Routine {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    };
    host.StartRoutine(routine());
    // Contrast with deactivating the object, which ends the routines for good.
    host.SetEnabled(false);
    runner.RunFrames(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, NotStartedOnAnInactiveObject) {
    LogCapture log;
    object.Activate(false);
    auto routine = [&]() -> Routine {
        steps.push_back("ran");
        // Without a co_ keyword in its body the lambda would not be a coroutine. Calling it runs
        // none of the body, which is why steps stays empty when StartRoutine refuses it.
        co_return;
    };
    EXPECT_FALSE(host.StartRoutine(routine()));
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Routine not started"));
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineWithALogLine) {
    LogCapture log;
    auto routine = [&]() -> Routine {
        // The wait moves the throw into a later frame, so the exception has to be caught while the
        // runner steps, not inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("bad step");
    };
    host.StartRoutine(routine());
    runner.RunFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad step"));
    EXPECT_EQ(runner.GetEngine().routines.Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterDrawing) {
    int frameAtEnd = -1;
    auto routine = [&]() -> Routine {
        co_await EndOfFrame();
        frameAtEnd = static_cast<int>(clock.frameCount);
    };
    // Uses up frame 1, so the routine starts between frames and its wait ends within frame 2,
    // before the clock counts another.
    runner.RunFrames(1);
    host.StartRoutine(routine());
    runner.RunFrames(1);
    EXPECT_EQ(frameAtEnd, 2);
}

}  // namespace
