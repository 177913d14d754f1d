/*
 * Checks the row of key slots without any flying icon. AdjustCounter adds visible slots or removes
 * old ones, while MakeSlot reserves a hidden slot that a later Show reveals. Removal is marked at
 * once but finishes with the frame, so tests that look at the row after spending run one frame
 * first.
 */
#include "Scripts/UI/KeyReceiver.h"

#include <gtest/gtest.h>

#include "tests/Scripts/UI/RewardTestScene.h"

namespace {

using UI::KeyReceiver;

class KeyReceiverTest : public reward_testing::RewardScene {};

// An exact match of the type picks the tint; any other type gets back the colour passed in, alpha
// included.
TEST(KeyReceiver, TintsGoldenAndSilverKeysAndLeavesOthersAlone) {
    const glm::vec4 own{0.1f, 0.2f, 0.3f, 0.4f};
    struct Case {
        const char* type;
        glm::vec4 expected;
    } cases[] = {
        {"golden_key", {1.0f, 0.82f, 0.0f, 1.0f}},
        {"silver_key", {0x75 / 255.0f, 0x64 / 255.0f, 0xB0 / 255.0f, 1.0f}},
        {"Silver_Key", own},  // compared exactly
        {"boss_heart", own},
    };
    for (const Case& c : cases) {
        const glm::vec4 got = KeyReceiver::KeyColor(c.type, own);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-6f) << c.type << " channel " << i;
    }
}

TEST_F(KeyReceiverTest, MakesAHiddenSlotAlreadyPlacedAtTheEndOfTheRow) {
    receiver->AdjustCounter("golden_key", 1);
    engine::UiRect* slot = receiver->MakeSlot("silver_key");
    ASSERT_NE(slot, nullptr);
    std::vector<engine::SceneObject*> slots = Slots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1], &slot->Object());
    EXPECT_TRUE(Shown(*slots[0]));
    EXPECT_FALSE(Shown(*slots[1]));
    // Placed at once: one slot width (72) and the spacing (12) after the first, in screen pixels.
    const float pixelsPerUnit = slots[0]->Find<engine::UiRect>()->ScreenRect().Size().x / 72.0f;
    EXPECT_NEAR(slot->ScreenPosition().x - slots[0]->Find<engine::UiRect>()->ScreenPosition().x,
                84.0f * pixelsPerUnit, 0.01f);
    EXPECT_EQ(slots[1]->Find<engine::Image>()->Color(), KeyReceiver::KeyColor("silver_key", glm::vec4(1.0f)));

    receiver->Show(slot);
    EXPECT_TRUE(Shown(*slots[1]));
}

// The row is silver, golden, golden, golden; spending two golden keys takes indices 1 and 2 and
// leaves 0 and 3. The old pointers are only compared as addresses afterwards, since two of their
// objects are gone.
TEST_F(KeyReceiverTest, SpendingRemovesTheOldestSlotsOfThatTypeOnly) {
    receiver->AdjustCounter("silver_key", 1);
    receiver->AdjustCounter("golden_key", 3);
    std::vector<engine::SceneObject*> before = Slots();
    receiver->AdjustCounter("golden_key", -2);
    runner.RunFrames(1);
    std::vector<engine::SceneObject*> after = Slots();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);  // the silver one
    EXPECT_EQ(after[1], before[3]);  // the newest golden one
    EXPECT_EQ(receiver->SlotCount("golden_key"), 1);
}

// Spending 5 of 2 stops at zero instead of going negative or taking slots of another type.
TEST_F(KeyReceiverTest, SpendingMoreThanThereIsEmptiesThatTypeAndStops) {
    receiver->AdjustCounter("golden_key", 2);
    receiver->AdjustCounter("silver_key", 1);
    receiver->AdjustCounter("golden_key", -5);
    runner.RunFrames(1);
    EXPECT_EQ(receiver->SlotCount("golden_key"), 0);
    EXPECT_EQ(receiver->SlotCount("silver_key"), 1);
    EXPECT_EQ(Slots().size(), 1u);
}

// Listed types are set to their count, not increased by it: golden falls from 3 to 1, silver rises
// from 0 to 2, and the unlisted heart keeps its 1, which makes 4 slots.
TEST_F(KeyReceiverTest, ResetMatchesTheListedCountsAndLeavesOtherTypes) {
    receiver->AdjustCounter("golden_key", 3);
    receiver->AdjustCounter("boss_heart", 1);
    receiver->ResetCounter({{"golden_key", 1}, {"silver_key", 2}});
    runner.RunFrames(1);
    EXPECT_EQ(receiver->SlotCount("golden_key"), 1);
    EXPECT_EQ(receiver->SlotCount("silver_key"), 2);
    EXPECT_EQ(receiver->SlotCount("boss_heart"), 1);
    EXPECT_EQ(Slots().size(), 4u);
    for (engine::SceneObject* slot : Slots()) EXPECT_TRUE(Shown(*slot));
}

TEST_F(KeyReceiverTest, ShowingARemovedSlotDoesNothing) {
    // Held as a handle because the slot is destroyed before the last Show; the raw image pointer
    // below is read only before the frame runs, while the object still exists.
    engine::Handle<engine::UiRect> slot = receiver->MakeSlot("golden_key");
    engine::Image* image = slot->Object().Find<engine::Image>();
    receiver->AdjustCounter("golden_key", -1);
    receiver->Show(slot);  // the same frame: the slot is on its way out
    EXPECT_FALSE(image->Enabled());
    runner.RunFrames(1);
    receiver->Show(slot);  // gone
    EXPECT_TRUE(Slots().empty());
}

// Without a template the call returns null and leaves no entry in keys, so the counts cannot
// include a slot that was never made.
TEST_F(KeyReceiverTest, ReportsAMissingTemplate) {
    receiver->keySpriteTemplate.Reset();
    EXPECT_EQ(receiver->MakeSlot("golden_key"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "keySpriteTemplate is not set"));
    EXPECT_TRUE(receiver->keys.empty());
}

}  // namespace
