/*
 * Works on the target's live speed and keeps no copy of the old one.
 */
#include "Scripts/KorrinImplementation/Effects/SpeedUpEffect.h"

namespace KorrinImplementation::Effects {

SpeedUpEffect::SpeedUpEffect(ISpeedUpAffectable* target, float speedFactor,
                             Abilities::Effects::UI::ActiveEffectsView* activeEffectsView,
                             const engine::Sprite& sprite)
    : ViewableEffect(activeEffectsView, sprite), target(target), speedFactor(speedFactor) {}

void SpeedUpEffect::Apply() {
    ViewableEffect::Apply();
    target->SetCurrentSpeed(target->CurrentSpeed() * speedFactor);
}

void SpeedUpEffect::Remove() {
    ViewableEffect::Remove();
    // Dividing the speed of the moment lets overlapping factors come off in any order: 10 * 1.21 *
    // 2 / 1.21 leaves 20.
    target->SetCurrentSpeed(target->CurrentSpeed() / speedFactor);
}

}  // namespace KorrinImplementation::Effects
