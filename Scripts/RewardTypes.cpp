/*
 * Describes the reward, currency display, tutorial and screen-fitting components to the type
 * registry: a name for each, its fields, and which of those are required. The animator, the chest
 * and the currency view also get an inject operation, which is why their builders are kept in
 * variables. The registered strings are separate from the C++ names, so renaming a member does not
 * change its string.
 */
#include "Scripts/RewardTypes.h"

#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "Frameworks/njector/InjectOperations.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RewardChest/Chest.h"
#include "Scripts/SafeAreaFitter.h"
#include "Scripts/CameraAspectFitter.h"
#include "Scripts/UI/CurrencyView.h"
#include "Scripts/UI/KeyReceiver.h"
#include "Scripts/UI/RewardUiAnimator.h"
#include "Scripts/UI/TutorTween.h"
#include "engine/content/TypeRegistry.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

void RegisterRewardTypes(engine::TypeRegistry& types) {
    types.Component<UI::KeyReceiver>("UI.KeyReceiver")
        .Field("keySpriteTemplate", &UI::KeyReceiver::keySpriteTemplate).Required()
        .Field("keyContainer", &UI::KeyReceiver::keyContainer).Required();
    auto animator = types.Component<UI::RewardUiAnimator>("UI.RewardUiAnimator")
                        .Field("chestSpriteTemplate", &UI::RewardUiAnimator::chestSpriteTemplate).Required()
                        .Field("chestTarget", &UI::RewardUiAnimator::chestTarget).Required()
                        .Field("keySpriteTemplate", &UI::RewardUiAnimator::keySpriteTemplate).Required()
                        .Field("keyTarget", &UI::RewardUiAnimator::keyTarget).Required();
    // The operation is attached to the builder returned by the field chain, so the component has
    // to be described first.
    njector::AddInjectOperation(animator, &UI::RewardUiAnimator::Inject);
    // Only the lid is required, because Chest::Open cannot turn anything without it. The
    // particles, model and popVFX are tested before use and may stay empty. The wallet and the
    // animator are not listed as fields, since Chest::Inject sets them.
    auto chest = types.Component<RewardChest::Chest>("RewardChest.Chest")
                     .Field("value", &RewardChest::Chest::value)
                     .Field("lid", &RewardChest::Chest::lid).Required()
                     .Field("particles", &RewardChest::Chest::particles)
                     .Field("model", &RewardChest::Chest::model)
                     .Field("popVFX", &RewardChest::Chest::popVFX)
                     .Action("Open", &RewardChest::Chest::Open);
    njector::AddInjectOperation(chest, &RewardChest::Chest::Inject);

    auto view = types.Component<UI::CurrencyView>("UI.CurrencyView")
                    .Field("amount", &UI::CurrencyView::amount)
                    .Field("a2", &UI::CurrencyView::a2)
                    .Field("tween", &UI::CurrencyView::tween);
    njector::AddInjectOperation(view, &UI::CurrencyView::Inject);
    types.Component<UI::TutorTween>("UI.TutorTween")
        .Field("speed", &UI::TutorTween::speed)
        .Field("xScale", &UI::TutorTween::xScale)
        .Field("yScale", &UI::TutorTween::yScale);
    // It has no fields to fill in: OnCreated finds the rectangle on its own object and reads the
    // safe area from the running interface.
    types.Component<SafeAreaFitter>("SafeAreaFitter");
    types.Component<CameraAspectFitter>("CameraAspectFitter")
        .Field("referenceAspect", &CameraAspectFitter::referenceAspect);
}
