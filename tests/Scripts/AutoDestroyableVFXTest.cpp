/*
 * Checks one-shot particle effects through their two ways of life. CreateAt makes a copy that
 * removes itself once its particles have stopped and its extra delay has passed; PlayAt puts the
 * copy away instead and takes it up again for a later play, and Prepare makes such a copy ahead of
 * time. The tests step simulated frames around the effect's 0.5 s and watch PlaybackEnded, IsKept
 * and a handle that reads false once the component is gone.
 */
#include "Scripts/AutoDestroyableVFX.h"

#include <gtest/gtest.h>

#include <vector>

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
    // The raw pointer dangles after the removal, so the handle is what tells whether the effect
    // still exists.
    engine::Handle<AutoDestroyableVFX> handle(effect);
    int ended = 0;
    effect->PlaybackEnded.Subscribe([&] { ++ended; });

    runner.RunFrames(1);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle->System()->IsPlaying());
    // One frame and 20 more of 0.02 s make 0.42 s, just short of the particles' 0.5 s; the next 10
    // reach 0.62 s.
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
    // 20 more frames bring scaled time to 1.6 s, past the 1.5 s at which the wait ends.
    RunSeconds(0.4f);
    EXPECT_FALSE(handle);
}

TEST_F(AutoDestroyableVFXTest, NeverRemovesItselfWhileItsParticlesLoop) {
    AutoDestroyableVFX* effect = Spawn();
    effect->System()->looping = true;
    engine::Handle<AutoDestroyableVFX> handle(effect);
    // Six times the particles' usual 0.5 s, long enough for a removal to have shown if looping did
    // not hold it off.
    RunSeconds(3.0f);
    EXPECT_TRUE(handle);
}

// An effect played through PlayAt is put away when it ends, and the next PlayAt of its template
// plays it again as if new: at the new pose, from the start, with none of the last play's
// listeners.
TEST_F(AutoDestroyableVFXTest, APlayedEffectIsPutAwayAndPlaysAgainAsIfNew) {
    auto source = content.assets.Load<engine::Template>("vfx/reincarnation.json");
    AutoDestroyableVFX* effect = AutoDestroyableVFX::PlayAt(*source, {3.0f, 0.0f, 1.0f},
                                                            glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    ASSERT_NE(effect, nullptr);
    engine::Handle<AutoDestroyableVFX> handle(effect);
    int firstEnded = 0;
    // The test does not unsubscribe this listener; playing the copy again has to drop it.
    effect->PlaybackEnded.Subscribe([&] { ++firstEnded; });
    RunSeconds(0.7f);
    EXPECT_EQ(firstEnded, 1);
    ASSERT_TRUE(handle) << "kept, not removed";
    EXPECT_TRUE(effect->IsKept());
    EXPECT_FALSE(effect->Object().IsActivated());
    EXPECT_EQ(effect->System()->ParticleCount(), 0);

    const glm::vec3 there{-2.0f, 0.0f, 4.0f};
    // No rotation is passed, so the copy must lose the 0.5 rad turn of its first play. The dot
    // product below is near 1 when the rotation is back to identity.
    AutoDestroyableVFX* again = AutoDestroyableVFX::PlayAt(*source, there);
    EXPECT_EQ(again, effect) << "the kept copy plays";
    EXPECT_FALSE(again->IsKept());
    EXPECT_TRUE(again->Object().IsActivated());
    EXPECT_EQ(again->GetTransform().Position(), there);
    EXPECT_NEAR(glm::dot(again->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1.0f, 1e-5f);
    int secondEnded = 0;
    again->PlaybackEnded.Subscribe([&] { ++secondEnded; });
    runner.RunFrames(1);
    EXPECT_TRUE(again->System()->IsPlaying());
    // Timed from the new play: 0.42 s so far, then 0.62 s. Playing time carried over from the
    // first play would end it too early.
    RunSeconds(0.4f);
    EXPECT_EQ(secondEnded, 0) << "its particles run their whole time again";
    RunSeconds(0.2f);
    EXPECT_EQ(secondEnded, 1);
    EXPECT_EQ(firstEnded, 1) << "the first play's listener was let go";
    EXPECT_TRUE(again->IsKept());
}

// Effects overlapping in time are separate copies; each is kept afterwards.
TEST_F(AutoDestroyableVFXTest, OverlappingPlaysUseACopyEach) {
    auto source = content.assets.Load<engine::Template>("vfx/reincarnation.json");
    AutoDestroyableVFX* first = AutoDestroyableVFX::PlayAt(*source, {0.0f, 0.0f, 0.0f});
    RunSeconds(0.2f);
    // At 0.2 s the first copy is still playing, so none is put away and a second has to be made.
    AutoDestroyableVFX* second = AutoDestroyableVFX::PlayAt(*source, {1.0f, 0.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    RunSeconds(1.0f);
    EXPECT_TRUE(first->IsKept());
    EXPECT_TRUE(second->IsKept());
    AutoDestroyableVFX* third = AutoDestroyableVFX::PlayAt(*source, {2.0f, 0.0f, 0.0f});
    // Both copies are free by now; which of them is reused is left open.
    EXPECT_TRUE(third == first || third == second);
}

// A copy made ahead waits put away, its particles stopped, and is the one the first PlayAt plays.
TEST_F(AutoDestroyableVFXTest, ACopyMadeAheadIsTheOneTheFirstPlayPlays) {
    auto source = content.assets.Load<engine::Template>("vfx/reincarnation.json");
    AutoDestroyableVFX::Prepare(*source);
    AutoDestroyableVFX::Prepare(*source);  // one is enough: no second copy
    std::vector<AutoDestroyableVFX*> made;
    // Copies sit at the scene's root, so going through the root objects would also turn up a stray
    // second one.
    for (engine::SceneObject* root : scene.RootObjects())
        if (auto* e = root->Find<AutoDestroyableVFX>()) made.push_back(e);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->IsKept());
    EXPECT_FALSE(made[0]->Object().IsActivated());
    runner.RunFrames(3);
    EXPECT_FALSE(made[0]->System()->IsPlaying()) << "it waits";

    AutoDestroyableVFX* played = AutoDestroyableVFX::PlayAt(*source, {1.0f, 0.0f, 2.0f});
    EXPECT_EQ(played, made[0]);
    int ended = 0;
    played->PlaybackEnded.Subscribe([&] { ++ended; });
    runner.RunFrames(1);
    EXPECT_TRUE(played->System()->IsPlaying());
    // The three frames of waiting must not have used up playing time: the end still falls between
    // 0.42 s and 0.62 s after PlayAt.
    RunSeconds(0.4f);
    EXPECT_EQ(ended, 0) << "its particles run their whole time";
    RunSeconds(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(played->IsKept());
}

TEST_F(AutoDestroyableVFXTest, RefusesATemplateWithoutTheComponent) {
    auto source = content.assets.Load<engine::Template>("ui/effect-icon.json");
    EXPECT_EQ(AutoDestroyableVFX::CreateAt(*source, {0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no AutoDestroyableVFX at its root"));
    // Gives a pending removal a frame to take effect, so the search would find just a copy that
    // stays.
    runner.RunFrames(1);
    EXPECT_EQ(scene.FindObject("EffectIcon"), nullptr);
}

}  // namespace
