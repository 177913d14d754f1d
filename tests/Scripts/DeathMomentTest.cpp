/*
 * Kills the avatar in a running level and follows the camera shake and screen flash up to the
 * reported loss. Both effects start within the Kill() call, play out during the death delay and
 * are over before the level ends. A death taken over by an override starts neither. The moment
 * hangs on the death effect's Played event and must leave it when destroyed.
 */
#include "Scripts/DeathMoment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/Scripts/MomentsScene.h"

namespace gametest {
namespace {

class DeathMomentTest : public MomentsScene {
protected:
    DeathMomentTest() {
        pipeline->LevelEnd.Subscribe([this](bool win) { levelEnds.push_back(win); });
    }
    glm::vec3 CameraPosition() const { return shake->GetTransform().LocalPosition(); }

    std::vector<bool> levelEnds;
};

TEST_F(DeathMomentTest, TheFatalTouchShakesTheCameraAndFlashesAndTheLossKeepsItsTime) {
    RunUntilPlayable();
    avatar->Kill();
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_TRUE(flash->IsFlashing());

    float swing = 0.0f, brightest = 0.0f;
    for (int frame = 0; frame < 15; ++frame) {  // a quarter of a second
        runner.RunFrames(1);
        swing = std::max(swing, glm::length(CameraPosition() - CameraRest));
        brightest = std::max(brightest, flashGroup->Alpha());
    }
    EXPECT_GT(swing, 0.1f);
    // The flash is read once per frame and can peak between two readings, hence the tolerance.
    EXPECT_NEAR(brightest, flash->peakAlpha, 0.03f);
    EXPECT_GT(flashGroup->Alpha(), 0.0f);  // mid-way, dying away
    EXPECT_LT(flashGroup->Alpha(), flash->peakAlpha);

    // Stops 0.05 s short of the loss: with a delay of 0.8 s this runs 0.5 s after the first 0.25
    // s. The 0.1 s that follow then cross the moment of the loss.
    runner.RunSeconds(PlayerCharacter::DeathDelay - 0.25f - 0.05f);
    EXPECT_TRUE(levelEnds.empty());  // still 0.8 s from the touch to the loss
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(CameraPosition(), CameraRest);
    EXPECT_FLOAT_EQ(flashGroup->Alpha(), 0.0f);
    runner.RunSeconds(0.1f);
    EXPECT_EQ(levelEnds, std::vector<bool>{false});
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

// Takes over the avatar's death and only counts the calls.
class Absorber : public PlayerCharacter::IPlayerDeathOverride {
public:
    void HandlePlayerDeath(PlayerCharacter&) override { ++absorbed; }
    int absorbed = 0;
};

TEST_F(DeathMomentTest, ADeathThatIsAbsorbedPlaysNoMoment) {
    RunUntilPlayable();
    Absorber absorber;
    avatar->SetPlayerDeathOverride(&absorber);
    avatar->Kill();
    runner.RunFrames(5);
    EXPECT_EQ(absorber.absorbed, 1);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(CameraPosition(), CameraRest);
    EXPECT_FLOAT_EQ(flashGroup->Alpha(), 0.0f);
    // The avatar outlives this local object, so its pointer to it is cleared before the object
    // goes out of scope.
    avatar->SetPlayerDeathOverride(nullptr);
}

TEST_F(DeathMomentTest, ItLetsGoOfTheDeathSplashWhenItGoes) {
    CharacterDeathEffect& death = *avatar->deathVFX;
    EXPECT_EQ(death.Played.SubscriberCount(), 1u);
    // The avatar's death effect lives on, so a subscription left behind would call into a
    // destroyed object at the next death.
    engine::Destroy(moment->Object());
    runner.RunFrames(1);
    EXPECT_EQ(death.Played.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace gametest
