/*
 * Checks that a LookAtCam turns its object to face a camera: the one set in cam if there is one,
 * otherwise whichever camera currently serves as the main one. Tests place cameras and a label,
 * run frames and compare the label's forward direction with the direction to the expected camera.
 * Switching cameras on and off between frames separates the two modes: a set camera is kept even
 * when it is off, while an unset one is looked up afresh.
 */
#include "Scripts/LookAtCam.h"

#include <glm/gtc/epsilon.hpp>

#include "tests/Scripts/MechanismTestScene.h"
#include "engine/render/Camera.h"

namespace {

class LookAtCamTest : public mechanism_testing::MechanismScene {
protected:
    engine::Camera& MakeCamera(const char* name, const glm::vec3& at, bool main) {
        engine::SceneObject& object = scene.CreateObject(name);
        // The tag alone makes a camera the main one here; the name is just a label.
        if (main) object.SetTag(engine::Camera::PrimaryTag);
        object.GetTransform().SetPosition(at);
        return object.Add<engine::Camera>();
    }
    LookAtCam& MakeLabel(const glm::vec3& at) {
        engine::SceneObject& object = scene.CreateObject("Label");
        object.GetTransform().SetPosition(at);
        return object.Add<LookAtCam>();
    }
    static void ExpectFacing(const LookAtCam& label, const glm::vec3& point) {
        const engine::Transform& t = label.GetTransform();
        // Points from the label towards the camera, so it is the object's forward axis that has to
        // face it, not its back.
        const glm::vec3 wanted = glm::normalize(point - t.Position());
        EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Forward(), wanted, 1e-4f)))
            << t.Forward().x << ", " << t.Forward().y << ", " << t.Forward().z;
        EXPECT_NEAR(t.Right().y, 0.0f, 1e-4f);  // kept level: world up stays up
    }
};

TEST_F(LookAtCamTest, FacesThePrimaryCameraEveryFrameWhenNoneIsSet) {
    engine::Camera& main = MakeCamera("Main", {0.0f, 36.0f, -13.9f}, true);
    LookAtCam& label = MakeLabel({2.0f, 1.0f, 3.0f});
    runner.RunFrames(1);
    // The camera it found is written back into cam and camTr. A filled cam after the first frame
    // is therefore no sign that someone set it.
    EXPECT_EQ(label.cam.Get(), &main);
    EXPECT_EQ(label.camTr.Get(), &main.GetTransform());
    ExpectFacing(label, main.GetTransform().Position());

    // Moving the camera without touching the label shows that the direction is worked out again on
    // later frames.
    main.GetTransform().SetPosition({-5.0f, 10.0f, 0.0f});
    runner.RunFrames(1);
    ExpectFacing(label, {-5.0f, 10.0f, 0.0f});
}

TEST_F(LookAtCamTest, ASetCameraWinsOverTheMainOne) {
    MakeCamera("Main", {0.0f, 36.0f, -13.9f}, true);
    engine::Camera& closeUp = MakeCamera("Close-up", {4.0f, 2.0f, 4.0f}, false);
    LookAtCam& label = MakeLabel({0.0f, 1.0f, 0.0f});
    // Set before the first frame, so the component meets a filled cam and has no reason to look
    // for the main camera.
    label.cam = &closeUp;
    runner.RunFrames(2);
    ExpectFacing(label, closeUp.GetTransform().Position());
}

TEST_F(LookAtCamTest, LeftToTheMainCameraItFollowsTheCloseUpThatReplacesItAndComesBack) {
    engine::Camera& main = MakeCamera("Main", {0.0f, 36.0f, -13.9f}, true);
    // This camera has no primary tag, yet it is faced once it is the only active one.
    engine::Camera& closeUp = MakeCamera("Close-up", {4.0f, 2.0f, 4.0f}, false);
    closeUp.Object().Activate(false);
    LookAtCam& label = MakeLabel({0.0f, 1.0f, 0.0f});
    runner.RunFrames(1);
    ExpectFacing(label, main.GetTransform().Position());
    // A merchant's visit: the close-up on, the main camera off, and back.
    closeUp.Object().Activate(true);
    main.Object().Activate(false);
    // A single frame has to be enough for the switch, so the camera found earlier cannot simply be
    // kept.
    runner.RunFrames(1);
    ExpectFacing(label, closeUp.GetTransform().Position());
    main.Object().Activate(true);
    closeUp.Object().Activate(false);
    runner.RunFrames(1);
    ExpectFacing(label, main.GetTransform().Position());
}

TEST_F(LookAtCamTest, ASetCameraIsFacedEvenWhenItIsOff) {
    // An active main camera is there as an alternative, so facing the close-up below is a choice
    // and not the last resort.
    MakeCamera("Main", {0.0f, 36.0f, -13.9f}, true);
    engine::Camera& closeUp = MakeCamera("Close-up", {4.0f, 2.0f, 4.0f}, false);
    LookAtCam& label = MakeLabel({0.0f, 1.0f, 0.0f});
    label.cam = &closeUp;
    closeUp.Object().Activate(false);
    runner.RunFrames(2);
    ExpectFacing(label, closeUp.GetTransform().Position());
}

TEST_F(LookAtCamTest, WithoutAnyCameraItSaysSoAndStaysAsItIs) {
    LookAtCam& label = MakeLabel({0.0f, 1.0f, 0.0f});
    // Three frames without a camera give one message, not three.
    runner.RunFrames(3);
    EXPECT_EQ(log.Count("LookAtCam on Label: no camera to face"), 1);
    // The untouched forward axis is +z, so this shows that the rotation was left alone.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(label.GetTransform().Forward(), glm::vec3(0, 0, 1), 1e-6f)));
}

}  // namespace
