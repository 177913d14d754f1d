/*
 * Holds what a reincarnation effect needs, so that one can be built whenever effects are rebuilt
 * from the owned abilities. It applies nothing itself, and ownership of each built effect passes
 * to the caller.
 */
#pragma once
// Builds reincarnation effects ("reincarnation").
#include <string>

#include "Scripts/Abilities/Effects/IEffectBuilder.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/core/Handle.h"

class PlayerCharacter;

namespace Abilities::Effects::UI {
class ActiveEffectsView;
}

namespace KorrinImplementation::Effects::Reincarnation {

class ReincarnationEffectBuilder : public Abilities::Effects::IEffectBuilder {
public:
    // `icon` is read at each build (the resource locator's ReincarnationIcon).
    ReincarnationEffectBuilder(std::string id, PlayerCharacter* playerCharacter,
                               engine::AssetRef<engine::Template> vfx,
                               Abilities::Effects::UI::ActiveEffectsView* view,
                               Abilities::Effects::SpriteSource icon = {});

    const std::string& Id() const override { return id; }
    std::unique_ptr<Abilities::Effects::Effect> Build() override;

private:
    // Handles, here and for the view, because the builder does not own these objects and looks
    // them up again at each build.
    engine::Handle<PlayerCharacter> playerCharacter;
    engine::AssetRef<engine::Template> vfx;
    engine::Handle<Abilities::Effects::UI::ActiveEffectsView> view;
    // Should match the id the effect uses up on death, which is a constant of its own.
    std::string id;
    Abilities::Effects::SpriteSource icon;
};

}  // namespace KorrinImplementation::Effects::Reincarnation
