/*
 * Keeps the ingredients of a speed-up and makes a new effect from them on each Build call, which
 * the caller then owns.
 */
#include "Scripts/KorrinImplementation/Effects/SpeedUpEffectBuilder.h"

#include <cassert>

#include "Scripts/Abilities/Effects/UI/ActiveEffectsView.h"
#include "Scripts/KorrinImplementation/Effects/SpeedUpEffect.h"

namespace KorrinImplementation::Effects {

SpeedUpEffectBuilder::SpeedUpEffectBuilder(std::string id, ISpeedUpAffectable* target, float mult,
                                           Abilities::Effects::UI::ActiveEffectsView* effectsView,
                                           Abilities::Effects::SpriteSource icon)
    : target(target), mult(mult), effectsView(effectsView), id(std::move(id)), icon(std::move(icon)) {
    assert(target && "a speed-up needs a target");
    // A zero factor would turn speed 5 into 0, and 0 / 0 on removal is not a number.
    assert(mult != 0.0f && "a speed-up divides by its factor when removed");
}

std::unique_ptr<Abilities::Effects::Effect> SpeedUpEffectBuilder::Build() {
    // Without an icon source the effect gets a default sprite.
    return std::make_unique<SpeedUpEffect>(target, mult, effectsView.Get(), icon ? icon() : engine::Sprite{});
}

}  // namespace KorrinImplementation::Effects
