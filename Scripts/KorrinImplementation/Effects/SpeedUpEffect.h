#pragma once
// Multiplies the target's speed while applied and divides it out again when removed.
#include "Scripts/Abilities/Effects/ViewableEffect.h"
#include "Scripts/KorrinImplementation/Effects/ISpeedUpAffectable.h"

namespace KorrinImplementation::Effects {

class SpeedUpEffect : public Abilities::Effects::ViewableEffect {
public:
    // The target must outlive the effect (the avatar's move controller lives with the game scene).
    SpeedUpEffect(ISpeedUpAffectable* target, float speedFactor,
                  Abilities::Effects::UI::ActiveEffectsView* activeEffectsView, const engine::Sprite& sprite);

    void Apply() override;
    void Remove() override;

private:
    ISpeedUpAffectable* target;
    float speedFactor;
};

}  // namespace KorrinImplementation::Effects
