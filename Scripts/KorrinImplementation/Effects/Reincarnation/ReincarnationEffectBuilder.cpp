/*
 * Turns the stored ingredients into a new, not yet applied effect at each build, so no two builds
 * share an effect object.
 */
#include "Scripts/KorrinImplementation/Effects/Reincarnation/ReincarnationEffectBuilder.h"

#include "Scripts/Abilities/Effects/UI/ActiveEffectsView.h"
#include "Scripts/KorrinImplementation/Effects/Reincarnation/ReincarnationEffect.h"
#include "Scripts/PlayerCharacter.h"

namespace KorrinImplementation::Effects::Reincarnation {

ReincarnationEffectBuilder::ReincarnationEffectBuilder(std::string id, PlayerCharacter* playerCharacter,
                                                       engine::AssetRef<engine::Template> vfx,
                                                       Abilities::Effects::UI::ActiveEffectsView* view,
                                                       Abilities::Effects::SpriteSource icon)
    : playerCharacter(playerCharacter),
      vfx(std::move(vfx)),
      view(view),
      id(std::move(id)),
      icon(std::move(icon)) {}

// The template is copied, not moved, because later builds need it too. A view or avatar that has
// gone is passed on as null; the effect reports a missing avatar when it is applied. Without an
// icon source the sprite is a default one.
std::unique_ptr<Abilities::Effects::Effect> ReincarnationEffectBuilder::Build() {
    return std::make_unique<ReincarnationEffect>(view.Get(), playerCharacter.Get(), vfx,
                                                 icon ? icon() : engine::Sprite{});
}

}  // namespace KorrinImplementation::Effects::Reincarnation
