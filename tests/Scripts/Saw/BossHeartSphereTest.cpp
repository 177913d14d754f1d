/*
 * Follows a heart pickup from its pop-up to its removal. Hearts are copied from the scene's
 * template and then either touched directly through Interact or reached by moving the avatar's
 * body onto them. Either way the result is read from the avatar's counters, the effects in the
 * scene and the hearts still standing under the room.
 */
#include "Scripts/Saw/BossHeartSphere.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Scripts/Saw/BossTestScene.h"

namespace boss_testing {
namespace {

class BossHeartSphereTest : public BossScene {};

// The expected easing, worked out apart from the heart's own code: two parabolas meeting at one
// half, so 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) / 2.0f; }

TEST_F(BossHeartSphereTest, PopsUpFromAThousandthToFullSizeIn015SecondsEasedInAndOut) {
    Saw::BossHeartSphere& heart = PlaceHeart({2, 0, 3});
    const engine::Transform& t = heart.GetTransform();
    EXPECT_EQ(t.LocalScale(), glm::vec3(0.001f));
    for (int frame = 1; frame <= 10; ++frame) {
        runner.RunFrames(1);
        const float k = std::min(1.0f, frame * Frame / Saw::BossHeartSphere::PopUpSeconds);
        const float expected = 0.001f + (1.0f - 0.001f) * InOutQuad(k);
        ASSERT_NEAR(t.LocalScale().x, expected, 2e-3f) << "frame " << frame;
        ASSERT_EQ(t.LocalScale().x, t.LocalScale().z);
    }
    EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f));
}

TEST_F(BossHeartSphereTest, ATouchRaisesItsCounterWithTheHeartAsDealerFlashesTheEffectAndRemovesTheHeart) {
    Saw::BossHeartSphere& heart = PlaceHeart({2, 0, 3});
    runner.RunFrames(10);
    struct Seen {
        std::string key;
        int increment;
        engine::EngineObject* dealer;
    };
    std::vector<Seen> seen;
    avatar->OnCounterChanged.Subscribe(
        [&](const std::string& key, int increment, engine::EngineObject* dealer) { seen.push_back({key, increment, dealer}); });
    // The handle lets the test ask about the object after it is gone, when the heart reference may
    // no longer be used; the removal takes effect once a frame has run.
    engine::Handle<engine::SceneObject> object(&heart.Object());
    heart.Interact(*avatar);
    heart.Interact(*avatar);  // once taken, a second touch in the same frame counts nothing
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, "boss_heart");
    EXPECT_EQ(seen[0].increment, 1);
    EXPECT_EQ(seen[0].dealer, &heart);
    EXPECT_EQ(avatar->GetCount("boss_heart"), 1);
    EXPECT_EQ(EffectsNamed("BossHeartCollect"), 1);
    const engine::SceneObject* effect = scene.FindObject("BossHeartCollect");
    EXPECT_EQ(effect->GetTransform().Position(), glm::vec3(2, 0, 3));
    EXPECT_EQ(effect->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
    runner.RunFrames(1);
    EXPECT_FALSE(object);
}

TEST_F(BossHeartSphereTest, TheAvatarWalkingIntoItTakesItUnderItsOwnCounterKey) {
    Saw::BossHeartSphere& heart = PlaceHeart({2, 0, 3});
    // Changed on the placed copy, so the key must be read at the touch and the template's own key
    // must stay at zero.
    heart.type = "gate_heart";
    runner.RunFrames(10);
    body->SetPosition({2, 0, 3});
    runner.RunFrames(2);
    EXPECT_EQ(avatar->GetCount("gate_heart"), 1);
    EXPECT_EQ(avatar->GetCount("boss_heart"), 0);
    EXPECT_TRUE(Hearts().empty());
}

TEST_F(BossHeartSphereTest, WithoutTheCollectEffectItStillCountsAndGoesAndSaysWhatIsMissing) {
    // Taken away before the heart exists; the pickup must not depend on its effect.
    vfx->bossHeartCollect.Reset();
    Saw::BossHeartSphere& heart = PlaceHeart({0, 0, 0});
    heart.Interact(*avatar);
    runner.RunFrames(1);
    EXPECT_EQ(avatar->GetCount("boss_heart"), 1);
    EXPECT_TRUE(Hearts().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no heart-collect effect"));
}

}  // namespace
}  // namespace boss_testing
