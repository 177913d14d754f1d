/*
 * Checks a dark-room effect that drives a camera's post effect, a mask object and a lit circle
 * that follows the avatar. The fixture builds the room inactive, injects the avatar and post
 * effect by hand and then activates it, which switches the post effect on. Handle starts a flicker
 * of the mask, followed by a rise of the contrast to 1. Destroying the room or calling Disable
 * must stop this and leave the post effect off with contrast 0.
 */
#include "Scripts/GameplayMisc/LightsOff.h"

#include <ostream>

#include <glm/gtc/epsilon.hpp>

#include "tests/Scripts/MechanismTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"

namespace {

class LightsOffTest : public mechanism_testing::MechanismScene {
protected:
    // What a scene may leave in the post effect before the first dark room.
    static constexpr float SceneContrast = 0.25f;

    LightsOffTest() {
        engine::SceneObject& camera = scene.CreateObject("Camera");
        camera.Add<engine::Camera>();
        post = &camera.Add<engine::PostEffect>();
        post->contrast = SceneContrast;
        // Off at first, so that finding it on later shows the room's creation did it.
        post->SetEnabled(false);
        avatarObject->GetTransform().SetPosition({1.0f, 0.0f, -2.0f});

        // As a room copy comes in: injected before the creation callbacks.
        room = &scene.CreateObject("Dark room");
        room->Activate(false);
        engine::SceneObject& handler = scene.CreateObject("Lights off", &room->GetTransform());
        lights = &handler.Add<GameplayMisc::LightsOff>();
        lit = &scene.CreateObject("View sphere", &handler.GetTransform());
        lights->viewSphere = &lit->GetTransform();
        mask = &scene.CreateObject("Mask", &handler.GetTransform());
        mask->Activate(false);
        lights->mask = mask;
        // Has to come before the activation below, because the creation callbacks already use the
        // post effect.
        lights->Inject(avatar, post);
        room->Activate(true);
        runner.RunFrames(1);
    }

    // Runs on to `seconds` after Handle (which the test calls at t = 0).
    void RunTo(float seconds) {
        // Runs just the part not yet run: RunTo(1.5) followed by RunTo(2.2) adds 0.7 s. Times must
        // therefore rise within a test, and StartDark has to come first to set the zero point.
        RunSeconds(seconds - elapsed);
        elapsed = seconds;
    }
    void StartDark() {
        lights->Handle();
        elapsed = 0.0f;
    }

    engine::PostEffect* post = nullptr;
    engine::SceneObject* room = nullptr;
    engine::SceneObject* lit = nullptr;
    engine::SceneObject* mask = nullptr;
    GameplayMisc::LightsOff* lights = nullptr;
    float elapsed = 0.0f;
};

TEST_F(LightsOffTest, SwitchesThePostEffectOnWhenCreatedWithoutChangingThePicture) {
    EXPECT_TRUE(post->Enabled());
    EXPECT_FLOAT_EQ(post->contrast, SceneContrast);
    EXPECT_FALSE(mask->IsActivated());
}

TEST_F(LightsOffTest, TheLitCircleFollowsTheAvatar) {
    avatarObject->GetTransform().SetPosition({-3.0f, 0.0f, 4.0f});
    runner.RunFrames(1);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(lit->GetTransform().Position(), glm::vec3(-3, 0, 4), 1e-6f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(post->LitPosition(), glm::vec3(-3, 0, 4), 1e-6f)));
}

// A time after Handle and whether the mask must be on then. The spans change at 0.4, 0.7, 0.9 and
// 1.0 s, so 0.38 is still dark, 0.88 is in the second dark span and 0.98 is in the last light one.
struct FlickerCase {
    float at;
    bool dark;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter in its messages, so
// it has to stay in the same namespace as FlickerCase.
void PrintTo(const FlickerCase& c, std::ostream* out) {
    *out << c.at << " s";
}

class Flicker : public LightsOffTest, public ::testing::WithParamInterface<FlickerCase> {};

TEST_P(Flicker, EachFlashIsShorterAndItEndsDark) {
    StartDark();
    RunTo(GetParam().at);
    EXPECT_EQ(mask->IsActivated(), GetParam().dark);
    EXPECT_FLOAT_EQ(post->contrast, SceneContrast);  // the darkening waits for the flicker's end
}

// Dark 0.4 s, light 0.3 s, dark 0.2 s, light 0.1 s, then dark; samples sit inside each span.
INSTANTIATE_TEST_SUITE_P(Table, Flicker,
                         ::testing::Values(FlickerCase{0.1f, true}, FlickerCase{0.38f, true},
                                           FlickerCase{0.5f, false}, FlickerCase{0.65f, false},
                                           FlickerCase{0.8f, true}, FlickerCase{0.88f, true},
                                           FlickerCase{0.98f, false}));

TEST_F(LightsOffTest, TheContrastRisesToOneOverASecondAfterTheFlicker) {
    StartDark();
    // The flicker ends at 1.0 s and the rise takes one second, so 1.5 s falls inside the rise and
    // 2.2 s after it.
    RunTo(1.5f);
    EXPECT_TRUE(mask->IsActivated());
    EXPECT_GT(post->contrast, SceneContrast);
    EXPECT_LT(post->contrast, 1.0f);
    RunTo(2.2f);
    EXPECT_FLOAT_EQ(post->contrast, 1.0f);
    EXPECT_TRUE(post->Enabled());
}

// The parameter is the time after Handle at which the room is destroyed.
class LeavingTheRoom : public LightsOffTest, public ::testing::WithParamInterface<float> {};

TEST_P(LeavingTheRoom, RestoresNormalLightEvenWhileTheLightsRoutineRuns) {
    StartDark();
    RunTo(GetParam());
    engine::Destroy(*room);
    runner.RunFrames(1);
    // Leaving gives 0, not the 0.25 the scene had set before the room came.
    EXPECT_FLOAT_EQ(post->contrast, 0.0f);
    EXPECT_FALSE(post->Enabled());
    // Long enough for a routine that survived the room to raise the contrast again, which the
    // repeated checks would catch.
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(post->contrast, 0.0f);
    EXPECT_FALSE(post->Enabled());
}

// Mid-flicker, mid-darkening and fully dark.
INSTANTIATE_TEST_SUITE_P(Table, LeavingTheRoom, ::testing::Values(0.5f, 1.5f, 2.5f));

TEST_F(LightsOffTest, DisableBringsTheLightBackForGoodEvenMidDarkening) {
    StartDark();
    RunTo(1.5f);
    lights->Disable();
    EXPECT_FALSE(lights->Object().IsActivated());
    EXPECT_FLOAT_EQ(post->contrast, 0.0f);
    EXPECT_FALSE(post->Enabled());
    // The rise had about half a second left, so a tween still running would show up within this
    // time.
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(post->contrast, 0.0f);
}

TEST_F(LightsOffTest, DisableMidFlickerStopsTheFlicker) {
    StartDark();
    // Inside the first dark span, with the mask's later switches still to come.
    RunTo(0.2f);
    lights->Disable();
    // Disable may leave the mask either way; the test asks just that it no longer changes.
    const bool maskAfter = mask->IsActivated();
    // Covers the rest of the flicker and the whole rise, so a routine still alive would reach the
    // contrast too.
    RunSeconds(2.0f);
    EXPECT_EQ(mask->IsActivated(), maskAfter);
    EXPECT_FLOAT_EQ(post->contrast, 0.0f);
}

}  // namespace
