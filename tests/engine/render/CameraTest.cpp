#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }

    // The game's fixed room camera: above the south wall, pitched 70 degrees down.
    Camera& RoomCamera(const char* name = "Main Camera") {
        SceneObject& o = scene.CreateObject(name);
        o.GetTransform().SetPose({0.0f, 36.0f, -13.9f}, Transform::FromEuler({70.0f, 0.0f, 0.0f}));
        Camera& c = o.Add<Camera>();
        c.fieldOfView = 40.0f;
        c.nearPlane = 1.0f;
        c.farPlane = 80.0f;
        return c;
    }

    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Cameras");
};

TEST_F(CameraTest, TheRoomCameraFramesTheRoomAsLaidOut) {
    const Camera& camera = RoomCamera();
    // Points of the room and where they land on the 540 x 960 screen (half the 1080 x 1920 canvas).
    struct Case {
        glm::vec3 world;
        glm::vec2 pixel;
        float tolerance;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {270.0f, 454.5f}, 1.5f},   // the room centre
        {{0.0f, 1.2f, 7.5f}, {270.0f, 213.0f}, 4.0f},   // top of the north wall's outer edge
        {{0.0f, 0.0f, -7.5f}, {270.0f, 710.5f}, 4.0f},  // the south wall's outer edge on the floor
    };
    for (const Case& c : cases) {
        const glm::vec3 screen = camera.Project(c.world);
        EXPECT_NEAR(screen.x, c.pixel.x, c.tolerance) << c.world.z;
        EXPECT_NEAR(screen.y, c.pixel.y, c.tolerance) << c.world.z;
        EXPECT_GT(screen.z, 30.0f) << "in front of the camera";
    }
    // One metre near the centre: about 34 pixels across and 32 up.
    const glm::vec3 a = camera.Project({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(camera.Project({1.0f, 0.0f, 0.0f}).x - a.x, 34.0f, 1.5f);
    EXPECT_NEAR(a.y - camera.Project({0.0f, 0.0f, 1.0f}).y, 32.0f, 1.5f);
}

TEST_F(CameraTest, ProjectionFollowsTheScreenAndTheConventions) {
    Camera& camera = RoomCamera();
    camera.GetTransform().SetPose({1.0f, 2.0f, 3.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Straight ahead is the screen centre, at its distance; +X is on the right, +Y up (smaller y).
    glm::vec3 p = camera.Project({1.0f, 2.0f, 13.0f});
    EXPECT_NEAR(p.x, 270.0f, 1e-3f);
    EXPECT_NEAR(p.y, 480.0f, 1e-3f);
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);
    EXPECT_GT(camera.Project({2.0f, 2.0f, 13.0f}).x, 270.0f);
    EXPECT_LT(camera.Project({1.0f, 3.0f, 13.0f}).y, 480.0f);
    EXPECT_LT(camera.Project({1.0f, 2.0f, -5.0f}).z, 0.0f) << "behind";
    // The top edge of the view is half the field of view above the axis.
    p = camera.Project({1.0f, 2.0f + 10.0f * std::tan(glm::radians(20.0f)), 13.0f});
    EXPECT_NEAR(p.y, 0.0f, 1e-2f);

    Screen::SetSize(1080, 1920);
    p = camera.Project({1.0f, 2.0f, 13.0f});
    EXPECT_NEAR(p.x, 540.0f, 1e-3f);
    EXPECT_NEAR(p.y, 960.0f, 1e-3f);
}

TEST_F(CameraTest, ScreenPointsGoBackToTheWorldPointsTheyCameFrom) {
    const Camera& camera = RoomCamera();
    for (const glm::vec3 world : {glm::vec3(0.0f), glm::vec3(-5.5f, 0.0f, 6.0f), glm::vec3(3.0f, 1.0f, -2.0f)}) {
        const glm::vec3 screen = camera.Project(world);
        const glm::vec3 back = camera.Unproject(screen);
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
        const Ray ray = camera.RayThrough(glm::vec2(screen));
        const glm::vec3 toWorld = glm::normalize(world - ray.origin);
        EXPECT_NEAR(glm::dot(ray.direction, toWorld), 1.0f, 1e-5f);
    }
}

TEST_F(CameraTest, TheLiveCameraWithTheHighestDepthDrawsAndTheLatestWinsTies) {
    Engine& engine = runner.GetEngine();
    EXPECT_EQ(Camera::Drawing(engine), nullptr);
    Camera& main = RoomCamera();
    main.Object().SetTag(Camera::PrimaryTag);
    Camera& closeUp = RoomCamera("Close-up Camera");
    closeUp.Object().Activate(false);
    EXPECT_EQ(Camera::Drawing(engine), &main);

    // The close-up switch: both objects flip, the view follows; flipping back hands it back.
    main.Object().Activate(false);
    closeUp.Object().Activate(true);
    EXPECT_EQ(Camera::Drawing(engine), &closeUp);
    EXPECT_EQ(Camera::Primary(), &closeUp) << "no live camera is tagged: the drawing one";
    closeUp.Object().Activate(false);
    main.Object().Activate(true);
    EXPECT_EQ(Camera::Drawing(engine), &main);

    closeUp.Object().Activate(true);
    EXPECT_EQ(Camera::Drawing(engine), &closeUp) << "equal depths: the one that went live last";
    EXPECT_EQ(Camera::Primary(), &main) << "the main camera is the tagged one";
    main.depth = 1;
    EXPECT_EQ(Camera::Drawing(engine), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Drawing(engine), &closeUp);
}

}  // namespace
}  // namespace engine
