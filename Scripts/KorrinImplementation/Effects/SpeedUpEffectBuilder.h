#pragma once
// Builds speed-up effects ("speedUp10P": the avatar's move controller, 1.21).
#include <string>

#include "Scripts/Abilities/Effects/IEffectBuilder.h"
#include "Scripts/KorrinImplementation/Effects/ISpeedUpAffectable.h"
#include "engine/core/Handle.h"

namespace Abilities::Effects::UI {
class ActiveEffectsView;
}

namespace KorrinImplementation::Effects {

class SpeedUpEffectBuilder : public Abilities::Effects::IEffectBuilder {
public:
    // `icon` is read at each build (the resource locator's FastestFootIcon).
    SpeedUpEffectBuilder(std::string id, ISpeedUpAffectable* target, float mult,
                         Abilities::Effects::UI::ActiveEffectsView* effectsView,
                         Abilities::Effects::SpriteSource icon = {});

    const std::string& Id() const override { return id; }
    std::unique_ptr<Abilities::Effects::Effect> Build() override;

private:
    ISpeedUpAffectable* target;
    float mult;
    engine::Handle<Abilities::Effects::UI::ActiveEffectsView> effectsView;
    std::string id;
    Abilities::Effects::SpriteSource icon;
};

}  // namespace KorrinImplementation::Effects
