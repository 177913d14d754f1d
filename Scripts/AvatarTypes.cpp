/*
 * Tells the engine's type registry the names of the avatar, effect and trigger components and
 * binds their fields and actions to C++ members. The strings are separate from the member names,
 * so renaming a member leaves its registered name as it was. A base type is registered before the
 * types that name it.
 */
#include "Scripts/AvatarTypes.h"

#include "Scripts/AutoDestroyableVFX.h"
#include "Scripts/CharacterDeathEffect.h"
#include "Scripts/CharacterMoveController.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RoomsCore/AbstractHandlerComponent.h"
#include "Scripts/Trigger/DisableTutorOnPlayerMove.h"
#include "Scripts/Trigger/SceneEventTrigger.h"
#include "Scripts/Trigger/Trigger.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Joystick.h"

void RegisterAvatarTypes(engine::TypeRegistry& types) {
    // The current speed and the sampled input are run-time state and are not listed: OnCreated
    // sets the speed from baseMoveSpeed. The animator is not required, as the controller skips it
    // when there is none.
    types.Component<CharacterMoveController>("CharacterMoveController")
        .Field("joystick", &CharacterMoveController::joystick).Required()
        .Field("baseMoveSpeed", &CharacterMoveController::baseMoveSpeed)
        .Field("animator", &CharacterMoveController::animator)
        .Field("rb", &CharacterMoveController::rb).Required()
        .Action("Activate", &CharacterMoveController::Activate);
    types.Component<CharacterDeathEffect>("CharacterDeathEffect")
        .Field("splash", &CharacterDeathEffect::splash).Required()
        .Field("pool", &CharacterDeathEffect::pool).Required()
        .Action("Play", &CharacterDeathEffect::Play);
    types.Component<PlayerCharacter>("PlayerCharacter")
        .Field("characterGeometryRoot", &PlayerCharacter::characterGeometryRoot)
        .Field("deathVFX", &PlayerCharacter::deathVFX).Required()
        .Field("FXRoot", &PlayerCharacter::FXRoot)
        .Field("moveController", &PlayerCharacter::moveController).Required()
        .Action("Kill", &PlayerCharacter::Kill)
        .Action("EnableMovement", &PlayerCharacter::EnableMovement)
        .Action("EnableMesh", &PlayerCharacter::EnableMesh)
        .Action("EnableVFX", &PlayerCharacter::EnableVFX)
        .Action("Suspend", &PlayerCharacter::Suspend);
    // PlaybackEnded is not listed, so listeners are added in code, and End clears them after each
    // playback.
    types.Component<AutoDestroyableVFX>("AutoDestroyableVFX")
        .Field("particleSystem", &AutoDestroyableVFX::particleSystem).Required()
        .Field("extraDelay", &AutoDestroyableVFX::extraDelay);

    types
        .Component<AbstractHandlerComponent>("AbstractHandlerComponent")  // abstract: listed, never made
        .Action("Handle", &AbstractHandlerComponent::Handle);
    types.Component<Trigger>("Trigger").Field("tag", &Trigger::tag);
    // Lists only its own field; the tag is registered once, with Trigger above.
    types.Component<SceneEventTrigger>("SceneEventTrigger")
        .Base<Trigger>()
        .Field("onTriggered", &SceneEventTrigger::onTriggered);
    // Handle is registered with the base type, so only the tutor is added here.
    types.Component<DisableTutorOnPlayerMove>("DisableTutorOnPlayerMove")
        .Base<AbstractHandlerComponent>()
        .Field("tutor", &DisableTutorOnPlayerMove::tutor).Required();
}
