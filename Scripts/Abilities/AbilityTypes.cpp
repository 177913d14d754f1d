/*
 * Describes the item, ability and effect icon types to the content registry: the records first,
 * then the assets, then the view components. Each entry pairs a registered name with a C++ type or
 * member, so renaming the member in code leaves the registered name as it was. Base types are
 * registered ahead of the types that name them as Base.
 */
#include "Scripts/Abilities/AbilityTypes.h"

#include "Scripts/Abilities/Effects/UI/ActiveEffectsView.h"
#include "Scripts/Abilities/Effects/UI/SingleEffectView.h"
#include "Scripts/Abilities/Items/AbilitiesProvider.h"
#include "Scripts/Abilities/Items/Ability.h"
#include "Scripts/Abilities/Items/AbilityAsset.h"
#include "Scripts/Items/BaseItem.h"
#include "Scripts/Items/BaseItemAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"

void RegisterAbilityTypes(engine::TypeRegistry& types) {
    using Abilities::Items::Ability;
    using Abilities::Items::AbilityAsset;
    using AbilityCatalogue = Items::ItemsProvider<AbilityAsset, Ability>;

    types.Record<Items::BaseItem>("Items.BaseItem")
        .Field("id", &Items::BaseItem::id)
        .Field("sprite", &Items::BaseItem::sprite);
    // The id and sprite fields come through the base record, so only the added field is listed.
    types.Record<Ability>("Abilities.Items.Ability")
        .Base<Items::BaseItem>()
        .Field("effectId", &Ability::effectId);

    types.DataAsset<Items::BaseItemAsset<>>("Items.BaseItemAsset");  // abstract: listed, never made
    types.DataAsset<AbilityAsset>("Abilities.Items.AbilityAsset")
        .Base<Items::BaseItemAsset<>>()
        .Field("item", &Items::BaseItemAsset<Ability>::item);
    // The items member belongs to the ItemsProvider instance named by the alias, so the two type
    // arguments there must match those AbilitiesProvider derives from.
    types.DataAsset<Abilities::Items::AbilitiesProvider>("Abilities.Items.AbilitiesProvider")
        .Field("items", &AbilityCatalogue::items);

    using Abilities::Effects::UI::ActiveEffectsView;
    using Abilities::Effects::UI::SingleEffectView;
    types.Component<SingleEffectView>("Abilities.Effects.UI.SingleEffectView")
        .Field("effectIcon", &SingleEffectView::effectIcon).Required()
        .Field("cooldownFiller", &SingleEffectView::cooldownFiller).Required()
        .Action("SetCooldown01", &SingleEffectView::SetCooldown01);
    // CreateEffectView still checks both required fields at run time and returns null if either is
    // unset.
    types.Component<ActiveEffectsView>("Abilities.Effects.UI.ActiveEffectsView")
        .Field("singleEffectViewTemplate", &ActiveEffectsView::singleEffectViewTemplate).Required()
        .Field("root", &ActiveEffectsView::root).Required();
}
