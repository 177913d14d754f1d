/*
 * Follows rewards from the avatar or a chest to the HUD. Picking up a key raises a counter on the
 * avatar; the animator answers by reserving a hidden slot in the receiver and flying an icon to
 * it, and the landing shows the slot. A chest is announced by ChestTrigger and its icon flies to
 * the coin, then is kept for reuse. The times checked lie a little before and after each expected
 * moment, since the runner moves in whole frames.
 */
#include "Scripts/UI/RewardUiAnimator.h"

#include <gtest/gtest.h>

#include "tests/Scripts/UI/RewardTestScene.h"

namespace {

class RewardUiAnimatorTest : public reward_testing::RewardScene {
protected:
    // Half a pixel on each axis absorbs rounding in the projection and the canvas scale.
    static void ExpectNear(glm::vec2 a, glm::vec2 b) {
        EXPECT_NEAR(a.x, b.x, 0.5f);
        EXPECT_NEAR(a.y, b.y, 0.5f);
    }
};

TEST_F(RewardUiAnimatorTest, AKeySlotIsReservedAtPickUpAndShownWhenItsIconLands) {
    PickableKey& key = MakeKey("Silver_Key", {1.0f, 0.6f, 3.0f});
    key.Interact(*avatar);
    // The avatar counts under the type as written; only the receiver's side uses the lower-cased
    // name, which the exact comparison in KeyColor needs.
    EXPECT_EQ(avatar->GetCount("Silver_Key"), 1);

    // At once: a hidden slot of the lower-cased type and a purple icon where the key is seen.
    std::vector<engine::SceneObject*> slots = Slots();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_FALSE(Shown(*slots[0]));
    ASSERT_EQ(IconCount(), 1);
    engine::UiRect* icon = Icon(0);
    const glm::vec4 purple = UI::KeyReceiver::KeyColor("silver_key", glm::vec4(0.0f));
    // Exact equality holds because the glint has zero strength at the start of the flight.
    EXPECT_EQ(icon->Object().Find<engine::Image>()->Color(), purple);
    EXPECT_EQ(slots[0]->Find<engine::Image>()->Color(), purple);
    const glm::vec2 start = icon->ScreenPosition();
    ExpectNear(start, glm::vec2(camera->Project(key.GetTransform().Position())));
    const glm::vec2 landing = slots[0]->Find<engine::UiRect>()->ScreenPosition();

    // 1.1 s of the 1.2 s flight: the icon has covered over nine tenths of the way, but the slot
    // stays hidden until it lands.
    RunSeconds(1.1f);
    EXPECT_FALSE(Shown(*slots[0]));
    EXPECT_GT(glm::distance(icon->ScreenPosition(), start), 0.9f * glm::distance(landing, start));
    RunSeconds(0.15f);
    EXPECT_TRUE(Shown(*slots[0]));
    // One more frame lets the landed icon go.
    runner.RunFrames(1);
    EXPECT_EQ(IconCount(), 0);
}

TEST_F(RewardUiAnimatorTest, SpendingKeysInFlightLeavesNoSlotAndShowsNothing) {
    PickableKey& first = MakeKey("golden_key", {0.0f, 0.6f, 2.0f});
    PickableKey& second = MakeKey("golden_key", {2.0f, 0.6f, 2.0f});
    first.Interact(*avatar);
    second.Interact(*avatar);
    ASSERT_EQ(IconCount(), 2);
    // This removes both reserved slots at once while the icons fly on; each then lands on a slot
    // that no longer exists, which has to be harmless.
    avatar->IncrementCounter("golden_key", -2, nullptr);  // a gate costing two
    RunSeconds(1.5f);
    EXPECT_TRUE(Slots().empty());
    EXPECT_EQ(IconCount(), 0);
}

TEST_F(RewardUiAnimatorTest, SpentKeysLeaveTheRowAtOnceOldestFirst) {
    receiver->AdjustCounter("golden_key", 3);
    std::vector<engine::SceneObject*> before = Slots();
    avatar->IncrementCounter("golden_key", -2, nullptr);
    runner.RunFrames(1);
    ASSERT_EQ(Slots().size(), 1u);
    // Of three slots the first two go, so the survivor is the one formerly at index 2.
    EXPECT_EQ(Slots()[0], before[2]);
    avatar->IncrementCounter("boss_heart", -1, nullptr);  // a counter without slots
    EXPECT_EQ(Slots().size(), 1u);
}

// A flight needs a rise and a key as the dealer. The button is a dealer but no key, the chest
// counter has no dealer, and a change of 0 is no rise; none of them may reserve a slot either.
TEST_F(RewardUiAnimatorTest, ARiseWithoutAKeyDealerStartsNoFlight) {
    engine::SceneObject& button = scene.CreateObject("Button");
    avatar->IncrementCounter("golden_key", 1, &button.GetTransform().Object());
    avatar->IncrementCounter("default_chest", 1, nullptr);
    avatar->IncrementCounter("golden_key", 0, nullptr);
    EXPECT_EQ(IconCount(), 0);
    EXPECT_TRUE(Slots().empty());
}

TEST_F(RewardUiAnimatorTest, APlayedOutDeathEmptiesTheRow) {
    MakeKey("golden_key", {0.0f, 0.6f, 2.0f}).Interact(*avatar);
    receiver->AdjustCounter("silver_key", 2);
    // Lets the picked-up key land first, so the row holds 1 golden and 2 silver slots before the
    // death.
    RunSeconds(1.3f);
    ASSERT_EQ(Slots().size(), 3u);
    avatar->Kill();
    // The row is not emptied by the kill itself but between 0.7 s and 0.85 s after it.
    RunSeconds(0.7f);
    EXPECT_EQ(Slots().size(), 3u);
    RunSeconds(0.15f);
    EXPECT_TRUE(Slots().empty());
}

TEST_F(RewardUiAnimatorTest, AChestIconFliesToTheCoinAndShrinksInItsLastHalfSecond) {
    animator->ChestTrigger({0.0f, 0.5f, 4.0f});
    ASSERT_EQ(IconCount(), 1);
    engine::UiRect* icon = Icon(0);
    engine::Transform& t = icon->GetTransform();
    const glm::vec2 start = icon->ScreenPosition();
    // Rounds to 41 frames, about 0.683 s, just before the shrinking begins; the 6 frames of the
    // next step carry it to about 0.783 s, inside the shrink.
    RunSeconds(0.68f);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
    EXPECT_GT(glm::distance(icon->ScreenPosition(), start), 1.0f);
    RunSeconds(0.1f);
    EXPECT_LT(t.LocalScale().x, 1.0f);
    EXPECT_GT(t.LocalScale().x, 0.5f);
    RunSeconds(0.4f);  // 1.18 s: nearly there and nearly gone
    EXPECT_LT(t.LocalScale().x, 0.02f);
    EXPECT_LT(glm::distance(icon->ScreenPosition(), coin->ScreenPosition()), 2.0f);
    RunSeconds(0.05f);
    EXPECT_EQ(IconCount(), 0);
}

// A landed chest icon flies again for the next chest, starting as the template made it: full size,
// where the new chest is, not where the last flight ended.
TEST_F(RewardUiAnimatorTest, ALandedChestIconFliesAgainForTheNextChestAsIfNew) {
    animator->ChestTrigger({0.0f, 0.5f, 4.0f});
    // Still usable after the landing, because a chest icon is deactivated and not destroyed.
    engine::UiRect* first = Icon(0);
    RunSeconds(1.3f);
    ASSERT_EQ(IconCount(), 0);
    EXPECT_EQ(AllIconCount(), 1) << "the landed icon is kept";
    // The kept icon stays shrunken while put away, so the next flight has to restore its scale and
    // position itself.
    EXPECT_LT(first->GetTransform().LocalScale().x, 0.02f);

    const glm::vec3 next{2.0f, 0.5f, 6.0f};
    animator->ChestTrigger(next);
    ASSERT_EQ(IconCount(), 1);
    EXPECT_EQ(AllIconCount(), 1) << "no second copy";
    engine::UiRect* again = Icon(0);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetTransform().LocalScale(), glm::vec3(1.0f));
    ExpectNear(again->ScreenPosition(), glm::vec2(camera->Project(next)));
    RunSeconds(0.78f);
    EXPECT_LT(again->GetTransform().LocalScale().x, 1.0f) << "it shrinks again in its last half second";
    EXPECT_GT(again->GetTransform().LocalScale().x, 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(IconCount(), 0);
    EXPECT_LT(glm::distance(again->ScreenPosition(), coin->ScreenPosition()), 2.0f);
}

// Two chests opened close together fly two icons; both are kept for later chests.
TEST_F(RewardUiAnimatorTest, ChestsOpenedTogetherFlyAnIconEach) {
    animator->ChestTrigger({0.0f, 0.5f, 4.0f});
    // The first icon is still in flight and cannot be reused, so the second chest needs another.
    RunSeconds(0.3f);
    animator->ChestTrigger({1.0f, 0.5f, 4.0f});
    ASSERT_EQ(IconCount(), 2);
    EXPECT_NE(Icon(0), Icon(1));
    RunSeconds(1.3f);
    EXPECT_EQ(IconCount(), 0);
    EXPECT_EQ(AllIconCount(), 2);
}

// The overlay of a game makes its chest icons as it is created, so that opening a chest copies
// nothing.
TEST_F(RewardUiAnimatorTest, MakesItsChestIconsAheadWhenCreated) {
    engine::SceneObject& overlay = scene.CreateObject("SecondOverlay", animator->GetTransform().Parent());
    // Inactive while the fields are set, so the animator finds its template when activation
    // creates it; set later, they would come too late for the icons made ahead.
    overlay.Activate(false);
    overlay.Add<engine::UiRect>();
    auto& second = overlay.Add<UI::RewardUiAnimator>();
    second.chestSpriteTemplate = content.assets.Load<engine::Template>("chest-icon.json");
    second.chestTarget = coin;
    overlay.Activate(true);
    engine::Transform& t = overlay.GetTransform();
    ASSERT_EQ(t.ChildCount(), UI::RewardUiAnimator::ReadyChestIcons);
    for (int i = 0; i < t.ChildCount(); ++i) EXPECT_FALSE(t.ChildAt(i)->Object().IsActivated());
    second.ChestTrigger({0.0f, 0.5f, 4.0f});
    // No avatar was injected into this animator: a chest flight needs only the template, the
    // target and a camera.
    EXPECT_EQ(t.ChildCount(), UI::RewardUiAnimator::ReadyChestIcons) << "a kept icon flew";
    int flying = 0;
    for (int i = 0; i < t.ChildCount(); ++i) flying += t.ChildAt(i)->Object().IsActivated() ? 1 : 0;
    EXPECT_EQ(flying, 1);
}

TEST_F(RewardUiAnimatorTest, WithoutAPrimaryCameraNoIconIsMade) {
    engine::Destroy(camera->Object());
    // The destroyed camera is gone only after a frame; triggering sooner would not test its
    // absence.
    runner.RunFrames(1);
    animator->ChestTrigger({0.0f, 0.5f, 4.0f});
    EXPECT_EQ(IconCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no main camera"));
}

}  // namespace
