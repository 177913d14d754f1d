/*
 * Drives a boss that throws volleys of mini saws and checks when they appear, how long they fly
 * and what pausing, destroying the boss or losing the template changes. The fixture counts live
 * mini saws under the room, and Watch steps one frame at a time to turn changes of that count into
 * frame numbers. The timed tests compare those with FrameOf of the expected seconds, allowing one
 * frame of rounding. Intervals are written after the boss is built and before Play.
 */
#include "Scripts/Saw/BigThrowerBoss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/Scripts/Saw/BossTestScene.h"

namespace boss_testing {
namespace {

class BigThrowerBossTest : public BossScene {
protected:
    // Thrown saws are direct children of the room, not of the boss, so they are still found once
    // the boss is gone. Those already marked for destruction are left out.
    std::vector<Saw::PingPongSaw*> MiniSaws() const {
        std::vector<Saw::PingPongSaw*> live;
        const engine::Transform& t = room->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            engine::SceneObject& child = t.ChildAt(i)->Object();
            if (child.Name() == "MiniSaw" && !child.IsDestroying()) live.push_back(child.Find<Saw::PingPongSaw>());
        }
        return live;
    }
    // The frame numbers at which the number of mini saws went up, and at which it went down.
    struct Timeline {
        std::vector<int> thrown, gone;
    };
    Timeline Watch(int frames) {
        Timeline timeline;
        std::size_t last = MiniSaws().size();
        for (int frame = 1; frame <= frames; ++frame) {
            runner.RunFrames(1);
            const std::size_t now = MiniSaws().size();
            // Only the net change per frame is seen: a volley thrown in the same frame as an
            // equally large one dies would leave no entry. The cases used keep throws and deaths
            // in separate frames.
            if (now > last) timeline.thrown.push_back(frame);
            if (now < last) timeline.gone.push_back(frame);
            last = now;
        }
        return timeline;
    }
    // Rounds up to the first frame that has reached the time; the small subtraction keeps float
    // error just above a whole number from adding a frame. With the 0.02 s step, 5/3 s gives 83.33
    // and so frame 84.
    static int FrameOf(float seconds) { return static_cast<int>(std::ceil(seconds / Frame - 1e-3f)); }
};

struct VolleyCase {
    float emitInterval;
    float destroyInterval;
    int points;
};

class VolleyTiming : public BigThrowerBossTest, public ::testing::WithParamInterface<VolleyCase> {};

// The first volley a third of the interval after Play, then one per interval; each mini saw goes
// destroyInterval after its throw, with the saw-death effect.
TEST_P(VolleyTiming, FirstVolleyAfterAThirdOfTheIntervalThenEveryIntervalEachMiniSawLivingItsLifetime) {
    const VolleyCase c = GetParam();
    Saw::BigThrowerBoss& boss = Thrower({0, 0, 2}, c.points);
    boss.emitInterval = c.emitInterval;
    boss.destroyInterval = c.destroyInterval;
    boss.speed = 0.0f;
    boss.Play();
    const Timeline t = Watch(FrameOf(c.emitInterval / 3.0f + 2.0f * c.emitInterval) + 2);
    ASSERT_EQ(t.thrown.size(), 3u);
    for (int volley = 0; volley < 3; ++volley) {
        const float at = c.emitInterval / 3.0f + static_cast<float>(volley) * c.emitInterval;
        EXPECT_NEAR(t.thrown[volley], FrameOf(at), 1) << "volley " << volley;
        // Checks only deaths due before the third throw. With 5 s and 4 s, the first two volleys
        // die at 5.67 s and 10.67 s, but the third, thrown at 11.67 s, outlives the watch.
        if (at + c.destroyInterval < 2.0f * c.emitInterval + c.emitInterval / 3.0f) {
            ASSERT_GT(t.gone.size(), static_cast<std::size_t>(volley));
            EXPECT_NEAR(t.gone[volley] - t.thrown[volley], FrameOf(c.destroyInterval), 1) << "volley " << volley;
        }
    }
    EXPECT_EQ(static_cast<int>(MiniSaws().size()), c.points) << "the last volley is still flying";
}

INSTANTIATE_TEST_SUITE_P(BigThrowerBoss, VolleyTiming,
                         ::testing::Values(VolleyCase{5.0f, 4.0f, 3}, VolleyCase{3.0f, 1.0f, 1},
                                           VolleyCase{6.0f, 2.0f, 4}));

TEST_F(BigThrowerBossTest, WithThreePointsAndDefaultsThreeMiniSawsFlyAt167SecondsAlongTheirPointsAndDieAt567) {
    Saw::BigThrowerBoss& boss = Thrower({0, 0, 2}, 3);
    boss.speed = 0.0f;
    boss.Play();
    // The first throw is due at 5/3 s, so the checks at 1.64 s and 1.68 s bracket it; the deaths
    // four seconds later, at 5.67 s, are bracketed the same way.
    RunSeconds(1.64f);
    EXPECT_TRUE(MiniSaws().empty());
    RunSeconds(0.04f);
    const std::vector<Saw::PingPongSaw*> thrown = MiniSaws();
    ASSERT_EQ(thrown.size(), 3u);
    for (std::size_t i = 0; i < thrown.size(); ++i) {
        const glm::vec3 facing = boss.emitPoints[i]->Rotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(thrown[i]->currentDirection - facing), 0.0f, 1e-4f) << i;
        EXPECT_EQ(thrown[i]->currSpeedInternal, 5.0f) << "played at once";
        EXPECT_NEAR(thrown[i]->GetTransform().Position().y, 0.5f, 1e-5f);
    }
    EXPECT_EQ(EffectsNamed("SawDeath"), 0);
    RunSeconds(3.94f);  // 5.62 s
    EXPECT_EQ(MiniSaws().size(), 3u);
    RunSeconds(0.08f);  // 5.70 s
    EXPECT_TRUE(MiniSaws().empty());
    EXPECT_EQ(EffectsNamed("SawDeath"), 3);
}

TEST_F(BigThrowerBossTest, MiniSawsOutliveTheBossAndDieOnTheirOwnTime) {
    Saw::BigThrowerBoss& boss = Thrower({0, 0, 2}, 4);
    boss.Play();
    RunSeconds(1.7f);
    ASSERT_EQ(MiniSaws().size(), 4u);
    boss.Destroy();
    runner.RunFrames(1);
    EXPECT_EQ(EffectsNamed("BossDeath"), 1);
    EXPECT_EQ(MiniSaws().size(), 4u);
    const glm::vec3 before = MiniSaws()[0]->GetTransform().Position();
    RunSeconds(1.0f);
    // One second at the mini saw's 5 m/s covers about 5 units. The three seconds after that end at
    // about 5.72 s, just past the deaths due at 5.67 s.
    EXPECT_NEAR(glm::length(MiniSaws()[0]->GetTransform().Position() - before), 5.0f, 0.15f) << "still flying";
    RunSeconds(3.0f);
    EXPECT_TRUE(MiniSaws().empty());
    EXPECT_EQ(EffectsNamed("SawDeath"), 4);
}

struct PauseCase {
    const char* name;
    float pauseAfter;     // seconds played before the pause
    float nextVolleyIn;  // after the new Play
};

class PausedThrower : public BigThrowerBossTest, public ::testing::WithParamInterface<PauseCase> {};

// Paused, it throws nothing; played again it waits the full interval once its first shortened wait
// has passed, and a third of it while that first wait never ended.
TEST_P(PausedThrower, ThrowsNothingWhilePausedAndThenWaitsAccordingly) {
    const PauseCase c = GetParam();
    Saw::BigThrowerBoss& boss = Thrower({0, 0, 2}, 2);
    // Longer than the whole run, so the volley thrown at 1.67 s cannot die during the pause and
    // lower the count.
    boss.destroyInterval = 100.0f;
    boss.Play();
    RunSeconds(c.pauseAfter);
    const std::size_t thrown = MiniSaws().size();
    boss.Pause();
    EXPECT_EQ(boss.currSpeedInternal, 0.0f);
    RunSeconds(12.0f);
    EXPECT_EQ(MiniSaws().size(), thrown) << "nothing thrown while paused";
    boss.Play();
    const Timeline t = Watch(FrameOf(c.nextVolleyIn) + 3);
    ASSERT_EQ(t.thrown.size(), 1u);
    EXPECT_NEAR(t.thrown[0], FrameOf(c.nextVolleyIn), 1);
}

// Paused at 2 s, the next volley takes a full 5 s after Play, not the 4.67 s that were left.
// Paused at 1 s, the first wait starts over at 1.67 s instead of resuming with 0.67 s.
INSTANTIATE_TEST_SUITE_P(BigThrowerBoss, PausedThrower,
                         ::testing::Values(PauseCase{"AfterTheFirstVolley", 2.0f, 5.0f},
                                           PauseCase{"BeforeTheFirstVolley", 1.0f, 5.0f / 3.0f}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

TEST_F(BigThrowerBossTest, BouncesOffWallsAndKillsOnTouchLikeAPingPongSaw) {
    Saw::BigThrowerBoss& boss = Thrower({0, 0, 0}, 0);
    const glm::vec3 before = boss.currentDirection;
    boss.wallHitTrigger->OnTriggered.Invoke();
    // The wall event is raised by hand, so no wall is needed. The boss must turn back with 8 to 22
    // degrees of deviation, a turn of 158 to 172 degrees; acos of the dot product gives that angle
    // for unit vectors.
    const float turn = glm::degrees(std::acos(glm::dot(before, boss.currentDirection)));
    EXPECT_GE(turn, 180.0f - 22.0f - 1e-2f);
    EXPECT_LE(turn, 180.0f - 8.0f + 1e-2f);
    boss.Interact(*avatar);
    EXPECT_EQ(World::TimeScale, 0.0f);
}

TEST_F(BigThrowerBossTest, WithoutAMiniSawTemplateAVolleySaysWhatIsMissingAndThrowsNothing) {
    Saw::BigThrowerBoss& boss = Thrower({0, 0, 2}, 2);
    boss.emitSawTemplate.Reset();
    boss.Play();
    RunSeconds(2.0f);
    EXPECT_TRUE(MiniSaws().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BigThrowerBoss on Thrower: emitSawTemplate is not set"));
}

}  // namespace
}  // namespace boss_testing
