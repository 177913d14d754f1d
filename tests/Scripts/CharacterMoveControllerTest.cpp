/*
 * Sets stick values on the avatar's joystick, runs frames and checks the resulting movement,
 * facing and animator parameter. A frame moves the body with the input sampled earlier and samples
 * the stick afterwards, so a new deflection acts one frame late and tests call Sample() before
 * they measure. The tables cover how the two input types turn deflection into speed and how long a
 * forced walk takes. Forced walks switch player control off and hand it back before their callback
 * runs.
 */
#include "Scripts/CharacterMoveController.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <ostream>

#include "tests/Scripts/AvatarTestScene.h"
#include "engine/tween/Tweens.h"

namespace {

using avatar_testing::AvatarScene;
using InputType = CharacterMoveController::InputType;

class CharacterMoveControllerTest : public AvatarScene {
protected:
    void Deflect(float h, float v) { joystick->SetKeyboardAxes({h, v}); }
    // Lets the next frame sample the stick; from then on every step applies it.
    void Sample() { runner.RunFrames(1); }
    glm::vec3 Position() const { return body->Position(); }
    float SpeedParameter() const { return animator->GetFloat(CharacterMoveController::Speed); }
    // World units per second over a number of steps, after the stick has been sampled.
    float MeasureSpeed(int steps = 10) {
        // The sampling frame still moves the body with the previous input, so the start position
        // is taken after it. That also makes a second measurement in the same test correct after a
        // change of input type.
        Sample();
        const glm::vec3 before = Position();
        runner.RunFrames(steps);
        return glm::distance(Position(), before) / (steps * Frame);
    }
};

// One row of the speed table: an input type, a stick deflection and the speed it must give.
struct SpeedCase {
    InputType type;
    glm::vec2 stick;
    float expectedSpeed;  // with baseMoveSpeed 6
};

// GoogleTest finds this overload by the argument's type and uses it to describe the row when a
// test fails, so it has to stay in the same namespace as the struct.
void PrintTo(const SpeedCase& c, std::ostream* out) {
    *out << (c.type == InputType::Raw ? "raw" : "normalized") << " (" << c.stick.x << ", " << c.stick.y
         << ")";
}

class MoveSpeed : public CharacterMoveControllerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(MoveSpeed, FollowsTheResolverOfTheInputType) {
    const SpeedCase& c = GetParam();
    controller->SetCurrentInputType(c.type);
    Deflect(c.stick.x, c.stick.y);
    EXPECT_NEAR(MeasureSpeed(), c.expectedSpeed, 1e-3f);
    // Rows that expect no movement stay out of here, because normalizing a zero vector gives NaN.
    if (c.expectedSpeed > 0.0f) {
        const glm::vec3 direction = glm::normalize(glm::vec3(c.stick.x, 0.0f, c.stick.y));
        // The position doubles as the direction of travel only because the avatar starts at the
        // origin. Stick y maps to world z.
        EXPECT_NEAR(glm::dot(glm::normalize(Position()), direction), 1.0f, 1e-5f);
        EXPECT_FLOAT_EQ(Position().y, 0.0f);
    }
}

// Normalized gives full speed to any deflection longer than 0.00001, and the length decides, not
// the single axes: (0.000006, 0.000008) is exactly 0.00001 long and gives none. Raw scales by the
// length: (0.3, 0.4) is 0.5 long, so 6 * 0.5 = 3.
INSTANTIATE_TEST_SUITE_P(
    Table, MoveSpeed,
    ::testing::Values(SpeedCase{InputType::Normalized, {1.0f, 0.0f}, 6.0f},
                      SpeedCase{
                          InputType::Normalized, {0.05f, 0.0f}, 6.0f},  // a slight deflection: full speed
                      SpeedCase{InputType::Normalized, {0.0f, -0.3f}, 6.0f},
                      SpeedCase{InputType::Normalized, {0.3f, 0.4f}, 6.0f},
                      SpeedCase{InputType::Normalized, {0.00001f, 0.0f}, 0.0f},  // at the threshold: none
                      SpeedCase{InputType::Normalized, {0.000006f, 0.000008f}, 0.0f},
                      SpeedCase{InputType::Normalized, {0.00002f, 0.0f}, 6.0f},  // just past it: full
                      SpeedCase{InputType::Raw, {1.0f, 0.0f}, 6.0f},
                      SpeedCase{InputType::Raw, {0.5f, 0.0f}, 3.0f},  // half deflection, half speed
                      SpeedCase{InputType::Raw, {0.3f, 0.4f}, 3.0f},
                      SpeedCase{InputType::Raw, {0.0f, -0.25f}, 1.5f}));

TEST_F(CharacterMoveControllerTest, StartsNormalizedAtTheBaseSpeed) {
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), 6.0f);
    Deflect(0.5f, 0.0f);
    EXPECT_NEAR(MeasureSpeed(), 6.0f, 1e-3f);
}

TEST_F(CharacterMoveControllerTest, KeepsAnInputTypeChosenBeforeItsCreation) {
    engine::SceneObject& other = scene.CreateObject("Other");
    // Inactive while its fields are set, so the creation callbacks run only at Activate(true) and
    // must not reset the input type chosen before them.
    other.Activate(false);
    auto& body2 = other.Add<engine::RigidBody>();
    auto& moved = other.Add<CharacterMoveController>();
    moved.joystick = joystick;
    moved.rb = &body2;
    moved.baseMoveSpeed = 4.0f;
    moved.SetCurrentInputType(InputType::Raw);  // the stored setting, applied by the composition root
    other.Activate(true);

    EXPECT_FLOAT_EQ(moved.CurrentSpeed(), 4.0f);
    Deflect(0.5f, 0.0f);
    Sample();
    const glm::vec3 before = body2.Position();
    runner.RunFrames(10);
    // Raw input at half deflection and a base speed of 4 gives 2; had the type fallen back to
    // normalized, it would be 4.
    EXPECT_NEAR(glm::distance(body2.Position(), before) / (10 * Frame), 2.0f, 1e-3f);
}

TEST_F(CharacterMoveControllerTest, SwitchesTheInputTypeFromTheNextFrame) {
    Deflect(0.5f, 0.0f);
    EXPECT_NEAR(MeasureSpeed(), 6.0f, 1e-3f);
    controller->SetCurrentInputType(InputType::Raw);
    EXPECT_NEAR(MeasureSpeed(), 3.0f, 1e-3f);
}

TEST_F(CharacterMoveControllerTest, FeedsTheSquaredInputLengthToTheAnimator) {
    controller->SetCurrentInputType(InputType::Raw);
    Deflect(0.3f, 0.4f);
    Sample();
    // The sampled input reaches the animator in the step of the following frame. The value is the
    // squared length, 0.09 + 0.16 = 0.25, not the length 0.5.
    runner.RunFrames(1);
    EXPECT_NEAR(SpeedParameter(), 0.25f, 1e-6f);
}

// The two deflections lie just either side of a squared length of 0.0001, that is a deflection of
// 0.01. Below it the body still moves, but the controller does not report it.
TEST_F(CharacterMoveControllerTest, ReportsMovingOnlyAboveTheSquaredThresholdAndOnlyInAStep) {
    controller->SetCurrentInputType(InputType::Raw);
    Deflect(0.0099f, 0.0f);  // squared 0.000098: not moving, though it creeps
    Sample();
    runner.RunFrames(2);
    EXPECT_FALSE(controller->IsMoving());
    EXPECT_GT(Position().x, 0.0f);

    Deflect(0.0101f, 0.0f);  // squared 0.000102
    Sample();                // sampled after this frame's step: the step has not seen it yet
    EXPECT_FALSE(controller->IsMoving());
    runner.RunFrames(1);
    EXPECT_TRUE(controller->IsMoving());
    EXPECT_TRUE(avatar->IsCharacterMoving());
}

TEST_F(CharacterMoveControllerTest, FacesWhereItGoesAndKeepsTheFacingWhenItStops) {
    Deflect(1.0f, 0.0f);
    Sample();
    runner.RunFrames(2);
    const glm::vec3 forward = avatarObject->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    // A zero input has no direction to turn to, so the last facing must remain instead of snapping
    // to a default.
    Deflect(0.0f, 0.0f);
    Sample();
    runner.RunFrames(2);
    EXPECT_FALSE(controller->IsMoving());
    EXPECT_NEAR(avatarObject->GetTransform().Forward().x, 1.0f, 1e-5f);
}

TEST_F(CharacterMoveControllerTest, StopsAtOnceWhenSwitchedOffAndWaitsForANewDeflection) {
    Deflect(1.0f, 0.0f);
    Sample();
    runner.RunFrames(3);
    ASSERT_TRUE(controller->IsMoving());

    // These checks run before another frame, so switching off must itself clear the input, the
    // moving state and the animator parameter, and disable the joystick too.
    controller->Activate(false);
    EXPECT_FALSE(controller->IsMoving());
    EXPECT_EQ(controller->input, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(SpeedParameter(), 0.0f);
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(joystick->Enabled());
    const glm::vec3 stopped = Position();
    runner.RunFrames(5);
    EXPECT_EQ(Position(), stopped);

    // Switching back on must not resume the old deflection: without a new one the avatar stays
    // exactly where it stopped.
    controller->Activate(true);  // the stick was released when it was switched off
    runner.RunFrames(5);
    EXPECT_EQ(Position(), stopped);
    EXPECT_FALSE(controller->IsMoving());

    Deflect(1.0f, 0.0f);
    EXPECT_NEAR(MeasureSpeed(), 6.0f, 1e-3f);
}

// One row of the forced walk table. The walk time is written out by hand rather than taken from
// the controller, so it checks the result independently.
struct ForcedMoveCase {
    glm::vec3 start;
    glm::vec3 target;
    float speed;
    float walkSeconds;  // straight-line distance (height included) over the speed
};

void PrintTo(const ForcedMoveCase& c, std::ostream* out) {
    *out << "to (" << c.target.x << ", " << c.target.z << ") at " << c.speed;
}

class ForcedMove : public CharacterMoveControllerTest,
                   public ::testing::WithParamInterface<ForcedMoveCase> {};

TEST_P(ForcedMove, WalksForTheDistanceOverTheCurrentSpeedBetweenTwoTurns) {
    const ForcedMoveCase& c = GetParam();
    avatar->SetWorldPosition(c.start);
    controller->SetCurrentSpeed(c.speed);
    bool done = false;
    float doneAt = 0.0f;
    const double startTime = runner.GetClock().time;
    // The point to face at the end lies 10 behind the target along z and 5 above it. The height is
    // there to show that the avatar turns on the floor plane only and does not tilt.
    controller->ForceMoveTo(c.target, c.target + glm::vec3(0.0f, 5.0f, -10.0f), [&] {
        done = true;
        doneAt = static_cast<float>(runner.GetClock().time - startTime);
    });
    // Player control is off and the walking animation is on at once, before the first frame of the
    // move.
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FLOAT_EQ(SpeedParameter(), 1.0f);

    ASSERT_TRUE(runner.RunUntil([&] { return done; }, 1000));
    // The total is a turn of 0.1 s, the walk and another turn of 0.1 s. In the first row, 5 units
    // at speed 6 take 0.833 s, about 1.033 s in all. The tolerance allows for the callback
    // arriving on a frame boundary.
    EXPECT_NEAR(doneAt, 0.1f + c.walkSeconds + 0.1f, 1.5f * Frame);
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(c.target.x, 0.0f, c.target.z)), 0.0f, 1e-4f);
    // Facing the final point on the floor plane (straight back along -Z), upright.
    const glm::vec3 forward = avatarObject->GetTransform().Forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
    EXPECT_NEAR(avatarObject->GetTransform().Up().y, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(SpeedParameter(), 0.0f);
    EXPECT_TRUE(controller->Enabled());
}

// In the last row the target's height of 7 is ignored and the walk ends at (4, 0, 0). From (0, 3,
// 0) that is a distance of 5, or 1 s at speed 5; measured to the given height it would be about
// 5.66.
INSTANTIATE_TEST_SUITE_P(Table, ForcedMove,
                         ::testing::Values(ForcedMoveCase{{0, 0, 0}, {3, 0, 4}, 6.0f, 5.0f / 6.0f},
                                           ForcedMoveCase{{0, 0, 0}, {3, 0, 4}, 6.0f * 1.21f, 5.0f / 7.26f},
                                           // The target is on the floor; the drop counts in the distance.
                                           ForcedMoveCase{{0, 3, 0}, {4, 7, 0}, 5.0f, 1.0f}));

TEST_F(CharacterMoveControllerTest, SwitchesMovementBackOnBeforeTheCallbackRuns) {
    bool enabledInCallback = false;
    // The flag is read inside the callback, because a check after the frames could not tell which
    // came first. The walk of 1 unit at speed 6 and the two turns take about 0.37 s.
    controller->ForceMoveTo({1, 0, 0}, {2, 0, 0}, [&] { enabledInCallback = controller->Enabled(); });
    runner.RunFrames(30);
    EXPECT_TRUE(enabledInCallback);
    EXPECT_TRUE(joystick->Enabled());
}

}  // namespace
