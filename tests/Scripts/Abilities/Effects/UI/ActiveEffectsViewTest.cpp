/*
 * Checks the icons that viewable effects put in the HUD row: applying one adds a view made from
 * the template, removing it takes that view away, and the icon shows the effect's sprite and
 * cooldown. The avatar scene supplies the row, the effects view and its template, and the tests
 * read the row's children directly.
 */
#include "Scripts/Abilities/Effects/UI/ActiveEffectsView.h"

#include <gtest/gtest.h>

#include "Scripts/Abilities/Effects/UI/SingleEffectView.h"
#include "Scripts/Abilities/Effects/ViewableEffect.h"
#include "tests/Scripts/AvatarTestScene.h"
#include "engine/ui/Image.h"

namespace {

using Abilities::Effects::ViewableEffect;
using Abilities::Effects::UI::SingleEffectView;

// Adds nothing of its own, so Apply and Remove run as ViewableEffect has them.
class IconOnly : public ViewableEffect {
public:
    using ViewableEffect::ViewableEffect;
};

class ActiveEffectsViewTest : public avatar_testing::AvatarScene {};

TEST_F(ActiveEffectsViewTest, AppendsIconsAndRemovesOnlyTheOneAsked) {
    engine::SceneObject& shown = scene.CreateObject("AlreadyShown", &row->GetTransform());
    IconOnly first(effectsView, avatar_testing::IconSprite(21));
    IconOnly second(effectsView, avatar_testing::IconSprite(22));
    first.Apply();
    second.Apply();
    ASSERT_NE(first.CurrentView(), nullptr);
    ASSERT_NE(second.CurrentView(), nullptr);
    EXPECT_EQ(row->GetTransform().ChildAt(0), &shown.GetTransform());
    EXPECT_EQ(row->GetTransform().ChildAt(1), &first.CurrentView()->GetTransform());
    EXPECT_EQ(row->GetTransform().ChildAt(2), &second.CurrentView()->GetTransform());

    first.Remove();
    EXPECT_EQ(first.CurrentView(), nullptr);
    // The effect lets go of its view at once, but a frame is run so that the icon's object has
    // left the row before counting. AlreadyShown and the second icon make 2.
    runner.RunFrames(1);
    ASSERT_EQ(IconCount(), 2);
    EXPECT_EQ(row->GetTransform().ChildAt(1), &second.CurrentView()->GetTransform());
}

TEST_F(ActiveEffectsViewTest, ShowsTheSpriteWithAnEmptyCooldown) {
    IconOnly effect(effectsView, avatar_testing::IconSprite(21));
    effect.Apply();
    SingleEffectView* view = effect.CurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->effectIcon->GetSprite().texture, 21u);
    EXPECT_FLOAT_EQ(view->cooldownFiller->FillAmount(), 0.0f);  // the template's is full
    view->SetCooldown01(0.4f);
    EXPECT_FLOAT_EQ(view->cooldownFiller->FillAmount(), 0.4f);
}

TEST_F(ActiveEffectsViewTest, ReportsAMissingTemplate) {
    // The row itself stays in place, so an icon count of 0 shows that no half-built view was left
    // in it.
    effectsView->singleEffectViewTemplate.Reset();
    EXPECT_EQ(effectsView->CreateEffectView(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "singleEffectViewTemplate is not set"));
    EXPECT_EQ(IconCount(), 0);
}

}  // namespace
