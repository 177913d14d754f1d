/*
 * Keeps owned abilities apart from the effects they cause. Ids are what gets saved, ability
 * pointers are what effects are built from, and applied effects are derived state that can be
 * thrown away and rebuilt. Adding an ability or loading data changes only the two lists; an effect
 * appears when ApplyEffect or ClearAndReapplyAllEffectsFromAbilities is called afterwards.
 */
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"

#include <algorithm>
#include <cassert>

#include "Frameworks/Player/JsonHelper.h"
#include "engine/core/Log.h"

namespace KorrinImplementation::AbilitiesGameplay {

using Abilities::Items::Ability;

AbilitiesController::AbilitiesController(const Abilities::Effects::EffectsFactory* effectsFactory,
                                         const Abilities::Items::AbilitiesProvider* abilitiesProvider)
    : effectsFactory(effectsFactory), abilitiesProvider(abilitiesProvider) {
    assert(effectsFactory && abilitiesProvider && "the controller is built over a factory and a catalogue");
}

// Frees the effects still applied without calling Remove on them, so an effect that must undo
// something at that point does it in its own destructor.
AbilitiesController::~AbilitiesController() = default;

// Stores the address of the ability, not a copy: it must stay alive for as long as it is listed.
bool AbilitiesController::AddAbility(const Ability& ability) {
    engine::Log::Info(ability.id + " ability added");
    currentAbilityIds.push_back(ability.id);
    currentAbilities.push_back(&ability);
    return true;
}

void AbilitiesController::ApplyEffect(const Ability& ability) {
    std::unique_ptr<Abilities::Effects::Effect> effect = effectsFactory->GetEffectById(ability.EffectId());
    if (!effect) return;
    // A new object is never in the list already; the check holds for factories that reuse effects.
    if (!effect->Stacks() && std::any_of(appliedEffects.begin(), appliedEffects.end(),
                                         [&](const auto& applied) { return applied == effect; }))
        return;
    engine::Log::Info(ability.EffectId() + " effect applied");
    effect->Apply();
    appliedEffects.push_back(std::move(effect));
}

// Rebuilds everything instead of removing one effect, because applied effects are not linked to
// the abilities they came from. If two owned abilities name the same effect, one goes and the
// other's effect is applied afresh.
void AbilitiesController::RemoveAbilityAndEffectByEffectId(const std::string& effectId) {
    const auto ability = std::find_if(currentAbilities.begin(), currentAbilities.end(),
                                      [&](const Ability* a) { return a->EffectId() == effectId; });
    if (ability == currentAbilities.end()) return;
    // Copied before the erase, which invalidates the iterator.
    const std::string id = (*ability)->id;
    currentAbilities.erase(ability);
    // Searched by id, since positions can differ: saved ids a, x, b with x unknown to the
    // catalogue give abilities a, b, so b is at 2 in one list and 1 in the other.
    if (const auto idAt = std::find(currentAbilityIds.begin(), currentAbilityIds.end(), id);
        idAt != currentAbilityIds.end())
        currentAbilityIds.erase(idAt);
    ClearAndReapplyAllEffectsFromAbilities();
}

// Without `save` the change stays in memory until something else saves.
void AbilitiesController::RemoveAllAbilities(bool save) {
    RemoveAppliedEffects();
    currentAbilities.clear();
    currentAbilityIds.clear();
    if (save) FireValueChangeEvent();
}

void AbilitiesController::ClearAndReapplyAllEffectsFromAbilities() {
    RemoveAppliedEffects();
    for (const Ability* ability : currentAbilities) ApplyEffect(*ability);
}

void AbilitiesController::SerializeInto(Quarnel::Player::Json& token) {
    Quarnel::Player::JsonHelper::Add(token, CURRENT_ABILITIES_KEY, Quarnel::Player::Json(currentAbilityIds));
}

void AbilitiesController::ApplyData(const Quarnel::Player::Json& token) {
    // The empty list is the fallback, so data without the key means no abilities. Effects already
    // applied are not touched here.
    currentAbilityIds =
        Quarnel::Player::JsonHelper::TryParse(token, CURRENT_ABILITIES_KEY, std::vector<std::string>{});
    currentAbilities.clear();
    currentAbilities.reserve(currentAbilityIds.size());
    for (const std::string& id : currentAbilityIds)
        if (const Ability* ability = abilitiesProvider->GetElement(id)) currentAbilities.push_back(ability);
}

void AbilitiesController::RemoveAppliedEffects() {
    // Removed in order, freed only once all are removed: a removal may look at the others.
    for (const auto& effect : appliedEffects) effect->Remove();
    appliedEffects.clear();
}

}  // namespace KorrinImplementation::AbilitiesGameplay
