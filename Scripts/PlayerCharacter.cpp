#include "Scripts/PlayerCharacter.h"

#include <glm/gtc/quaternion.hpp>

#include "Scripts/Audio/GameSound.h"
#include "Scripts/CharacterDeathEffect.h"
#include "Frameworks/Player/Int32Math.h"
#include "Scripts/Interactor/IInteractable.h"
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"
#include "Scripts/World.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace {

void Activate(const engine::Handle<engine::SceneObject>& object, bool active, const PlayerCharacter& owner,
               const char* field) {
    if (engine::SceneObject* o = object.Get())
        o->Activate(active);
    else
        owner.ReportMissing(field);
}

}  // namespace

bool PlayerCharacter::IsCharacterMoving() const {
    const CharacterMoveController* controller = moveController.Get();
    return controller && controller->IsMoving();
}

void PlayerCharacter::SetWorldPosition(const glm::vec3& position) {
    SetFxRootActive(false);
    GetTransform().SetPose(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    SetFxRootActive(true);
}

void PlayerCharacter::Resurrect() {
    // A death still on its way (killed just after a win) belongs to the room that is gone.
    killedCall.Kill();
    if (CharacterDeathEffect* death = deathVFX.Get()) death->Clear();
    World::TimeScale = 1.0f;
    if (sharedAbilitiesController)
        sharedAbilitiesController->ClearAndReapplyAllEffectsFromAbilities();
    else
        engine::Log::Error("PlayerCharacter on " + Object().Name() + ": no SharedAbilitiesController");
    ClearCounters();
    blockInteractions = false;
    EnableMesh(true);
}

void PlayerCharacter::Kill() {
    if (playerDeathOverride) {
        playerDeathOverride->HandlePlayerDeath(*this);
        return;
    }
    GameSound::AvatarDied(*this);
    World::TimeScale = 0.0f;
    blockInteractions = true;
    if (CharacterDeathEffect* splash = deathVFX.Get())
        splash->Play();
    else
        ReportMissing("deathVFX");
    EnableMovement(false);
    EnableMesh(false);
    if (sharedAbilitiesController)
        sharedAbilitiesController->RemoveAllAbilities(true);
    else
        engine::Log::Error("PlayerCharacter on " + Object().Name() + ": no SharedAbilitiesController");
    ClearCounters();
    // Unscaled: the death plays out while the game is paused too.
    killedCall = engine::Tweens::CallLater(
                     DeathDelay, [this] { OnKilled.Invoke(); }, engine::TimeMode::Real)
                     .SetOwner(this);
}

void PlayerCharacter::EnableMovement(bool enable) {
    if (CharacterMoveController* controller = moveController.Get())
        controller->Activate(enable);
    else
        ReportMissing("moveController");
}

void PlayerCharacter::EnableMesh(bool enableMesh) {
    Activate(characterGeometryRoot, enableMesh, *this, "characterGeometryRoot");
}

void PlayerCharacter::EnableVFX(bool enable) {
    SetFxRootActive(enable);
}

void PlayerCharacter::Suspend(bool suspended) {
    blockInteractions = suspended;
    EnableMovement(!suspended);
    SetFxRootActive(!suspended);
}

void PlayerCharacter::MoveTo(const glm::vec3& worldPosition, const glm::vec3& finalLookAt,
                             std::function<void()> callback) {
    CharacterMoveController* controller = moveController.Get();
    if (!controller) {
        ReportMissing("moveController");
        return;
    }
    blockInteractions = true;
    // The caller's callback first, the unblocking last: a callback that suspends the avatar still
    // leaves touches open.
    engine::Handle<PlayerCharacter> self(this);
    controller->ForceMoveTo(worldPosition, finalLookAt, [self, callback = std::move(callback)] {
        if (callback) callback();
        if (self) self->blockInteractions = false;
    });
}

void PlayerCharacter::SetInputType(CharacterMoveController::InputType inputType) {
    if (CharacterMoveController* controller = moveController.Get())
        controller->SetCurrentInputType(inputType);
    else
        ReportMissing("moveController");
}

void PlayerCharacter::ClearCounters() {
    // Zeroed rather than erased, so that the next chest or key of the run finds its counter.
    for (auto& [name, count] : counters) count = 0;
}

int PlayerCharacter::GetCount(const std::string& counter) const {
    const auto found = counters.find(counter);
    return found != counters.end() ? found->second : 0;
}

void PlayerCharacter::IncrementCounter(const std::string& counter, int value, engine::EngineObject* dealer) {
    // A missing counter starts at 0, so it stores `value`; past the top it wraps like a 32-bit int.
    int& count = counters[counter];
    count = Quarnel::Player::AddWrapping(count, value);
    OnCounterChanged.Invoke(counter, value, dealer);
}

void PlayerCharacter::OnTriggerEntered(engine::Collider& other) {
    if (blockInteractions) return;
    // Only the other collider's own object: a touch of a room's child must not reach the room.
    if (auto* interactable = other.Object().Find<Interactor::IInteractable>())
        interactable->Interact(*this);
}

void PlayerCharacter::OnDestroyed() {
    killedCall.Kill();
    OnKilled.Clear();
    OnCounterChanged.Clear();
}

void PlayerCharacter::SetFxRootActive(bool active) {
    Activate(FXRoot, active, *this, "FXRoot");
}
