#pragma once
// The avatar: its life (death, an optional override that absorbs it, resurrection), its per-room
// counters, a switch that blocks every touch, and the dispatch of touches to IInteractable. Movement
// is the move controller's; the avatar switches it and forwards forced moves and the input type.
#include <functional>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "Scripts/CharacterMoveController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class CharacterDeathEffect;

namespace KorrinImplementation::AbilitiesGameplay {
class AbilitiesController;
}

class PlayerCharacter : public engine::Component {
public:
    // Takes a death instead of the avatar (the reincarnation effect).
    class IPlayerDeathOverride {
    public:
        virtual ~IPlayerDeathOverride() = default;
        virtual void HandlePlayerDeath(PlayerCharacter& playerCharacter) = 0;
    };

    using AbilitiesController = KorrinImplementation::AbilitiesGameplay::AbilitiesController;

    // Seconds of unscaled time from an unabsorbed Kill to OnKilled.
    static constexpr float DeathDelay = 0.8f;

    // A death that no override absorbed has played out.
    engine::Event<> OnKilled;
    engine::Handle<engine::SceneObject> characterGeometryRoot;
    engine::Handle<CharacterDeathEffect> deathVFX;
    engine::Handle<engine::SceneObject> FXRoot;
    engine::Handle<CharacterMoveController> moveController;
    // Counter name, change (not the new total), dealer (the object that caused it, or none).
    engine::Event<const std::string&, int, engine::EngineObject*> OnCounterChanged;

    // Set by the composition root; owned there.
    AbilitiesController* SharedAbilitiesController() const { return sharedAbilitiesController; }
    void SetSharedAbilitiesController(AbilitiesController* value) { sharedAbilitiesController = value; }
    IPlayerDeathOverride* PlayerDeathOverride() const { return playerDeathOverride; }
    void SetPlayerDeathOverride(IPlayerDeathOverride* value) { playerDeathOverride = value; }
    // While true no touch reaches an interactable.
    bool BlockInteractions() const { return blockInteractions; }
    void SetBlockInteractions(bool value) { blockInteractions = value; }

    bool IsCharacterMoving() const;

    // Places the avatar with the identity rotation (trails are switched off across the jump).
    void SetWorldPosition(const glm::vec3& position);
    // Back for a new room: a pending OnKilled dropped and the death splash cleared, time factor 1,
    // effects rebuilt, counters emptied, touches open, mesh shown.
    void Resurrect();
    // Hit by a hazard: the override takes it if one is set; otherwise the avatar dies and OnKilled
    // follows 0.8 s later in unscaled time.
    void Kill();
    void EnableMovement(bool enable);
    void EnableMesh(bool enableMesh);
    void EnableVFX(bool enable);
    // Frozen and untouchable (the merchant's shop).
    void Suspend(bool suspended);
    // Walks to a point under program control, touches blocked; at the end `callback` runs first,
    // then touches are opened again.
    void MoveTo(const glm::vec3& worldPosition, const glm::vec3& finalLookAt, std::function<void()> callback);
    void SetInputType(CharacterMoveController::InputType inputType);

    // 0 for a counter never incremented.
    int GetCount(const std::string& counter) const;
    void IncrementCounter(const std::string& counter, int value, engine::EngineObject* dealer);

    void OnTriggerEntered(engine::Collider& other) override;
    void OnDestroyed() override;

private:
    void SetFxRootActive(bool active);
    void ClearCounters();

    AbilitiesController* sharedAbilitiesController = nullptr;
    IPlayerDeathOverride* playerDeathOverride = nullptr;
    bool blockInteractions = false;
    std::unordered_map<std::string, int> counters;
    engine::Tween killedCall;  // the pending OnKilled, killed with the avatar
};
