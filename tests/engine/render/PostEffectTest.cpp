/*
 * Checks the brightness a post effect gives to world positions, and when it reports that it
 * changes the picture at all. The tests set contrast and the lit centre on one effect and query it
 * directly, so nothing is drawn. Brightness runs from 1 inside the lit circle to 0.12 outside it
 * at full contrast, and lower contrast blends that back towards 1.
 */
#include "engine/render/PostEffect.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

class PostEffectTest : public ::testing::Test {
protected:
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Dark room");
    PostEffect& effect = scene.CreateObject("Main Camera").Add<PostEffect>();
};

TEST_F(PostEffectTest, ContrastZeroLeavesThePictureAlone) {
    EXPECT_FALSE(effect.Changes()) << "enabled, but contrast 0 changes nothing";
    for (const glm::vec3 p : {glm::vec3(0.0f), glm::vec3(20.0f, 0.0f, 0.0f)}) EXPECT_EQ(effect.BrightnessAt(p), 1.0f);
}

TEST_F(PostEffectTest, FullContrastDarkensAllButTheLitCircle) {
    effect.contrast = 1.0f;
    effect.litPoint = {2.0f, 0.7f, 1.0f};
    EXPECT_TRUE(effect.Changes());
    struct Case {
        glm::vec3 world;
        float brightness;
    };
    // Distances are taken on the floor plane from (2, 1). The circle's radius is 3 m with a soft
    // edge 0.25 m to either side, and on the circle the value is midway: (1 + 0.12) / 2 = 0.56.
    const Case cases[] = {
        {{2.0f, 0.0f, 1.0f}, 1.0f},          // under the centre
        {{4.0f, 3.0f, 1.0f}, 1.0f},          // 2 m across the floor, high up: height does not count
        {{2.0f, 0.0f, 3.75f}, 1.0f},         // just inside the soft edge (2.75 m)
        {{5.0f, 0.0f, 1.0f}, 0.56f},         // on the circle: half way
        {{2.0f, 0.0f, 4.25f}, 0.12f},        // just past the edge (3.25 m)
        {{-9.0f, 0.0f, -9.0f}, 0.12f},       // far away
    };
    for (const Case& c : cases) EXPECT_NEAR(effect.BrightnessAt(c.world), c.brightness, 1e-4f) << c.world.x;
}

TEST_F(PostEffectTest, ContrastBlendsTowardsTheDark) {
    effect.contrast = 0.5f;
    EXPECT_NEAR(effect.BrightnessAt({10.0f, 0.0f, 0.0f}), 0.56f, 1e-4f);
    // Unclamped, 1 - 3 * 0.88 would give a negative brightness, -1.64.
    effect.contrast = 3.0f;  // held at 1
    EXPECT_NEAR(effect.BrightnessAt({10.0f, 0.0f, 0.0f}), 0.12f, 1e-4f);
}

TEST_F(PostEffectTest, TheCircleFollowsItsObject) {
    effect.contrast = 1.0f;
    SceneObject& sphere = scene.CreateObject("View Sphere");
    // While set, the object's position replaces litPoint as the centre.
    effect.litCenter = &sphere;
    sphere.GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    EXPECT_EQ(effect.BrightnessAt({-5.0f, 0.0f, 1.0f}), 1.0f);
    EXPECT_NEAR(effect.BrightnessAt({0.0f, 0.0f, 0.0f}), 0.12f, 1e-4f);
    // The test leaves litCenter alone, so the return to litPoint has to come from the effect
    // itself.
    Destroy(sphere);
    runner.RunFrames(1);
    EXPECT_EQ(effect.LitPosition(), effect.litPoint) << "back to the fixed point once the object is gone";
}

TEST_F(PostEffectTest, TheEnableSwitchTurnsItOff) {
    effect.contrast = 1.0f;
    // Contrast stays at 1, so only the switch can make Changes() false.
    effect.SetEnabled(false);
    EXPECT_FALSE(effect.Changes());
}

}  // namespace
}  // namespace engine
