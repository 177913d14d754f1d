/*
 * Checks the animator that swings two door leaves apart. The fixture sets leaves, angle and
 * listener on an inactive door and then activates it, after which the sequence waits until
 * PlayOpenAnimation. The leaves turn by mirrored angles and the completion event is raised once at
 * the end. Destroying the door or just the animator midway must keep that event from coming.
 */
#include "Scripts/GameplayMisc/HorizontalDoorOpenAnimator.h"

#include <glm/gtc/quaternion.hpp>

#include "tests/Scripts/MechanismTestScene.h"

namespace {

class HorizontalDoorOpenAnimatorTest : public mechanism_testing::MechanismScene {
protected:
    HorizontalDoorOpenAnimatorTest() {
        doorObject = &scene.CreateObject("Door");
        doorObject->Activate(false);  // the leaves are set before the sequence is built
        leftLeaf = &scene.CreateObject("Left", &doorObject->GetTransform());
        leftLeaf->GetTransform().SetLocalPosition({-1.5f, 0.0f, 0.0f});
        rightLeaf = &scene.CreateObject("Right", &doorObject->GetTransform());
        rightLeaf->GetTransform().SetLocalPosition({1.5f, 0.0f, 0.0f});
        animator = &doorObject->Add<GameplayMisc::HorizontalDoorOpenAnimator>();
        animator->left = &leftLeaf->GetTransform();
        animator->right = &rightLeaf->GetTransform();
        // The left leaf ends at this angle and the right one at its opposite, +95.
        animator->openAngle = -95.0f;
        animator->onAnimationComplete.Listen(*doorObject, "count",
                                                  [this](engine::EngineObject&) { ++completed; });
        doorObject->Activate(true);
    }

    // The leaf's turn about its up axis, in degrees (positive turns +z towards +x).
    static float Yaw(const engine::SceneObject* leaf) {
        // Turns the forward axis with the leaf and reads its angle in the xz plane: a quarter turn
        // towards +x gives (1, 0, 0), and atan2(1, 0) is 90 degrees. The result lies between -180
        // and 180, so 95 is not wrapped.
        const glm::vec3 f = leaf->GetTransform().LocalRotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    }

    engine::SceneObject* doorObject = nullptr;
    engine::SceneObject* leftLeaf = nullptr;
    engine::SceneObject* rightLeaf = nullptr;
    GameplayMisc::HorizontalDoorOpenAnimator* animator = nullptr;
    int completed = 0;
};

TEST_F(HorizontalDoorOpenAnimatorTest, WaitsPausedUntilPlayed) {
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Yaw(leftLeaf), 0.0f);
    EXPECT_FLOAT_EQ(Yaw(rightLeaf), 0.0f);
    EXPECT_EQ(completed, 0);
}

TEST_F(HorizontalDoorOpenAnimatorTest, SwingsBothLeavesApartTogetherAndThenRaisesItsEvent) {
    animator->PlayOpenAnimation();
    // Part of the way through: the leaves have moved, but the event has not come.
    RunSeconds(0.12f);
    EXPECT_LT(Yaw(leftLeaf), -10.0f);
    EXPECT_NEAR(Yaw(leftLeaf), -Yaw(rightLeaf), 1e-3f);
    EXPECT_EQ(completed, 0);
    // Makes 0.26 s in all, by which time the swing has ended.
    RunSeconds(0.14f);
    EXPECT_NEAR(Yaw(leftLeaf), -95.0f, 1e-2f);
    EXPECT_NEAR(Yaw(rightLeaf), 95.0f, 1e-2f);
    EXPECT_EQ(completed, 1);
    // Extra time shows that the event is not raised again.
    RunSeconds(0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(HorizontalDoorOpenAnimatorTest, ADestroyedDoorRaisesNoCompletion) {
    animator->PlayOpenAnimation();
    RunSeconds(0.1f);
    engine::Destroy(*doorObject);
    RunSeconds(0.5f);
    EXPECT_EQ(completed, 0);
}

TEST_F(HorizontalDoorOpenAnimatorTest, ADestroyedAnimatorOnALivingDoorRaisesNoCompletion) {
    animator->PlayOpenAnimation();
    RunSeconds(0.1f);
    // The leaves outlive the animator here, so their angle can still be read.
    engine::Destroy(*animator);
    RunSeconds(0.5f);
    EXPECT_EQ(completed, 0);
    // More than one degree short of the full swing, even after another 0.5 s.
    EXPECT_GT(Yaw(leftLeaf), -95.0f + 1.0f);  // stopped where it was
}

}  // namespace
