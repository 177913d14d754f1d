#include "engine/ui/Canvas.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

TEST(Canvas, ScalesItsReferenceResolutionToTheScreen) {
    struct Case {
        glm::vec2 screen;
        float matchHeight;
        float expected;
    };
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f},                // the window: exactly half
        {{1080, 2400}, 0.0f, 1.0f},              // a tall phone, by width
        {{1080, 2400}, 1.0f, 1.25f},             // the same by height
        {{1080, 2400}, 0.5f, std::sqrt(1.25f)},  // halfway, in log space
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    Canvas canvas;
    for (const Case& c : cases) {
        canvas.SetMatchHeight(c.matchHeight);
        EXPECT_NEAR(canvas.ScaleFactor({c.screen, {}}), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
    canvas.SetScaling(CanvasScaling::ConstantPixelSize);
    canvas.SetPixelScale(2.0f);
    EXPECT_EQ(canvas.ScaleFactor({{540, 960}, {}}), 2.0f);
    // The root rectangle is the screen in canvas units.
    EXPECT_EQ(canvas.RootPlacement({{540, 960}, {}}).size, glm::vec2(270, 480));
}

using WorldCanvas = UiFixture;

TEST_F(WorldCanvas, StandsUprightInTheRoomAndIsProjectedByTheCamera) {
    SceneObject& object = MakeCanvas("Sign");
    Canvas& canvas = *object.Find<Canvas>();
    canvas.SetMode(CanvasMode::World);
    canvas.SetWorldUnit(0.01f);
    object.Add<UiRect>().SetSize({100, 50});
    SceneObject& top = MakeBox(object, "TopHalf", {0, 0}, {100, 25});
    top.Add<Image>();

    // Without a camera there is nothing to draw it with.
    runner.RunFrames(1);
    EXPECT_TRUE(ui.Quads().vertices.empty());

    // Clip space = world space: x -1..1 across the screen, y up.
    ui.SetWorldToClip(glm::mat4(1.0f));
    runner.RunFrames(1);
    ASSERT_EQ(ui.Quads().vertices.size(), 4u);
    // The panel is 1 × 0.5 m around its pivot; its top half lies above the origin.
    const Rect2D expected{{135, 360}, {405, 480}};
    ExpectRectNear(top.Find<UiRect>()->ScreenRect(), expected);
    EXPECT_NEAR(ui.Quads().vertices[0].position.x, 135, 1e-3f);  // top left first
    EXPECT_NEAR(ui.Quads().vertices[0].position.y, 360, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
