/*
 * Indexes the builders by id once, at construction, and has the matching builder make the effect
 * at each request. The index holds raw pointers to objects that the builders vector owns, so the
 * two must change together.
 */
#include "Scripts/Abilities/Effects/EffectsFactory.h"

#include <cassert>

namespace Abilities::Effects {

EffectsFactory::EffectsFactory(std::vector<std::unique_ptr<IEffectBuilder>> builderList)
    : builders(std::move(builderList)) {
    effects.reserve(builders.size());
    for (const auto& builder : builders) {
        assert(builder && "an effects factory is built over builders");
        // The insertion stays outside the assert, because NDEBUG removes an assert together with
        // its argument.
        [[maybe_unused]] const bool added = effects.emplace(builder->Id(), builder.get()).second;
        assert(added && "effect ids are unique among the builders of one factory");
    }
}

std::unique_ptr<Effect> EffectsFactory::GetEffectById(const std::string& id) const {
    const auto found = effects.find(id);
    return found != effects.end() ? found->second->Build() : nullptr;
}

}  // namespace Abilities::Effects
