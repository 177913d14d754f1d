// The bridge paints the interface into the renderer's overlay: screen canvases always, and world
// canvases (labels standing in the room) through the camera that drew the scene.
#include <gtest/gtest.h>

#include "app/UiBridge.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenQuads.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace {

class UiBridgeTest : public ::testing::Test {
protected:
    UiBridgeTest() {
        engine::Screen::SetSize(540, 960);
        // A 1 × 0.5 m sign at the origin, read from the south like the game's world labels.
        engine::SceneObject& sign = scene.CreateObject("Sign");
        engine::Canvas& canvas = sign.Add<engine::Canvas>();
        canvas.SetMode(engine::CanvasMode::World);
        canvas.SetWorldUnit(0.01f);
        sign.Add<engine::UiRect>().SetSize({100, 50});
        engine::SceneObject& face = scene.CreateObject("Face", &sign.GetTransform());
        engine::UiRect& rect = face.Add<engine::UiRect>();
        rect.SetAnchors({0, 0}, {1, 1});
        face.Add<engine::Image>();
    }

    engine::Camera& AddCamera() {
        engine::SceneObject& object = scene.CreateObject("Camera");
        object.SetTag(engine::Camera::PrimaryTag);
        object.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
        return object.Add<engine::Camera>();
    }

    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Test");
    engine::UiSystem ui{runner.GetEngine()};
    engine::ScreenQuads quads;
};

TEST_F(UiBridgeTest, AWorldCanvasIsDrawnWhereTheDrawingCameraSeesIt) {
    app::UiBridge bridge(runner.GetEngine(), ui);
    bridge.PaintOverlay(quads);
    EXPECT_TRUE(quads.vertices.empty()) << "no camera: nothing to place the sign with, and no crash";

    const engine::Camera& camera = AddCamera();
    runner.RunFrames(1);
    quads.Clear();
    bridge.PaintOverlay(quads);
    ASSERT_EQ(quads.vertices.size(), 4u);
    // The sign's centre is straight ahead of the camera: the middle of the screen.
    glm::vec2 centre{0.0f};
    for (const engine::ScreenVertex& v : quads.vertices) centre += v.position / 4.0f;
    const glm::vec3 expected = camera.Project({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, expected.x, 0.5f);
    EXPECT_NEAR(centre.y, expected.y, 0.5f);
    EXPECT_NEAR(centre.x, 270.0f, 0.5f);
    EXPECT_NEAR(centre.y, 480.0f, 0.5f);
}

}  // namespace
