#pragma once
// Absorbs one death: the avatar vanishes, reappears where it died 1.3 s later (unscaled) and stays
// untouchable for 1 s more. Used up by the death it absorbs.
#include "Scripts/Abilities/Effects/ViewableEffect.h"
#include "Scripts/PlayerCharacter.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/core/Handle.h"

namespace KorrinImplementation::Effects::Reincarnation {

class ReincarnationEffect : public Abilities::Effects::ViewableEffect,
                            public PlayerCharacter::IPlayerDeathOverride {
public:
    static constexpr float HiddenSeconds = 1.3f;
    static constexpr float UntouchableSeconds = 1.0f;

    // `reincarnationVfx`: a template whose root carries an AutoDestroyableVFX.
    ReincarnationEffect(Abilities::Effects::UI::ActiveEffectsView* effectsView,
                        PlayerCharacter* playerCharacter, engine::AssetRef<engine::Template> reincarnationVfx,
                        const engine::Sprite& sprite);
    ~ReincarnationEffect() override;

    void Apply() override;
    void Remove() override;
    void HandlePlayerDeath(PlayerCharacter& playerCharacter) override;

private:
    engine::Handle<PlayerCharacter> playerCharacter;
    engine::AssetRef<engine::Template> reincarnationVfx;
};

}  // namespace KorrinImplementation::Effects::Reincarnation
