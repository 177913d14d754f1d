/*
 * Checks the flashing of a key icon twice: first as a bare curve over the share of the flight,
 * then on a real icon flown through the reward scene.
 */
#include "Scripts/UI/KeyGlint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/Scripts/UI/RewardTestScene.h"

namespace {

// The peaks lie a third apart, so a curve that simply repeated would also peak at -0.5 and 1.5;
// those two cases require zero outside the flight.
TEST(KeyGlint, FlashesThreeTimesAndIsCalmAtTheStartAndTheLanding) {
    struct Case {
        float share;
        float strength;
    };
    for (const Case& c : {Case{0.0f, 0.0f}, Case{1.0f / 6.0f, 1.0f}, Case{1.0f / 3.0f, 0.0f}, Case{0.5f, 1.0f},
                          Case{2.0f / 3.0f, 0.0f}, Case{5.0f / 6.0f, 1.0f}, Case{1.0f, 0.0f}, Case{-0.5f, 0.0f},
                          Case{1.5f, 0.0f}})
        EXPECT_NEAR(UI::KeyGlint::StrengthAt(c.share), c.strength, 1e-4f) << "at " << c.share;
}

class KeyGlintFlight : public reward_testing::RewardScene {};

TEST_F(KeyGlintFlight, TheFlyingKeyBrightensAndSwellsAtEachFlashAndTheSlotKeepsTheKeysColour) {
    MakeKey("silver_key", {1.0f, 0.6f, 3.0f}).Interact(*avatar);
    ASSERT_EQ(IconCount(), 1);
    engine::Image& icon = *Icon(0)->Object().Find<engine::Image>();
    // The transparent black passed in would come back for an unknown type, so purple also shows
    // that the type was recognised.
    const glm::vec4 purple = UI::KeyReceiver::KeyColor("silver_key", glm::vec4(0.0f));

    // The first flash peaks at a sixth of the 1.2 s flight.
    RunSeconds(0.2f);
    EXPECT_GT(icon.Color().r, purple.r + 0.3f);
    EXPECT_GT(icon.Color().g, purple.g + 0.3f);
    EXPECT_FLOAT_EQ(icon.Color().a, 1.0f);
    EXPECT_GT(icon.GetTransform().LocalScale().x, 1.0f + 0.8f * UI::KeyGlint::Swell);
    // Calm between flashes: its own colour and size.
    RunSeconds(0.2f);
    // 0.4 s of 1.2 s is a third of the flight, where the strength is back at zero.
    EXPECT_NEAR(icon.Color().r, purple.r, 0.02f);
    EXPECT_NEAR(icon.GetTransform().LocalScale().x, 1.0f, 0.01f);

    // 1.4 s in all, past the landing: the icon is gone, so from here on only the slot is read.
    RunSeconds(1.0f);
    EXPECT_EQ(IconCount(), 0);
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0]->Find<engine::Image>()->Color(), purple);
}

}  // namespace
