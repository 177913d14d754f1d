/*
 * Checks that a second_life ability absorbs one death: it is used up, the avatar is hidden and
 * shielded, a burst plays where it died, and it returns after fixed delays without OnKilled being
 * raised. The effect works by occupying the avatar's single death override, so the tests also
 * cover a second one waiting its turn and an override owned by something else. Time is stepped by
 * hand, with checks just before and just after each delay.
 */
#include "Scripts/KorrinImplementation/Effects/Reincarnation/ReincarnationEffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "Scripts/AutoDestroyableVFX.h"
#include "tests/Scripts/AvatarTestScene.h"

namespace {

class ReincarnationEffectTest : public avatar_testing::AvatarScene {
protected:
    ReincarnationEffectTest() {
        avatar->OnKilled.Subscribe([this] { ++killed; });
    }

    // The bursts in play (a finished one is put away inactive for the next death).
    std::vector<engine::SceneObject*> Bursts() const {
        std::vector<engine::SceneObject*> found;
        for (engine::SceneObject* root : scene.RootObjects())
            if (root->Find<AutoDestroyableVFX>() && root->IsActivated() && !root->IsDestroying())
                found.push_back(root);
        return found;
    }
    int BurstCount() const { return static_cast<int>(Bursts().size()); }

    int killed = 0;
};

TEST_F(ReincarnationEffectTest, AbsorbsADeathAndBringsTheAvatarBackOnSchedule) {
    Grant("fastest_foot");
    Grant("second_life");
    avatar->SetWorldPosition({1.0f, 0.0f, 2.0f});
    controller->Activate(true);
    ASSERT_NE(avatar->PlayerDeathOverride(), nullptr);
    // At half speed a scaled delay of 1.3 s would take 2.6 s of running, and the check just past
    // 1.3 s would fail.
    runner.GetClock().timeScale = 0.5f;  // the comeback keeps to unscaled time

    avatar->Kill();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Character behaviour is handled now by "
                             "KorrinImplementation.Effects.Reincarnation.ReincarnationEffect"));
    // The effect is spent inside Kill itself: override and ability are gone before another frame
    // runs.
    EXPECT_EQ(avatar->PlayerDeathOverride(), nullptr);
    EXPECT_EQ(abilities->CurrentAbilityIds(), std::vector<std::string>{"fastest_foot"});
    EXPECT_NEAR(controller->CurrentSpeed(), 6.0f * 1.21f, 1e-5f);  // the other abilities stay
    EXPECT_FALSE(geometry->IsActivated());
    EXPECT_FALSE(controller->Enabled());
    EXPECT_TRUE(avatar->BlockInteractions());
    // An unabsorbed death sets this to 0, as the next test shows.
    EXPECT_FLOAT_EQ(World::TimeScale, 1.0f);
    runner.RunFrames(1);
    EXPECT_EQ(IconCount(), 1);  // only the speed-up's
    ASSERT_EQ(BurstCount(), 1);
    EXPECT_EQ(Bursts()[0]->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(Bursts()[0]->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    RunSeconds(1.24f);
    EXPECT_FALSE(geometry->IsActivated());
    RunSeconds(0.08f);  // past 1.3 s
    EXPECT_TRUE(geometry->IsActivated());
    EXPECT_TRUE(controller->Enabled());
    EXPECT_TRUE(avatar->BlockInteractions());
    EXPECT_EQ(avatarObject->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 2.0f));

    // Control returns at 1.3 s, but the shield lasts a second longer, to about 2.3 s. 1.24 + 0.08
    // + 0.92 s and the first frame stay just short of that; the next 0.08 s crosses it.
    RunSeconds(0.92f);  // 2.26 s
    EXPECT_TRUE(avatar->BlockInteractions());
    RunSeconds(0.08f);  // past 1 s more
    EXPECT_FALSE(avatar->BlockInteractions());

    // An ordinary death raises OnKilled within a second, so two more seconds would reveal a late
    // one.
    RunSeconds(2.0f);
    EXPECT_EQ(killed, 0);
}

TEST_F(ReincarnationEffectTest, ASecondReincarnationTakesOverAtOnce) {
    Grant("second_life");
    Grant("second_life");
    // The override slot takes one effect, so the second is refused with a warning, though its
    // ability stays owned and its icon shows.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Can't add Reincarnation effect, one is already added!"));
    EXPECT_EQ(IconCount(), 2);

    avatar->Kill();
    // Using up the first rebuilds the remaining effects, and the second then finds the slot free.
    EXPECT_NE(avatar->PlayerDeathOverride(), nullptr);
    EXPECT_EQ(abilities->CurrentAbilityIds().size(), 1u);
    // Outlasts the comeback of about 2.3 s, so the next death meets an avatar that is fully back.
    RunSeconds(2.4f);

    avatar->Kill();
    EXPECT_EQ(avatar->PlayerDeathOverride(), nullptr);
    EXPECT_TRUE(abilities->CurrentAbilityIds().empty());
    RunSeconds(2.4f);
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(IconCount(), 0);

    avatar->Kill();  // nothing left to absorb it
    EXPECT_FLOAT_EQ(World::TimeScale, 0.0f);
    RunSeconds(1.0f);
    EXPECT_EQ(killed, 1);
}

TEST_F(ReincarnationEffectTest, ARemovedEffectLeavesAnotherOverrideInPlace) {
    struct Other : PlayerCharacter::IPlayerDeathOverride {
        void HandlePlayerDeath(PlayerCharacter&) override {}
    } other;
    // Set before the grant, so the effect finds the slot taken. The rebuild below then removes the
    // effect, which may clear the slot only if it holds the effect itself.
    avatar->SetPlayerDeathOverride(&other);
    Grant("second_life");
    abilities->ClearAndReapplyAllEffectsFromAbilities();
    EXPECT_EQ(avatar->PlayerDeathOverride(), &other);
}

TEST_F(ReincarnationEffectTest, TheBurstLeavesPlayWhenItsParticlesStop) {
    Grant("second_life");
    avatar->Kill();
    runner.RunFrames(1);
    ASSERT_EQ(BurstCount(), 1);
    RunSeconds(1.0f);
    EXPECT_EQ(BurstCount(), 0);
}

}  // namespace
