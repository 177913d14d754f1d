/*
 * Drives an avatar's two feet through a walk cycle in a headless engine and checks where they
 * stand. A test sets the speed parameter on the animator, runs frames, and reads the feet's local
 * positions; the walk component turns the one into the other. The fixture wires the feet in before
 * the creation callbacks run, and the tests measure from the rest positions given there.
 */
#include "engine/render/WalkCycle.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

class WalkCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Built as content is: fields set first, creation callbacks after.
        runner.GetEngine().lifecycle.BeginBatch();
        SceneObject& root = scene.CreateObject("Avatar");
        left = &scene.CreateObject("LeftFoot", &root.GetTransform());
        right = &scene.CreateObject("RightFoot", &root.GetTransform());
        // The rest pose that the tests compare with: feet 0.36 m apart, 0.1 m up, and z at 0, so z
        // alone shows the swing.
        left->GetTransform().SetLocalPosition({-0.18f, 0.1f, 0.0f});
        right->GetTransform().SetLocalPosition({0.18f, 0.1f, 0.0f});
        animator = &root.Add<Animator>();
        walk = &root.Add<WalkCycle>();
        walk->leftFoot = left;
        walk->rightFoot = right;
        runner.GetEngine().lifecycle.EndBatch();
    }
    glm::vec3 Left() const { return left->GetTransform().LocalPosition(); }
    glm::vec3 Right() const { return right->GetTransform().LocalPosition(); }

    HeadlessRunner runner;
    // Made from the runner, so it must stay declared after it. The pointers below refer to objects
    // of this scene and own nothing.
    Scene& scene = runner.GetEngine().scenes.CreateScene("Walk");
    SceneObject* left = nullptr;
    SceneObject* right = nullptr;
    Animator* animator = nullptr;
    WalkCycle* walk = nullptr;
};

// A parameter can be reached by name or by id, and both must lead to the same value. The
// static_assert needs the id to be computable at compile time.
TEST_F(WalkCycleTest, ParametersAreReadByTheIdOfTheirName) {
    static constexpr int Speed = Animator::ParameterId("Speed");
    static_assert(Speed == WalkCycle::SpeedId);
    EXPECT_EQ(animator->GetFloat(Speed), 0.0f) << "never set";
    animator->SetFloat(Speed, 0.6f);
    animator->SetFloat("Blend", 2.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.6f);
    EXPECT_EQ(animator->GetFloat(Animator::ParameterId("Blend")), 2.0f);
    animator->SetFloat(Speed, 1.0f);
    EXPECT_EQ(animator->GetFloat(Speed), 1.0f);
}

// Compared exactly: at speed zero not even rounding may creep into the rest pose.
TEST_F(WalkCycleTest, StandingStillKeepsTheFeetWhereTheyStand) {
    runner.RunSeconds(1.0f);
    EXPECT_EQ(Left(), glm::vec3(-0.18f, 0.1f, 0.0f));
    EXPECT_EQ(Right(), glm::vec3(0.18f, 0.1f, 0.0f));
}

TEST_F(WalkCycleTest, WalkingSwingsTheFeetInTurnAndStoppingBringsThemBack) {
    animator->SetFloat(WalkCycle::SpeedId, 1.0f);
    float furthest = 0.0f;
    bool leftLifted = false, rightLifted = false;
    for (int frame = 0; frame < 90; ++frame) {
        runner.RunFrames(1);
        // The feet are half a cycle apart, so their z values cancel out.
        EXPECT_NEAR(Left().z, -Right().z, 1e-5f) << "one forward while the other is back";
        furthest = std::max(furthest, std::abs(Left().z));
        leftLifted = leftLifted || Left().y > 0.15f;
        rightLifted = rightLifted || Right().y > 0.15f;
        // The ground height is 0.1; the extra millimetre absorbs rounding at the moment the feet
        // change over.
        EXPECT_FALSE(Left().y > 0.101f && Right().y > 0.101f) << "never both feet in the air";
    }
    // The swing is centred on the rest pose, so half a stride lies on either side of it.
    EXPECT_NEAR(furthest, walk->strideLength * 0.5f, 0.02f);
    EXPECT_TRUE(leftLifted && rightLifted);
    EXPECT_NEAR(walk->Amount(), 1.0f, 1e-3f);

    animator->SetFloat(WalkCycle::SpeedId, 0.0f);
    runner.RunSeconds(1.5f);
    // The amount has to reach zero exactly and not just fade towards it, or a standing avatar
    // would keep shuffling.
    EXPECT_EQ(walk->Amount(), 0.0f);
    EXPECT_NEAR(glm::distance(Left(), glm::vec3(-0.18f, 0.1f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Right(), glm::vec3(0.18f, 0.1f, 0.0f)), 0.0f, 1e-4f);
}

// The reach scales with the speed: at 0.25 a stride of 0.8 m would give 0.8 * 0.5 * 0.25 = 0.1 m
// to either side.
TEST_F(WalkCycleTest, ASlowWalkTakesShorterSteps) {
    animator->SetFloat(WalkCycle::SpeedId, 0.25f);
    float furthest = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        runner.RunFrames(1);
        furthest = std::max(furthest, std::abs(Left().z));
    }
    EXPECT_NEAR(furthest, walk->strideLength * 0.5f * 0.25f, 0.01f);
}

}  // namespace
}  // namespace engine
