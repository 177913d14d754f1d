/*
 * Checks what a touch on the button sets off: the pushed event and the optional avatar counter
 * come at once, while the green colour and the effect wait for the press animation to end. The
 * fixture puts the button on a touch volume with a moving plate as its child, and counts events
 * through two listeners. Tests then touch the volume and run time forward by the length of the
 * press.
 */
#include "Scripts/GameplayMisc/Button.h"

#include <memory>
#include <string>

#include "tests/Scripts/MechanismTestScene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenAnimation.h"

namespace {

class ButtonTest : public mechanism_testing::MechanismScene {
protected:
    // Also the tween's duration, so running this long after a touch brings the press to its end.
    static constexpr float PressTime = 0.15f;
    static constexpr glm::vec4 Red{0.84f, 0.15f, 0.24f, 1.0f};
    static constexpr glm::vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};

    ButtonTest() {
        engine::SceneObject& object = TouchVolume("Button", At);
        button = &object.Add<GameplayMisc::Button>();
        engine::SceneObject& plate = scene.CreateObject("Plate", &object.GetTransform());
        plate.GetTransform().SetLocalPosition({0.0f, 0.05f, 0.0f});
        renderer = &plate.Add<engine::MeshRenderer>();
        renderer->materials.push_back(shared);
        press = &plate.Add<engine::TweenAnimation>();
        press->kind = engine::TweenAnimationKind::LocalMove;
        // A target position, not an offset: the plate starts at y 0.05 and must end at -0.06,
        // where an offset would give -0.01.
        press->endValue = {0.0f, -0.06f, 0.0f};
        press->duration = PressTime;
        // Without this the press could start on its own, before a touch.
        press->autoPlay = false;
        button->meshRenderer = renderer;
        button->tween = press;
        button->fx = &QuietEffect("Ring", &object);
        button->onButtonPushed.Listen(object, "count", [this](engine::EngineObject&) { ++pushed; });
        avatar->OnCounterChanged.Subscribe(
            [this](const std::string&, int, engine::EngineObject*) { ++counterChanges; });
        runner.RunFrames(1);
    }

    // Reads the colour the renderer shows in slot 0, which can differ from the shared material's.
    glm::vec4 PlateColor() const { return renderer->MaterialFor(0).GetColor(engine::Material::ColorId); }

    static constexpr glm::vec3 At{0.0f, 0.5f, -3.0f};
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Plate", Red);
    GameplayMisc::Button* button = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::TweenAnimation* press = nullptr;
    int pushed = 0;
    int counterChanges = 0;
};

TEST_F(ButtonTest, TouchedTwiceIsPressedOnce) {
    button->counterName = "light_switch";
    Touch(At);
    Touch(At);
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(avatar->GetCount("light_switch"), 1);
    EXPECT_EQ(counterChanges, 1);
}

TEST_F(ButtonTest, WithoutACounterNameItStillRaisesItsEvent) {
    Touch(At);
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(counterChanges, 0);
}

TEST_F(ButtonTest, TurnsGreenAndBurstsOnlyWhenThePressAnimationEnds) {
    Touch(At);
    EXPECT_TRUE(press->IsPlaying());
    EXPECT_FALSE(button->fx->IsPlaying());
    EXPECT_EQ(PlateColor(), Red);

    RunSeconds(PressTime);
    EXPECT_NEAR(renderer->GetTransform().LocalPosition().y, -0.06f, 1e-5f);
    EXPECT_TRUE(button->fx->IsPlaying());
    EXPECT_EQ(PlateColor(), Green);
    EXPECT_EQ(shared->color, Red);  // the renderer's own copy changed, not the shared material
}

TEST_F(ButtonTest, ReplacesWhateverCompletionThePressAnimationHad) {
    int earlier = 0;
    // Set before the touch, so a count still at 0 shows that the button put its own completion in
    // this one's place.
    press->onComplete = [&earlier] { ++earlier; };
    Touch(At);
    RunSeconds(PressTime);
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(PlateColor(), Green);
}

}  // namespace
