#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// The HUD's stick: the bottom band of the 1080 × 1920 canvas from y 760 (screen y 380 and below).
class OnScreenJoystick : public UiFixture {
protected:
    OnScreenJoystick() {
        SceneObject& area = MakeRect(canvas, "Joystick", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1160}});
        stick = &area.Add<Joystick>();
    }

    void Finger(PointerPhase phase, glm::vec2 at, int id = 0) {
        Touch(id, phase, at);
        runner.RunFrames(1);
    }

    SceneObject& canvas = MakeCanvas();
    Joystick* stick = nullptr;
    // Handle travel 110 canvas units = 55 screen pixels.
    static constexpr float kTravel = 55.0f;
    static constexpr glm::vec2 kDown{270, 800};
};

TEST_F(OnScreenJoystick, AppearsWhereTheFingerGoesDownAndGivesAxesFromTheDrag) {
    Finger(PointerPhase::Down, kDown);
    ASSERT_TRUE(stick->IsHeld());
    EXPECT_EQ(stick->Axes(), glm::vec2(0.0f));
    // In the area's own units: the area starts at canvas y 760.
    EXPECT_NEAR(stick->BaseCenter().x, 540, 1e-3f);
    EXPECT_NEAR(stick->BaseCenter().y, 1600 - 760, 1e-3f);

    struct Case {
        glm::vec2 drag;  // screen pixels from the down point
        glm::vec2 axes;
    };
    const float d = 0.70710678f;
    const Case cases[] = {
        {{kTravel * 0.5f, 0}, {0.5f, 0}},  // half right
        {{0, -kTravel}, {0, 1}},           // up the screen is positive
        {{-kTravel * 0.25f, kTravel * 0.5f}, {-0.25f, -0.5f}},
        {{kTravel * 3, 0}, {1, 0}},             // held at the rim
        {{kTravel * 2, -kTravel * 2}, {d, d}},  // clamped along its direction
    };
    for (const Case& c : cases) {
        Finger(PointerPhase::Move, kDown + c.drag);
        EXPECT_NEAR(stick->Horizontal(), c.axes.x, 1e-4f) << c.drag.x << ", " << c.drag.y;
        EXPECT_NEAR(stick->Vertical(), c.axes.y, 1e-4f) << c.drag.x << ", " << c.drag.y;
    }
    EXPECT_LE(glm::length(stick->HandleOffset()), 110.0f + 1e-3f);

    Finger(PointerPhase::Up, kDown);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Axes(), glm::vec2(0.0f));
    EXPECT_EQ(stick->HandleOffset(), glm::vec2(0.0f));
}

TEST_F(OnScreenJoystick, IgnoresFingersOutsideItsAreaAndASecondFinger) {
    Finger(PointerPhase::Down, {270, 300});  // above the band
    EXPECT_FALSE(stick->IsHeld());

    Finger(PointerPhase::Down, kDown, 1);
    Finger(PointerPhase::Down, {100, 900}, 2);
    Finger(PointerPhase::Move, {100 + kTravel, 900}, 2);
    EXPECT_EQ(stick->Pointer(), 1);
    EXPECT_EQ(stick->Axes(), glm::vec2(0.0f));
}

TEST_F(OnScreenJoystick, SwitchingItOffReleasesTheStick) {
    Finger(PointerPhase::Down, kDown);
    Finger(PointerPhase::Move, kDown + glm::vec2(kTravel, 0));
    ASSERT_EQ(stick->Horizontal(), 1.0f);

    stick->SetEnabled(false);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Axes(), glm::vec2(0.0f));
    EXPECT_EQ(stick->HandleOffset(), glm::vec2(0.0f));

    // The same finger dragging on does not take it back, even once it is on again.
    Finger(PointerPhase::Move, kDown + glm::vec2(-kTravel, 0));
    stick->SetEnabled(true);
    Finger(PointerPhase::Move, kDown + glm::vec2(kTravel, 0));
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Axes(), glm::vec2(0.0f));

    // A new finger does.
    Finger(PointerPhase::Up, kDown);
    Finger(PointerPhase::Down, kDown, 3);
    Finger(PointerPhase::Move, kDown + glm::vec2(0, kTravel), 3);
    EXPECT_EQ(stick->Vertical(), -1.0f);
}

TEST_F(OnScreenJoystick, KeyboardAxesDriveItWhenNoFingerDoes) {
    runner.SetAxes(1, 0);
    runner.RunFrames(1);
    EXPECT_EQ(stick->Axes(), glm::vec2(1, 0));

    runner.SetAxes(-1, 1);  // a diagonal is full deflection, not more
    runner.RunFrames(1);
    EXPECT_NEAR(stick->Horizontal(), -0.70710678f, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), 0.70710678f, 1e-5f);

    // A finger wins over the keys.
    Finger(PointerPhase::Down, kDown);
    Finger(PointerPhase::Move, kDown + glm::vec2(kTravel * 0.5f, 0));
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_EQ(stick->Vertical(), 0.0f);

    stick->SetEnabled(false);
    runner.RunFrames(1);
    EXPECT_EQ(stick->Axes(), glm::vec2(0.0f));
    stick->keyboardInput = false;
    stick->SetEnabled(true);
    runner.RunFrames(1);
    Finger(PointerPhase::Up, kDown);
    EXPECT_EQ(stick->Axes(), glm::vec2(0.0f));
}

TEST_F(OnScreenJoystick, IsDrawnUnderTheFingerOnlyWhileHeld) {
    runner.RunFrames(1);
    EXPECT_TRUE(ui.Quads().vertices.empty());

    Finger(PointerPhase::Down, kDown);
    Finger(PointerPhase::Move, kDown + glm::vec2(kTravel, 0));
    const auto& v = ui.Quads().vertices;
    ASSERT_EQ(v.size(), 8u);                            // base, then handle
    EXPECT_NEAR(v[0].position.x, kDown.x - 75, 1e-3f);  // 300 canvas units wide
    EXPECT_NEAR(v[2].position.y, kDown.y + 75, 1e-3f);
    EXPECT_NEAR(v[4].position.x, kDown.x + kTravel - 35, 1e-3f);  // the handle, 140 wide, at the rim
    EXPECT_EQ(v[0].color, stick->BaseColor());
    EXPECT_EQ(v[4].color, stick->HandleColor());
    EXPECT_EQ(ui.Quads().commands[0].texture, ui.Disc().texture);

    Finger(PointerPhase::Up, kDown);
    EXPECT_TRUE(ui.Quads().vertices.empty());
}

}  // namespace
}  // namespace engine::testing
