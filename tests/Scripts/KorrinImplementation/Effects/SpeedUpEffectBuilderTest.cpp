/*
 * Checks that the effects this builder makes multiply the character's speed on Apply and divide it
 * back on Remove, and that each one carries the icon that was current when it was built. The tests
 * call the builder directly, without going through the abilities controller.
 */
#include "Scripts/KorrinImplementation/Effects/SpeedUpEffectBuilder.h"

#include <gtest/gtest.h>

#include "Scripts/Abilities/Effects/UI/SingleEffectView.h"
#include "Scripts/Abilities/Effects/ViewableEffect.h"
#include "tests/Scripts/AvatarTestScene.h"
#include "engine/ui/Image.h"

namespace {

using KorrinImplementation::Effects::SpeedUpEffectBuilder;

class SpeedUpEffectBuilderTest : public avatar_testing::AvatarScene {};

TEST_F(SpeedUpEffectBuilderTest, BuildsEffectsThatMultiplyAndDivideTheSpeed) {
    SpeedUpEffectBuilder builder("speedUp10P", controller, 1.21f, effectsView);
    EXPECT_EQ(builder.Id(), "speedUp10P");
    auto effect = builder.Build();
    effect->Apply();
    // 6 × 1.21 = 7.26; the removal below divides it back to 6.
    EXPECT_NEAR(controller->CurrentSpeed(), 7.26f, 1e-5f);
    effect->Remove();
    EXPECT_NEAR(controller->CurrentSpeed(), 6.0f, 1e-5f);
    effect->Apply();  // still valid after a removal
    EXPECT_NEAR(controller->CurrentSpeed(), 7.26f, 1e-5f);
}

TEST_F(SpeedUpEffectBuilderTest, ReadsTheIconAtEachBuild) {
    engine::TextureId icon = 31;
    // Captures icon by reference, so a later change reaches the next Build.
    SpeedUpEffectBuilder builder("speedUp10P", controller, 1.21f, effectsView,
                                 [&] { return avatar_testing::IconSprite(icon); });
    auto first = builder.Build();
    icon = 32;  // the locator's sprite changed (a new game scene)
    auto second = builder.Build();
    // Both are applied after the icon changed, so a first view still showing 31 proves the sprite
    // was read in Build and not in Apply.
    first->Apply();
    second->Apply();
    // Build returns a more general type; this unchecked cast relies on the builder making viewable
    // effects.
    auto* firstView = static_cast<Abilities::Effects::ViewableEffect&>(*first).CurrentView();
    auto* secondView = static_cast<Abilities::Effects::ViewableEffect&>(*second).CurrentView();
    ASSERT_NE(firstView, nullptr);
    ASSERT_NE(secondView, nullptr);
    EXPECT_EQ(firstView->effectIcon->GetSprite().texture, 31u);
    EXPECT_EQ(secondView->effectIcon->GetSprite().texture, 32u);
}

}  // namespace
