/*
 * Checks that HoverBob swings its target's local height around the height it had at the start,
 * half of height either way, while the object carrying it stays put. The fixture hangs a mesh
 * under a key, adds the component to the key and aims it at the mesh; tests step frames and read
 * the mesh's local position.
 */
#include "Scripts/HoverBob.h"

#include <algorithm>

#include "tests/Scripts/MechanismTestScene.h"

namespace {

class HoverBobTest : public mechanism_testing::MechanismScene {
protected:
    HoverBobTest() {
        key.GetTransform().SetPosition({2.0f, 0.0f, 3.0f});
        mesh.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
        bob = &key.Add<HoverBob>();
        bob->target = &mesh.GetTransform();
    }

    engine::SceneObject& key = scene.CreateObject("Key");
    engine::SceneObject& mesh = scene.CreateObject("Mesh", &key.GetTransform());
    HoverBob* bob = nullptr;
};

TEST_F(HoverBobTest, TheTargetGoesGentlyUpAndDownAboutWhereItFloatedAndNothingElseMoves) {
    float lowest = 10.0f, highest = -10.0f;
    // Two full periods pass through both turning points wherever the swing starts. The extremes
    // begin at 10 and -10, beyond its reach, so the first sample replaces both.
    for (int frame = 0; frame < static_cast<int>(2.0f * bob->period / Frame); ++frame) {
        runner.RunFrames(1);
        const glm::vec3 at = mesh.GetTransform().LocalPosition();
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        EXPECT_EQ(at.x, 0.0f);
        EXPECT_EQ(at.z, 0.0f);
    }
    EXPECT_NEAR(lowest, 0.8f - 0.5f * bob->height, 0.005f);
    EXPECT_NEAR(highest, 0.8f + 0.5f * bob->height, 0.005f);
    EXPECT_EQ(key.GetTransform().Position(), glm::vec3(2.0f, 0.0f, 3.0f));  // what the avatar touches
}

TEST_F(HoverBobTest, AHalfPeriodTakesItFromTheBottomToTheTop) {
    // The first frame already puts the target at the bottom of the swing, not at 0.8.
    runner.RunFrames(1);
    const float start = mesh.GetTransform().LocalPosition().y;
    EXPECT_NEAR(start, 0.8f - 0.5f * bob->height, 0.005f);
    RunSeconds(0.5f * bob->period);
    EXPECT_NEAR(mesh.GetTransform().LocalPosition().y, 0.8f + 0.5f * bob->height, 0.005f);
    RunSeconds(0.5f * bob->period);
    EXPECT_NEAR(mesh.GetTransform().LocalPosition().y, start, 0.005f);
}

TEST_F(HoverBobTest, WithoutATargetItSaysSoOnce) {
    engine::SceneObject& loose = scene.CreateObject("Loose");
    loose.Add<HoverBob>();
    runner.RunFrames(3);
    EXPECT_EQ(log.Count("HoverBob on Loose: target is not set"), 1);
}

}  // namespace
