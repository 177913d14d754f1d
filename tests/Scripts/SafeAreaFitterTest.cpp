/*
 * Checks that a panel's anchors are set to the screen's safe area, as fractions of the screen
 * size, when the fitter first becomes active. Each case sets a screen, builds an inactive panel
 * under a canvas, activates it and reads the anchors back. The offsets must survive, and a later
 * change of screen must have no effect.
 */
#include "Scripts/SafeAreaFitter.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace {

// The safe area is given in pixels by its two corners, the anchors as fractions of the 1080 x 2340
// screen: 117 / 2340 = 0.05, 54 / 1080 = 0.05 and 1026 / 1080 = 0.95.
struct FitCase {
    const char* name;
    engine::Rect2D safeArea;  // empty: the whole screen
    glm::vec2 anchorMin, anchorMax;
};

class SafeAreaFitterTest : public ::testing::TestWithParam<FitCase> {
protected:
    engine::LogCapture log;
    engine::HeadlessRunner runner;
    engine::UiSystem ui{runner.GetEngine()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Hud");
};

TEST_P(SafeAreaFitterTest, AnchorsThePanelToTheSafeAreaAndKeepsItsOffsets) {
    const FitCase& c = GetParam();
    ui.SetScreen({{1080.0f, 2340.0f}, c.safeArea});
    engine::SceneObject& canvas = scene.CreateObject("MainCanvas");
    canvas.Add<engine::Canvas>();
    engine::SceneObject& panel = scene.CreateObject("Safe", &canvas.GetTransform());
    // The panel stays inactive until its rectangle and fitter are both in place, so the fitting
    // starts with the activation below.
    panel.Activate(false);
    auto& rect = panel.Add<engine::UiRect>();
    rect.SetOffsets({4.0f, 6.0f}, {-4.0f, -6.0f});
    auto& fitter = panel.Add<SafeAreaFitter>();
    panel.Activate(true);

    // The test never sets this field: the fitter found the rectangle on its own object.
    EXPECT_EQ(fitter.root.Get(), &rect);
    EXPECT_NEAR(rect.AnchorMin().x, c.anchorMin.x, 1e-6f);
    EXPECT_NEAR(rect.AnchorMin().y, c.anchorMin.y, 1e-6f);
    EXPECT_NEAR(rect.AnchorMax().x, c.anchorMax.x, 1e-6f);
    EXPECT_NEAR(rect.AnchorMax().y, c.anchorMax.y, 1e-6f);
    EXPECT_EQ(rect.OffsetMin(), glm::vec2(4.0f, 6.0f));
    EXPECT_EQ(rect.OffsetMax(), glm::vec2(-4.0f, -6.0f));

    // Done once: a later change (a rotation) is not followed.
    ui.SetScreen({{2340.0f, 1080.0f}, {}});
    // The new screen has no safe area, so a fitter that followed it would move the upper anchor to
    // 1. The notch case shows the difference, with 2271 / 2340, about 0.97; in the other two the
    // value is 1 either way.
    runner.RunFrames(2);
    EXPECT_NEAR(rect.AnchorMax().y, c.anchorMax.y, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaFitterTest,
    ::testing::Values(FitCase{"NoNotch", {}, {0.0f, 0.0f}, {1.0f, 1.0f}},
                      FitCase{"NotchAndHomeBar", {{0.0f, 117.0f}, {1080.0f, 2271.0f}}, {0.0f, 0.05f},
                              {1.0f, 2271.0f / 2340.0f}},
                      FitCase{"RoundedSides", {{54.0f, 0.0f}, {1026.0f, 2340.0f}}, {0.05f, 0.0f}, {0.95f, 1.0f}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(SafeAreaFitter, WithoutARectangleItSaysSo) {
    engine::LogCapture log;
    engine::HeadlessRunner runner;
    engine::UiSystem ui{runner.GetEngine()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Hud");
    // No frame is run: adding the component to an active object is enough to bring the error.
    scene.CreateObject("Bare").Add<SafeAreaFitter>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no UiRect"));
}

}  // namespace
