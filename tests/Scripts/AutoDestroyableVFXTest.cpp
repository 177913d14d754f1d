#include "Scripts/AutoDestroyableVFX.h"

#include <gtest/gtest.h>

#include "tests/Scripts/AvatarTestScene.h"
#include "engine/content/Template.h"
#include "engine/render/ParticleEffect.h"

namespace {

class AutoDestroyableVFXTest : public avatar_testing::AvatarScene {
protected:
    AutoDestroyableVFX* Spawn() {
        auto source = content.assets.Load<engine::Template>("vfx/reincarnation.json");
        return AutoDestroyableVFX::CreateAt(*source, {3.0f, 0.0f, 1.0f},
                                            glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    }
};

TEST_F(AutoDestroyableVFXTest, PlaysOnceThenReportsAndRemovesItself) {
    AutoDestroyableVFX* effect = Spawn();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Position(), glm::vec3(3.0f, 0.0f, 1.0f));
    engine::Handle<AutoDestroyableVFX> handle(effect);
    int ended = 0;
    effect->PlaybackEnded.Subscribe([&] { ++ended; });

    runner.RunFrames(1);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle->System()->IsPlaying());
    RunSeconds(0.4f);
    EXPECT_EQ(ended, 0);
    RunSeconds(0.2f);  // the particles (0.5 s) have stopped
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(handle);
}

TEST_F(AutoDestroyableVFXTest, WaitsItsExtraDelayInScaledTime) {
    AutoDestroyableVFX* effect = Spawn();
    effect->extraDelay = 1.0f;
    engine::Handle<AutoDestroyableVFX> handle(effect);
    runner.GetClock().timeScale = 0.5f;
    RunSeconds(2.8f);  // 1.4 s of scaled time: stopped at 0.5, waiting until 1.5
    EXPECT_TRUE(handle);
    RunSeconds(0.4f);
    EXPECT_FALSE(handle);
}

TEST_F(AutoDestroyableVFXTest, NeverRemovesItselfWhileItsParticlesLoop) {
    AutoDestroyableVFX* effect = Spawn();
    effect->System()->looping = true;
    engine::Handle<AutoDestroyableVFX> handle(effect);
    RunSeconds(3.0f);
    EXPECT_TRUE(handle);
}

TEST_F(AutoDestroyableVFXTest, RefusesATemplateWithoutTheComponent) {
    auto source = content.assets.Load<engine::Template>("ui/effect-icon.json");
    EXPECT_EQ(AutoDestroyableVFX::CreateAt(*source, {0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no AutoDestroyableVFX at its root"));
    runner.RunFrames(1);
    EXPECT_EQ(scene.FindObject("EffectIcon"), nullptr);
}

}  // namespace
