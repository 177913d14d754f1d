// The stats overlay: F3 shows and hides it, and it reads out what the renderer counted.
#include <gtest/gtest.h>

#include <string>

#include "app/StatsOverlay.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/platform/Keys.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ScreenQuads.h"
#include "engine/ui/UiSystem.h"

namespace {

// Fixture whose overlay reads the counts in drawn, which the constructor fills in place of a
// renderer. Frames go through runner, which feeds in the scripted key presses; painting is asked
// for separately with PaintOverlay.
class StatsOverlayTest : public ::testing::Test {
protected:
    StatsOverlayTest() {
        engine::Screen::SetSize(540, 960);
        drawn.sceneDrawCalls = 14;
        drawn.shadowDrawCalls = 7;
        drawn.overlayDrawCalls = 2;
        drawn.instances = 231;
        drawn.shadows = true;
        drawn.shadowMapSize = 1024;
        runner.SetInputScript([this](uint64_t frame, engine::Input& input) {
            // The list is read through this as frames run, so a test can fill f3Frames after
            // construction.
            for (uint64_t f : f3Frames)
                if (f == frame) input.keysPressed.push_back(engine::Key::F3);
        });
    }

    std::size_t PaintedQuads() {
        // Cleared first, so the count covers one paint; a quad is four vertices.
        quads.Clear();
        overlay.PaintOverlay(quads);
        return quads.vertices.size() / 4;
    }

    // Members are built in this order: ui and overlay take the engine from runner, and overlay
    // also takes drawn and ui.
    engine::HeadlessRunner runner;
    engine::UiSystem ui{runner.GetEngine()};
    engine::RenderStats drawn;
    std::vector<uint64_t> f3Frames;
    app::StatsOverlay overlay{runner.GetEngine(), drawn, ui, false};
    engine::ScreenQuads quads;
};

TEST_F(StatsOverlayTest, F3ShowsAndHidesTheRenderersCounts) {
    f3Frames = {20, 40};
    runner.RunFrames(19);
    EXPECT_FALSE(overlay.Shown());
    EXPECT_EQ(PaintedQuads(), 0u) << "hidden";
    // The work figure is real time, so the text is checked around it.
    const std::string text(overlay.Readout().Text());
    EXPECT_NE(text.find("frame 16.7 ms (60 fps)\n"), std::string::npos) << text;
    // 14 scene, 7 shadow and 2 overlay draw calls make 23. The text is kept up to date even while
    // the overlay is hidden.
    EXPECT_NE(text.find("\ndraw calls 23\ninstances 231\nshadow map 1024"), std::string::npos) << text;

    runner.RunFrames(1);
    EXPECT_TRUE(overlay.Shown());
    // A plate and one quad per inked character.
    std::size_t inked = 0;
    for (const char c : overlay.Readout().Text()) inked += c != ' ' && c != '\n';
    EXPECT_EQ(PaintedQuads(), inked + 1);
    // Inside the top left of the screen.
    for (const engine::ScreenVertex& v : quads.vertices) {
        EXPECT_GE(v.position.x, 0.0f);
        EXPECT_GE(v.position.y, 0.0f);
        // Half of the 540 pixel width.
        EXPECT_LT(v.position.x, 270.0f);
        EXPECT_LT(v.position.y, 200.0f);
    }

    runner.RunFrames(20);
    EXPECT_FALSE(overlay.Shown());
    EXPECT_EQ(PaintedQuads(), 0u);
}

TEST_F(StatsOverlayTest, ShownFromTheStartItWaitsForItsFirstReadout) {
    app::StatsOverlay shown(runner.GetEngine(), drawn, ui, true);
    EXPECT_TRUE(shown.Shown());
    quads.Clear();
    shown.PaintOverlay(quads);
    EXPECT_TRUE(quads.vertices.empty()) << "nothing to read out before a quarter second has passed";
    // 15 frames of 1/60 s make the quarter second after which the first readout arrives.
    runner.RunFrames(15);
    quads.Clear();
    shown.PaintOverlay(quads);
    EXPECT_FALSE(quads.vertices.empty());
}

}  // namespace
