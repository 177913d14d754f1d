/*
 * Steps a countdown mission frame by frame and checks the text it shows, the moment it completes
 * and what it does while time stands still. The fixture builds a mission with a chosen length.
 * Most tests then start it, run frames, and compare Shown() with the full label markup and
 * completions with the expected count. The number format is also tested alone through the static
 * FormatTime. Both time factors are put back to 1 after a test, since World::TimeScale is shared
 * by all of them.
 */
#include "Scripts/Missions/TimerMission.h"

#include <clocale>
#include <limits>
#include <locale>
#include <string>

#include "Scripts/World.h"
#include "engine/core/Engine.h"
#include "engine/ui/PaintKey.h"
#include "tests/Scripts/Missions/MissionTestScene.h"

namespace {

using Missions::TimerMission;

// Only the number changes between calls, so each comparison with this text also pins the markup
// and the line breaks around it.
std::string TimerLabel(const std::string& number) {
    return "stay alive<color=white>\n" + number + "\n</color><size=28>sec";
}

class TimerMissionTest : public mission_testing::MissionScene {
protected:
    TimerMissionTest() { World::TimeScale = 1.0f; }
    // Runs after a failed assertion too, so a test that stopped time cannot hand a factor of 0 to
    // the next one.
    ~TimerMissionTest() override {
        World::TimeScale = 1.0f;
        runner.GetClock().timeScale = 1.0f;
    }

    // The mission comes back with its length set but not started; a test that needs the countdown
    // calls StartMission itself.
    TimerMission& Timer(float seconds) {
        return MakeMission<TimerMission>([seconds](TimerMission& m) { m.seconds = seconds; });
    }
    // Whole frames (of Frame seconds) covering `seconds`.
    static int Frames(float seconds) { return static_cast<int>(seconds / Frame + 0.5f); }
};

// StartMission is not called here, so the label must hold the full time before any countdown runs.
TEST_F(TimerMissionTest, ShowsItsTimeWithOneDecimalFromTheRoomsLoad) {
    Timer(12.34f);
    EXPECT_EQ(Shown(), TimerLabel("12.3"));
}

struct FormatCase {
    float value;
    const char* shown;
};

class TimeFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TimeFormat, HasOneDecimalAndNeverShowsBelowZero) {
    EXPECT_EQ(TimerMission::FormatTime(GetParam().value), GetParam().shown);
}

// The edges are in the rounding and the sign: 9.96 rounds up and gains a digit, 0.04 rounds down
// to nothing, and -0.01 must not come out as "-0.0", which plain one-decimal printing would give.
INSTANTIATE_TEST_SUITE_P(Table, TimeFormat,
                         ::testing::Values(FormatCase{12.34f, "12.3"}, FormatCase{15.0f, "15.0"},
                                           FormatCase{9.96f, "10.0"}, FormatCase{0.04f, "0.0"},
                                           FormatCase{0.0f, "0.0"}, FormatCase{-0.01f, "0.0"},
                                           FormatCase{-3.0f, "0.0"}));

// Content can ask for any time at all: even the largest float prints whole, with its one decimal.
TEST(TimerMissionFormat, PrintsTheLargestTimeWhole) {
    const std::string shown = TimerMission::FormatTime(std::numeric_limits<float>::max());
    // The largest float has 39 digits before the point; with the point and one decimal that makes
    // 41 characters. A short fixed buffer or an exponent form would give another length.
    EXPECT_EQ(shown.size(), 41u) << shown;
    EXPECT_TRUE(shown.starts_with("34028234")) << shown;
    EXPECT_TRUE(shown.ends_with(".0")) << shown;
}

// A decimal comma wherever the language asks for one would make the same replay show "12,3" on one
// phone and "12.3" on another.
TEST(TimerMissionFormat, UsesAPointWhateverTheLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet, so the new needs no delete. The call returns the
    // old global locale, which is kept for putting back.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // A null name only asks for the current setting. The answer is copied because a later
    // setlocale call may overwrite the text it points to.
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    // The C functions and the C++ streams read separate locale settings, so both get a comma.
    // Where this name is not installed the call changes nothing and only the C++ half is tested.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the machine has it
    const std::string shown = TimerMission::FormatTime(12.34f);
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(shown, "12.3");
}

TEST_F(TimerMissionTest, OfZeroSecondsCompletesInsideItsStartShowingZero) {
    TimerMission& timer = Timer(0.0f);
    timer.StartMission();
    // No frame has run yet, so the completion came from within StartMission itself.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Shown(), TimerLabel("0.0"));
    EXPECT_EQ(timer.timeLeft, 0.0f);
    runner.RunFrames(3);
    EXPECT_EQ(completions, 1) << "the countdown has ended";
}

TEST_F(TimerMissionTest, CountsDownInGameTimeAndCompletesOneFrameAfterReachingZero) {
    TimerMission& timer = Timer(1.0f);
    timer.StartMission();
    EXPECT_EQ(Shown(), TimerLabel("1.0")) << "the first step runs at the start, before time has passed";
    runner.RunFrames(Frames(0.5f));
    EXPECT_EQ(Shown(), TimerLabel("0.5"));
    EXPECT_EQ(completions, 0);
    // The half second already run is counted in, so the total can be compared with a full second
    // below. The limit of two seconds in the loop turns a countdown that never ends into a failure
    // instead of a hang.
    int frames = Frames(0.5f);
    while (timer.timeLeft > 0.0f && frames < Frames(2.0f)) {
        runner.RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, Frames(1.0f), 1) << "a second of frames, give or take the sums' rounding";
    EXPECT_EQ(completions, 0) << "the time left has just reached zero";
    EXPECT_EQ(Shown(), TimerLabel("0.0"));
    // The step that brings the time to zero only shows it; the mission completes in the step after
    // that.
    runner.RunFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Shown(), TimerLabel("0.0"));
    runner.RunFrames(Frames(1.0f));
    EXPECT_EQ(completions, 1);
}

// A frame that leaves the tenths shown as they were leaves the label as it was: no new text to lay
// out and paint.
TEST_F(TimerMissionTest, SetsTheLabelOnlyWhenTheTenthsShownChange) {
    TimerMission& timer = Timer(1.0f);
    timer.StartMission();
    // The first WriteKey records what the label would paint. After BeginCheck the next WriteKey is
    // compared with that record, and Matches gives the result.
    engine::PaintKey key;
    label.WriteKey(key);
    // One frame takes a little off 1.0, but the rest still rounds to "1.0".
    runner.RunFrames(1);
    ASSERT_EQ(Shown(), TimerLabel("1.0"));
    key.BeginCheck();
    label.WriteKey(key);
    EXPECT_TRUE(key.Matches()) << "the same text was set again";
    runner.RunFrames(Frames(0.1f));
    ASSERT_EQ(Shown(), TimerLabel("0.9"));
    key.BeginCheck();
    label.WriteKey(key);
    EXPECT_FALSE(key.Matches()) << "the new tenth was not handed to the label";
}

struct Freeze {
    const char* name;
    bool worldFactor;  // the avatar's death; otherwise the engine's pause (the settings window)
};

// Runs the same test for both ways of stopping time. Set changes one factor and leaves the other
// at 1, so each case shows that its own factor is enough to hold the countdown.
class Frozen : public TimerMissionTest, public ::testing::WithParamInterface<Freeze> {
protected:
    void Set(float scale) {
        if (GetParam().worldFactor)
            World::TimeScale = scale;
        else
            runner.GetClock().timeScale = scale;
    }
};

TEST_P(Frozen, StandsStillAndGoesOnWhenTimeRunsAgain) {
    TimerMission& timer = Timer(2.0f);
    timer.StartMission();
    runner.RunFrames(Frames(1.0f));
    const std::string before = Shown();
    EXPECT_EQ(before, TimerLabel("1.0"));
    Set(0.0f);
    // Five seconds is far more than the one second left, so a countdown that ignored the factor
    // would have completed here.
    runner.RunFrames(Frames(5.0f));
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(completions, 0);
    Set(1.0f);
    runner.RunFrames(Frames(0.5f));
    EXPECT_EQ(Shown(), TimerLabel("0.5"));
    runner.RunFrames(Frames(0.5f) + 2);  // the sums of frame times may leave a hair of time over
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Frozen,
                         ::testing::Values(Freeze{"WhileTheAvatarIsDead", true},
                                           Freeze{"WhileTheGameIsPaused", false}),
                         [](const ::testing::TestParamInfo<Freeze>& info) {
                             // This becomes part of the test's name, so a case name may hold only
                             // letters, digits and underscores and must be unique in the table.
                             return std::string(info.param.name);
                         });

TEST_F(TimerMissionTest, AStartWhileRunningBeginsAgainFromTheFullTime) {
    TimerMission& timer = Timer(1.0f);
    timer.StartMission();
    runner.RunFrames(Frames(0.8f));
    timer.StartMission();
    EXPECT_EQ(runner.GetEngine().routines.Count(), 1u) << "the first countdown was stopped";
    // By now 1.6 s have passed since the first start. Had the first countdown gone on, it would
    // have completed at 1.0 s, while the second still has 0.2 s left.
    runner.RunFrames(Frames(0.8f));
    EXPECT_EQ(completions, 0);
    // The extra frame is for the completion, which follows the one that reaches zero.
    runner.RunFrames(Frames(0.2f) + 1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
