#pragma once
// Builds effects by id from the builders it was given (and owns).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Scripts/Abilities/Effects/Effect.h"
#include "Scripts/Abilities/Effects/IEffectBuilder.h"

namespace Abilities::Effects {

class EffectsFactory {
public:
    // Effect ids are unique among the builders.
    explicit EffectsFactory(std::vector<std::unique_ptr<IEffectBuilder>> builders);

    // A new effect on every call; none (silently) for an id without a builder.
    std::unique_ptr<Effect> GetEffectById(const std::string& id) const;

private:
    std::vector<std::unique_ptr<IEffectBuilder>> builders;
    std::unordered_map<std::string, IEffectBuilder*> effects;
};

}  // namespace Abilities::Effects
