/*
 * Drives a camera shake through single frames and checks the camera's local position against a
 * fixed rest pose. Shake() switches the component on, the frames move the camera, and at the end
 * the component switches itself off and puts the camera back. The position is compared for exact
 * equality, so a rest that is only nearly restored fails.
 */
#include "Scripts/CameraShake.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tests/Scripts/MechanismTestScene.h"

namespace {

class CameraShakeTest : public mechanism_testing::MechanismScene {
protected:
    CameraShakeTest() {
        // The camera is pitched by 70 degrees, so its picture plane matches no world plane and a
        // swing along fixed world axes would show up in the dot product test.
        camera.GetTransform().SetPose(Rest, glm::quat(glm::radians(glm::vec3(70.0f, 0.0f, 0.0f))));
        shake = &camera.Add<CameraShake>();
    }

    // Runs the frames of `seconds` and returns the farthest the camera got from its rest.
    float LargestSwing(float seconds) {
        float largest = 0.0f;
        // Adding 0.5 before the cast rounds to the nearest frame count; a quotient falling just
        // under a whole number would otherwise lose a frame.
        for (int frame = 0; frame < static_cast<int>(seconds / Frame + 0.5f); ++frame) {
            runner.RunFrames(1);
            largest = std::max(largest, glm::length(camera.GetTransform().LocalPosition() - Rest));
        }
        return largest;
    }

    static constexpr glm::vec3 Rest{0.0f, 36.0f, -13.9f};
    engine::SceneObject& camera = scene.CreateObject("main-camera");
    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, IdleItIsSwitchedOffAndLeavesTheCameraAlone) {
    EXPECT_FALSE(shake->Enabled());
    runner.RunFrames(10);
    EXPECT_EQ(camera.GetTransform().LocalPosition(), Rest);
}

TEST_F(CameraShakeTest, SwingsInThePicturesPlaneAndComesBackExactlyToItsRest) {
    const glm::quat rotation = camera.GetTransform().LocalRotation();
    shake->Shake();
    EXPECT_TRUE(shake->IsShaking());
    float largest = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        runner.RunFrames(1);
        const glm::vec3 offset = camera.GetTransform().LocalPosition() - Rest;
        largest = std::max(largest, glm::length(offset));
        // Never towards or away from what it looks at, and never turned.
        EXPECT_NEAR(glm::dot(offset, rotation * glm::vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-4f);
        EXPECT_EQ(camera.GetTransform().LocalRotation(), rotation);
    }
    EXPECT_GT(largest, 0.1f);
    // The factor 1.5 leaves room for both axes at once: two components as large as the amplitude
    // have a combined length of about 1.41 times it.
    EXPECT_LE(largest, shake->amplitude * 1.5f);

    runner.RunFrames(20);  // past its 0.35 s
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_FALSE(shake->Enabled());
    EXPECT_EQ(camera.GetTransform().LocalPosition(), Rest);  // exactly, not nearly
}

TEST_F(CameraShakeTest, ASecondShakeDuringTheFirstKeepsTheFirstRest) {
    shake->Shake();
    runner.RunFrames(4);
    ASSERT_NE(camera.GetTransform().LocalPosition(), Rest);
    // The camera is off its rest here, so taking the current position as the new rest would leave
    // it displaced for good and fail the last check.
    shake->Shake();  // a second death's jolt before the first died away
    EXPECT_GT(LargestSwing(0.1f), 0.1f);
    LargestSwing(0.5f);
    EXPECT_EQ(camera.GetTransform().LocalPosition(), Rest);
}

TEST_F(CameraShakeTest, PlaysWhileTheGameIsFrozen) {
    // With scaled time standing still, a shake that counted it would neither swing nor end.
    runner.GetClock().timeScale = 0.0f;
    shake->Shake();
    EXPECT_GT(LargestSwing(0.2f), 0.1f);
    LargestSwing(0.3f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(camera.GetTransform().LocalPosition(), Rest);
}

TEST_F(CameraShakeTest, SwitchedOffOrDeactivatedMidShakeItPutsTheCameraBack) {
    shake->Shake();
    runner.RunFrames(3);
    // No frame runs between the switch and the check, so the camera has to be put back within the
    // call itself.
    shake->SetEnabled(false);
    EXPECT_EQ(camera.GetTransform().LocalPosition(), Rest);

    shake->Shake();
    runner.RunFrames(3);
    camera.Activate(false);
    EXPECT_EQ(camera.GetTransform().LocalPosition(), Rest);
}

TEST_F(CameraShakeTest, TheSwingDiesAwayToNothingAtTheEnd) {
    EXPECT_EQ(shake->OffsetAt(shake->duration), glm::vec2(0.0f));
    EXPECT_EQ(shake->OffsetAt(1.0f), glm::vec2(0.0f));
    EXPECT_LT(glm::length(shake->OffsetAt(0.95f * shake->duration)), 0.01f);
    // Time 0 is already the end of a zero-length shake; a plain division by the duration would
    // give NaN, which equals nothing.
    shake->duration = 0.0f;
    EXPECT_EQ(shake->OffsetAt(0.0f), glm::vec2(0.0f));
}

}  // namespace
