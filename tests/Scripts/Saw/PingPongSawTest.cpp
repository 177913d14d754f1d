/*
 * Bounces a saw between walls and checks its heading, its path and when it may move. The heading
 * is fixed at creation from the initial direction or, if that is zero, from the body's forward;
 * wall hits then turn it, either by exactly 180 degrees or by a random angle a little beyond that.
 * Some tests raise the wall event by hand to look at the turn alone, while others use real
 * colliders and let the physics steps find the contact. Movement needs Play and a nonzero world
 * time factor.
 */
#include "Scripts/Saw/PingPongSaw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/Scripts/Saw/SawTestScene.h"

namespace saw_testing {
namespace {

class PingPongSawTest : public SawScene {
protected:
    // Fields are filled in while the object is inactive, because creation reads them on
    // activation. Call this before HitWall or Position, which use the saw it stores.
    Saw::PingPongSaw& MakeSaw(const glm::vec3& start, const glm::vec3& direction, bool flip = false,
                          const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        Build("Ping", start, [&](engine::SceneObject& o) {
            o.GetTransform().SetRotation(rotation);
            auto& body = AddSawBody(o);
            // The trigger responds to the tag that Wall() gives its boxes, and sits on the same
            // object as the saw's sphere.
            o.Add<Trigger>().tag = "Wall";
            saw = &o.Add<Saw::PingPongSaw>();
            saw->tr = &body;
            saw->initialDirection = direction;
            saw->justFlipDir180 = flip;
        });
        return *saw;
    }
    void HitWall() { saw->wallHitTrigger->OnTriggered.Invoke(); }
    glm::vec3 Position() const { return saw->tr->Position(); }
    // Degrees turned about +Y from one direction to the next, +Z towards +X, in [0, 360).
    static float TurnDegrees(const glm::vec3& from, const glm::vec3& to) {
        // Keeping the result in [0, 360) matters here: turns of 188 to 202 degrees stay one
        // unbroken interval instead of appearing as -172 to -158.
        const float turn = glm::degrees(std::atan2(to.x, to.z) - std::atan2(from.x, from.z));
        return std::fmod(turn + 720.0f, 360.0f);
    }

    Saw::PingPongSaw* saw = nullptr;
};

TEST_F(PingPongSawTest, WithDefaultsEveryBounceTurnsByBetween188And202DegreesToTheSameSide) {
    // The limits are 180 + 8 and 180 + 22. The scene seeds the random numbers, so the same 300
    // draws come up on each run.
    MakeSaw({0, 0.5f, 0}, {0.6f, 0.0f, 0.8f});
    float least = 360.0f, most = 0.0f;
    for (int hit = 0; hit < 300; ++hit) {
        const glm::vec3 before = saw->currentDirection;
        HitWall();
        const float turn = TurnDegrees(before, saw->currentDirection);
        ASSERT_GE(turn, 188.0f - 1e-3f) << "hit " << hit;
        ASSERT_LE(turn, 202.0f + 1e-3f) << "hit " << hit;
        ASSERT_NEAR(glm::length(saw->currentDirection), 1.0f, 1e-5f);
        ASSERT_EQ(saw->currentDirection.y, 0.0f);
        least = std::min(least, turn);
        most = std::max(most, turn);
    }
    // Drawn over the whole interval, not pinned to one end.
    EXPECT_LT(least, 189.0f);
    EXPECT_GT(most, 201.0f);
}

TEST_F(PingPongSawTest, JustFlipDir180ReversesExactly) {
    MakeSaw({0, 0.5f, 0}, {0.6f, 0.0f, 0.8f}, true);
    HitWall();
    EXPECT_NEAR(glm::length(saw->currentDirection - glm::vec3(-0.6f, 0.0f, -0.8f)), 0.0f, 1e-6f);
    // A second flip must restore the first heading, so flipping builds up no drift.
    HitWall();
    EXPECT_NEAR(glm::length(saw->currentDirection - glm::vec3(0.6f, 0.0f, 0.8f)), 0.0f, 1e-6f);
}

// A long frame (the loop's longest, 0.25 s, is 2 m at 8 m/s) carries the saw no further between two
// looks than a steady one: it still turns back at a 1 m wall and still meets the avatar in its way.
struct LongFrameCase {
    float frameTime;
    bool wallInTheWay;  // else the avatar stands there
};

class PingPongSawFrames : public PingPongSawTest, public ::testing::WithParamInterface<LongFrameCase> {};

TEST_P(PingPongSawFrames, NeitherAWallNorTheAvatarIsPassedUnseen) {
    const LongFrameCase& c = GetParam();
    // Either obstacle is centred on x = 3 in the saw's way. The wall spans 2.5 to 3.5, so the
    // saw's 0.5 sphere reaches its face with the centre at x = 2.
    if (c.wallInTheWay)
        Wall("Thin", {3, 0.5f, 0}, {1, 1, 10});
    else
        avatarObject->GetTransform().SetPosition({3, 0, 0});
    bool killed = false;
    avatar->OnKilled.Subscribe([&] { killed = true; });
    MakeSaw({0, 0.5f, 0}, {1, 0, 0}, true);
    // Lets the first frame pass before Play, since the saw moves in physics steps only from the
    // next one on.
    runner.RunFrames(1);
    saw->Play();
    float furthest = 0.0f;
    // Counts simulated time rather than frames, so both frame lengths cover the same 2 s.
    for (float t = 0.0f; t < 2.0f; t += c.frameTime) {
        runner.GetEngine().Frame(c.frameTime);
        furthest = std::max(furthest, Position().x);
    }
    if (c.wallInTheWay) {
        EXPECT_LT(furthest, 2.5f) << "turned back at the wall's face, never inside or beyond it";
        // In 2 s the saw travels 16 units, about 2 out and the rest back, so it ends far on the
        // near side.
        EXPECT_LT(Position().x, 2.0f);
    } else {
        EXPECT_TRUE(killed);
    }
}

INSTANTIATE_TEST_SUITE_P(Tunnelling, PingPongSawFrames,
                         ::testing::Values(LongFrameCase{1.0f / 60.0f, true}, LongFrameCase{0.25f, true},
                                           LongFrameCase{1.0f / 60.0f, false}, LongFrameCase{0.25f, false}),
                         [](const ::testing::TestParamInfo<LongFrameCase>& info) {
                             // Test names must be unique and made of letters and digits; the two
                             // parts give names such as LongFramesWall.
                             return std::string(info.param.frameTime > 0.1f ? "LongFrames" : "SteadyFrames") +
                                    (info.param.wallInTheWay ? "Wall" : "Avatar");
                         });

// Between two parallel walls a flipping saw retraces the same line for ever.
TEST_F(PingPongSawTest, AFlippingSawBetweenParallelWallsRetracesItsLine) {
    Wall("East", {4, 0.5f, 0}, {1, 1, 10});
    Wall("West", {-4, 0.5f, 0}, {1, 1, 10});
    MakeSaw({0, 0.5f, 1}, {1, 0, 0}, true);
    saw->Play();
    float west = 0.0f, east = 0.0f;
    int reversals = 0;
    glm::vec3 last = saw->currentDirection;
    for (int frame = 0; frame < 400; ++frame) {  // 8 s at 8 units/s: several crossings
        runner.RunFrames(1);
        const glm::vec3 p = Position();
        ASSERT_NEAR(p.z, 1.0f, 1e-4f);
        ASSERT_NEAR(p.y, 0.5f, 1e-4f);
        west = std::min(west, p.x);
        east = std::max(east, p.x);
        if (saw->currentDirection != last) ++reversals;
        last = saw->currentDirection;
    }
    // Covers 64 units in 8 s: 3 to the first wall, then about 6 for each crossing, which makes
    // some 11 reversals. Eight leaves room for contacts seen a little late.
    EXPECT_GE(reversals, 8);
    // Turned back as its trigger (0.5) reached each wall face (±3.5).
    EXPECT_NEAR(east, 3.0f, 0.2f);
    // One step is 8 * 0.02 = 0.16 units, so a turn can come that far beyond the touching point;
    // 0.2 allows for it.
    EXPECT_NEAR(west, -3.0f, 0.2f);
}

TEST_F(PingPongSawTest, AZeroInitialDirectionStartsAlongTheBodysForward) {
    MakeSaw({0, 0.5f, 0}, {0, 0, 0}, false, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // A quarter turn about +Y carries the forward axis from +Z to +X.
    EXPECT_NEAR(glm::length(saw->currentDirection - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    runner.RunFrames(1);  // its first frame: from the next one on it moves in every physics step
    EXPECT_EQ(Position().x, 0.0f);
    saw->Play();
    runner.RunFrames(10);
    EXPECT_NEAR(Position().x, 8.0f * 10 * Frame, 1e-4f);
}

TEST_F(PingPongSawTest, MovesAtItsSpeedAndStandsStillWhilePausedOrWhileTheAvatarIsDead) {
    // The direction has length 2 on purpose. Ten frames at speed 5 must give 5 * 0.2 = 1 unit;
    // without normalising it would be 2.
    MakeSaw({0, 0.5f, 0}, {0, 0, 2});
    saw->speed = 5.0f;
    runner.RunFrames(10);
    EXPECT_EQ(Position(), glm::vec3(0, 0.5f, 0));
    saw->Play();
    runner.RunFrames(10);
    EXPECT_NEAR(Position().z, 1.0f, 1e-4f);
    saw->Pause();
    runner.RunFrames(10);
    EXPECT_NEAR(Position().z, 1.0f, 1e-4f);
    saw->Play();
    World::TimeScale = 0.0f;
    runner.RunFrames(10);
    EXPECT_NEAR(Position().z, 1.0f, 1e-4f);
    World::TimeScale = 1.0f;
    runner.RunFrames(10);
    EXPECT_NEAR(Position().z, 2.0f, 1e-4f);  // same direction after pause and play
}

TEST_F(PingPongSawTest, ADestroyedSawLetsGoOfItsWallTrigger) {
    MakeSaw({0, 0.5f, 0}, {1, 0, 0});
    Trigger* trigger = saw->wallHitTrigger.Get();
    // The saw already listens before any Play, so the subscription belongs to its lifetime and not
    // to playing.
    ASSERT_EQ(trigger->OnTriggered.SubscriberCount(), 1u);
    // Destroys the saw component alone; the trigger stays on the object, so its pointer can still
    // be read after the frame.
    engine::Destroy(*saw);
    runner.RunFrames(1);
    EXPECT_EQ(trigger->OnTriggered.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace saw_testing
