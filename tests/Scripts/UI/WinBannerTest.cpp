#include "Scripts/UI/WinBanner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/Scripts/MomentsScene.h"

namespace gametest {
namespace {

class WinBannerTest : public MomentsScene {
protected:
    // Runs `seconds` and returns the banner's highest alpha meanwhile.
    float HighestAlpha(float seconds) {
        float highest = 0.0f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            runner.RunFrames(1);
            highest = std::max(highest, bannerGroup->Alpha());
        }
        return highest;
    }
};

TEST_F(WinBannerTest, AWonRoomPopsTheBannerOverTheFadeAndItLeavesBeforeTheNextReveal) {
    RunUntilPlayable();
    EXPECT_FLOAT_EQ(HighestAlpha(1.0f), 0.0f);  // nothing while the room is played

    Stick(0.0f, 1.0f);
    ASSERT_TRUE(runner.RunUntil([&] { return banner->IsShowing(); }, 300)) << "the exit was never reached";
    Stick(0.0f, 0.0f);
    EXPECT_TRUE(loadScreen->Object().IsActivated());  // the fade begins with it
    runner.RunSeconds(banner->showTime + 0.05f);
    EXPECT_FLOAT_EQ(bannerGroup->Alpha(), 1.0f);
    EXPECT_GT(banner->GetTransform().LocalScale().x, 1.0f);  // the pop

    ASSERT_TRUE(runner.RunUntil([&] { return captionText->Text() == "Level 2"; }, 240));
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_FLOAT_EQ(bannerGroup->Alpha(), 0.0f);
    EXPECT_EQ(banner->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(WinBannerTest, ALostRoomShowsNoBanner) {
    RunUntilPlayable();
    avatar->Kill();
    EXPECT_FLOAT_EQ(HighestAlpha(PlayerCharacter::DeathDelay + FadeTime + 1.5f), 0.0f);
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_EQ(CurrentRoomName(), "Room A");  // the loss reloaded the room, and it went unbannered
    EXPECT_EQ(progress.CurrentLevel(), 0);
}

TEST_F(WinBannerTest, ItLeavesTheRoomsTimingAlone) {
    // The same win as without a banner: the next room is playable at the same frame.
    RunUntilPlayable();
    Stick(0.0f, 1.0f);
    ASSERT_TRUE(runner.RunUntil([&] { return !MovementOn(); }, 300));
    Stick(0.0f, 0.0f);
    int frames = 0;
    ASSERT_TRUE(runner.RunUntil([&] { return ++frames, MovementOn(); }, 240));
    // Fade in, one frame for the old room to go, the 0.5 s reveal delay and the fade out.
    const int expected = static_cast<int>((2.0f * FadeTime + GamePipelineHandler::RevealDelay) * 60.0f);
    EXPECT_NEAR(frames, expected, 3);
}

}  // namespace
}  // namespace gametest
