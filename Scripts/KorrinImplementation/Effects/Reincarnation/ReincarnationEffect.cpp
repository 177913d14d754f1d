/*
 * Takes the avatar's single death override while applied and, when the avatar dies, replaces the
 * death with a timed comeback. Handling the death removes the ability, and the rebuild that
 * follows destroys this effect in the middle of its own method. Everything after that point
 * therefore works on the avatar, a local copy of the template and a handle, never on members.
 */
#include "Scripts/KorrinImplementation/Effects/Reincarnation/ReincarnationEffect.h"

#include <typeinfo>

#include "Scripts/Audio/GameSound.h"
#include "Scripts/AutoDestroyableVFX.h"
#include "engine/core/TypeNames.h"
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace KorrinImplementation::Effects::Reincarnation {

namespace {
// Names the ability to use up, so it must equal the effect id that the ability asset carries.
constexpr const char* EffectId = "reincarnation";
}

ReincarnationEffect::ReincarnationEffect(Abilities::Effects::UI::ActiveEffectsView* effectsView,
                                         PlayerCharacter* playerCharacter,
                                         engine::AssetRef<engine::Template> reincarnationVfx,
                                         const engine::Sprite& sprite)
    : ViewableEffect(effectsView, sprite),
      playerCharacter(playerCharacter),
      reincarnationVfx(std::move(reincarnationVfx)) {}

ReincarnationEffect::~ReincarnationEffect() {
    // The avatar must never keep an override that is gone.
    if (PlayerCharacter* avatar = playerCharacter.Get(); avatar && avatar->PlayerDeathOverride() == this)
        avatar->SetPlayerDeathOverride(nullptr);
}

void ReincarnationEffect::Apply() {
    ViewableEffect::Apply();
    PlayerCharacter* avatar = playerCharacter.Get();
    if (!avatar) {
        engine::Log::Error("The reincarnation effect has no avatar to protect");
        return;
    }
    // The first effect keeps the slot. A second one stays applied but passive until a rebuild
    // removes both and the remaining ability's new effect finds the slot free.
    if (avatar->PlayerDeathOverride()) {
        engine::Log::Warning("Can't add Reincarnation effect, one is already added!");
        return;
    }
    avatar->SetPlayerDeathOverride(this);
}

void ReincarnationEffect::Remove() {
    ViewableEffect::Remove();
    // Checks for itself so that removing a passive second effect does not strip the protection of
    // the one holding the slot.
    if (PlayerCharacter* avatar = playerCharacter.Get(); avatar && avatar->PlayerDeathOverride() == this)
        avatar->SetPlayerDeathOverride(nullptr);
}

void ReincarnationEffect::HandlePlayerDeath(PlayerCharacter& avatar) {
    GameSound::Play(avatar, GameSound::Reincarnation);
    engine::Log::Info("Character behaviour is handled now by " + engine::FullTypeName(typeid(*this)));
    // Using up the ability rebuilds the effects, which frees this one: nothing below may touch it.
    const engine::AssetRef<engine::Template> vfx = reincarnationVfx;
    // If another reincarnation ability is owned, its new effect has already taken the slot when
    // this call returns, ready for the next death.
    if (auto* abilities = avatar.SharedAbilitiesController())
        abilities->RemoveAbilityAndEffectByEffectId(EffectId);
    else
        engine::Log::Error("PlayerCharacter on " + avatar.Object().Name() + ": no SharedAbilitiesController");

    // Hidden, immobile and out of reach of interactions; the three are not lifted together.
    avatar.EnableMesh(false);
    avatar.EnableMovement(false);
    avatar.SetBlockInteractions(true);
    if (vfx)
        AutoDestroyableVFX::PlayAt(*vfx, avatar.GetTransform().Position());
    else
        engine::Log::Error("The reincarnation effect has no visual effect template");

    // Unscaled: the comeback runs on schedule whatever the time scales.
    const engine::Handle<PlayerCharacter> self(&avatar);
    // Counted from the death: mesh and movement return at 1.3 s, interactions at 2.3 s. Both calls
    // are owned by the avatar, because this effect is gone long before they fire.
    engine::Tweens::CallLater(
        HiddenSeconds,
        [self] {
            // Captures a handle instead of a reference, so an avatar that no longer exists is
            // noticed.
            if (!self) return;
            self->EnableMesh(true);
            self->EnableMovement(true);
            engine::Tweens::CallLater(
                UntouchableSeconds,
                [self] {
                    if (self) self->SetBlockInteractions(false);
                },
                engine::TimeMode::Real)
                .SetOwner(self.Get());
        },
        engine::TimeMode::Real)
        .SetOwner(&avatar);
}

}  // namespace KorrinImplementation::Effects::Reincarnation
