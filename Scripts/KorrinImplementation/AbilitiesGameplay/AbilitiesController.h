#pragma once
// The abilities the player owns (saved under "CAAB") and the effects applied from them. Abilities
// last until a death; effects are rebuilt from them at every room start.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Abilities/Effects/Effect.h"
#include "Scripts/Abilities/Effects/EffectsFactory.h"
#include "Scripts/Abilities/Items/AbilitiesProvider.h"
#include "Scripts/Abilities/Items/Ability.h"
#include "Frameworks/Player/PlayerDataHolder.h"

namespace KorrinImplementation::AbilitiesGameplay {

class AbilitiesController : public Quarnel::Player::PlayerDataHolder {
public:
    static constexpr const char* CURRENT_ABILITIES_KEY = "CAAB";

    // Both must outlive the controller (the composition root's factory, the catalogue asset).
    AbilitiesController(const Abilities::Effects::EffectsFactory* effectsFactory,
                        const Abilities::Items::AbilitiesProvider* abilitiesProvider);
    ~AbilitiesController() override;

    // Records a newly owned ability (no effect, no save); always true.
    bool AddAbility(const Abilities::Items::Ability& ability);
    // Applies a new effect of the id the ability names, if there is a builder for it.
    void ApplyEffect(const Abilities::Items::Ability& ability);
    // Drops the first owned ability naming the effect id and rebuilds the effects (no save).
    void RemoveAbilityAndEffectByEffectId(const std::string& effectId);
    // Removes every effect and forgets every ability; saves if asked.
    void RemoveAllAbilities(bool save);
    void ClearAndReapplyAllEffectsFromAbilities();

    void SerializeInto(Quarnel::Player::Json& token) override;
    void ApplyData(const Quarnel::Player::Json& token) override;
    std::optional<std::vector<std::string>> ReadKeys() const override {
        return std::vector<std::string>{CURRENT_ABILITIES_KEY};
    }

    // In purchase order, duplicates kept; a saved id missing from the catalogue stays in the ids only.
    const std::vector<const Abilities::Items::Ability*>& CurrentAbilities() const { return currentAbilities; }
    const std::vector<std::string>& CurrentAbilityIds() const { return currentAbilityIds; }
    std::size_t AppliedEffectCount() const { return appliedEffects.size(); }

private:
    void RemoveAppliedEffects();

    std::vector<const Abilities::Items::Ability*> currentAbilities;
    std::vector<std::string> currentAbilityIds;
    const Abilities::Effects::EffectsFactory* effectsFactory;
    std::vector<std::unique_ptr<Abilities::Effects::Effect>> appliedEffects;
    const Abilities::Items::AbilitiesProvider* abilitiesProvider;
};

}  // namespace KorrinImplementation::AbilitiesGameplay
