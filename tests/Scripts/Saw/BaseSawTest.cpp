/*
 * Checks what a saw does to the avatar and what remains when the saw itself is destroyed. The
 * fixture places a turned blade with a hidden dirt object out of the avatar's reach. The tests
 * then move it into contact, call Interact directly or destroy it, and read the results from the
 * time scale, the scene's root objects and the log. A missing dirt object or effect template must
 * be logged without stopping the kill or the removal.
 */
#include "Scripts/Saw/BaseSaw.h"

#include <gtest/gtest.h>

#include "tests/Scripts/Saw/SawTestScene.h"

namespace saw_testing {
namespace {

class BaseSawTest : public SawScene {
protected:
    BaseSawTest() {
        engine::SceneObject& o = Build("Blade", glm::vec3(3.0f, 0.5f, 0.0f), [&](engine::SceneObject& s) {
            AddSawBody(s);
            saw = &s.Add<Saw::BaseSaw>();
            dirt = &scene.CreateObject("Dirt", &s.GetTransform());
            dirt->Activate(false);
            saw->dirt = dirt;
        });
        // The turn gives the saw a rotation that differs from the default, so the effect test can
        // tell a copied pose from an unset one.
        o.GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
        avatarObject->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 0.0f));
    }
    // Effects in play (a finished one is put away inactive for the next saw).
    int EffectsAlive() const {
        // Looks at root objects alone, so an effect parented to another object would not be
        // counted.
        int count = 0;
        for (engine::SceneObject* root : scene.RootObjects())
            count += root->Find<AutoDestroyableVFX>() != nullptr && root->IsActivated() && !root->IsDestroying();
        return count;
    }

    Saw::BaseSaw* saw = nullptr;
    engine::SceneObject* dirt = nullptr;
};

TEST_F(BaseSawTest, ATouchKillsTheAvatarThenShowsTheDirt) {
    runner.RunFrames(3);
    EXPECT_EQ(World::TimeScale, 1.0f);
    saw->Find<engine::RigidBody>()->SetPosition(glm::vec3(0.3f, 0.5f, 0.0f));  // onto the avatar
    runner.RunFrames(2);
    EXPECT_EQ(World::TimeScale, 0.0f);
    EXPECT_TRUE(avatar->BlockInteractions());
    EXPECT_FALSE(geometry->IsActivated());
    EXPECT_TRUE(dirt->IsActivated());
}

TEST_F(BaseSawTest, ADirtlessSawStillKillsAndSaysWhatIsMissing) {
    // Interact is called directly, so the outcome does not depend on physics contacts.
    saw->dirt = nullptr;
    saw->Interact(*avatar);
    EXPECT_EQ(World::TimeScale, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BaseSaw on Blade: dirt is not set"));
}

TEST_F(BaseSawTest, DestroyPlaysTheDeathEffectAtTheSawsPoseAndRemovesTheSaw) {
    engine::Handle<engine::SceneObject> blade(&saw->Object());
    // The pose is copied before Destroy, because the saw is gone by the time the effect is
    // compared with it.
    const glm::vec3 position = saw->GetTransform().Position();
    const glm::quat rotation = saw->GetTransform().Rotation();
    saw->Destroy();
    runner.RunFrames(1);
    EXPECT_FALSE(blade);
    ASSERT_EQ(EffectsAlive(), 1);
    AutoDestroyableVFX* effect = nullptr;
    for (engine::SceneObject* root : scene.RootObjects())
        if (auto* e = root->Find<AutoDestroyableVFX>()) effect = e;
    EXPECT_EQ(effect->Object().Name(), "SawDeath");
    EXPECT_LT(glm::length(effect->GetTransform().Position() - position), 1e-5f);
    // The absolute value is needed because q and -q are the same rotation. The dot product is the
    // cosine of half the angle between the two, so 0.9999 allows about 1.6 degrees; an effect left
    // unturned would give cos 15 = 0.966 and fail.
    EXPECT_GT(std::abs(glm::dot(effect->GetTransform().Rotation(), rotation)), 0.9999f);
    EXPECT_TRUE(effect->System()->IsPlaying());
    RunSeconds(0.5f);
    EXPECT_EQ(EffectsAlive(), 0);  // a one-shot effect
}

TEST_F(BaseSawTest, DestroyWithoutTheEffectTemplateLogsAndStillRemovesTheSaw) {
    // Clears the template in the shared effects, so Destroy has nothing to copy.
    vfx->sawDeath.Reset();
    engine::Handle<engine::SceneObject> blade(&saw->Object());
    saw->Destroy();
    runner.RunFrames(1);
    EXPECT_FALSE(blade);
    EXPECT_EQ(EffectsAlive(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no saw-death effect"));
}

}  // namespace
}  // namespace saw_testing
