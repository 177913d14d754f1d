/*
 * Carries one level from creation to its result. Creation settles the shared environment,
 * OnLevelLoaded subscribes to the end trigger, and InstallPlayerCharacter places the avatar and
 * starts a routine that waits for its first move. That routine runs the handlers and then raises
 * PlayerStartedMoving, while the trigger or the avatar's death raises LevelComplete. Subscriptions
 * carry the room as their owner, so the room can later remove its own and leave those of others.
 */
#include "Scripts/RoomsCore/Room.h"

#include "Scripts/PlayerCharacter.h"
#include "Scripts/RoomsCore/AbstractHandlerComponent.h"
#include "Scripts/RoomsCore/RoomEnvironmentAsset.h"
#include "Scripts/RoomsCore/UVSwappableAsset.h"
#include "Scripts/Trigger/Trigger.h"
#include "engine/content/Copy.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void Room::OnCreated() {
    ShareEnvironment();
    if (swapMeshUvs) SwapMeshUvs();
}

void Room::ShareEnvironment() {
    const engine::Template* environment = environmentAsset.Get();
    if (!environment) return ReportMissing("environmentAsset");
    // The id is read from the template itself, so a room whose environment is already in the scene
    // makes no copy.
    const auto* wanted = environment->Root().Find<RoomEnvironmentAsset>();
    if (!wanted) {
        engine::Log::Error("Room '" + Object().Name() + "': the environment template '" +
                           environment->Path() + "' has no RoomEnvironmentAsset at its root");
        return;
    }
    RoomEnvironmentAsset* current = sharedEnvironment.Get();
    // Rooms with the ids "a", "a", "b" in turn make two copies: the second room keeps the first
    // one's, and the third replaces it.
    if (current && current->Id() == wanted->Id()) return;
    if (current) engine::Destroy(current->Object());
    // At the scene root, not inside the room, so that it outlives the room.
    engine::SceneObject* copy = engine::CreateCopy(*environment);
    // If the copy fails the handle is left empty, so the next room tries again instead of
    // comparing with an old id.
    sharedEnvironment = copy ? copy->Find<RoomEnvironmentAsset>() : nullptr;
}

void Room::SwapMeshUvs() {
    // Active objects only: the room root and its active descendants.
    for (RoomsCore::UVSwappableAsset* swappable :
         Object().FindAllBelow<RoomsCore::UVSwappableAsset>())
        swappable->SwapUVs();
}

PlayerCharacter* Room::InstalledPlayerCharacter() const {
    return playerCharacter.Get();
}

void Room::OnLevelLoaded(const std::string&) {
    Trigger* trigger = endLevelTrigger.Get();
    if (!trigger) return ReportMissing("endLevelTrigger");
    trigger->OnTriggered.Subscribe([this] { ProcessEndLevelTriggerEnter(); }, this);
}

void Room::InstallPlayerCharacter(PlayerCharacter& avatar) {
    playerCharacter = &avatar;
    engine::Transform* start = playerStartPoint.Get();
    if (!start) return ReportMissing("playerStartPoint");
    avatar.SetWorldPosition(start->Position());
    avatar.Resurrect();
    avatar.OnKilled.UnsubscribeAll(this);  // installed twice, the room still reports one loss per death
    avatar.OnKilled.Subscribe([this] { ProcessPlayerDeath(); }, this);
    // A second install replaces the waiting routine; two of them would each run the handlers at
    // the first move.
    if (handlerRoutine) StopRoutine(handlerRoutine);
    handlerRoutine = StartRoutine(ActivatePlayerBeganPlayingHandlers());
}

engine::Routine Room::ActivatePlayerBeganPlayingHandlers() {
    // The handle is read anew at each check, because the avatar can be destroyed during the wait;
    // the routine then just keeps waiting.
    co_await engine::Until([this] {
        const PlayerCharacter* avatar = playerCharacter.Get();
        return avatar && avatar->IsCharacterMoving();
    });
    // A missing handler also holds back PlayerStartedMoving, so its listeners can rely on the
    // whole list having run.
    if (!RaiseAbstractHandlerEvents(playerBeganPlayingHandlers)) co_return;
    PlayerStartedMoving.Invoke();
}

bool Room::RaiseAbstractHandlerEvents(const std::vector<engine::Handle<AbstractHandlerComponent>>& set) {
    // With three handlers and the second missing, the first has already run, the third does not,
    // and the result is false. An empty list gives true.
    for (std::size_t i = 0; i < set.size(); ++i) {
        AbstractHandlerComponent* handler = set[i].Get();
        if (!handler) {
            engine::Log::Error("Room '" + Object().Name() + "': handler " + std::to_string(i) +
                               " of the list is missing; the handlers after it do not run");
            return false;
        }
        handler->Handle();
    }
    return true;
}

void Room::ProcessEndLevelTriggerEnter() {
    LevelComplete.Invoke(Result(true));
}

void Room::ProcessPlayerDeath() {
    // Unsubscribed before the result goes out, so another death of this avatar is not reported as
    // a second loss unless it is installed again.
    if (PlayerCharacter* avatar = playerCharacter.Get()) avatar->OnKilled.UnsubscribeAll(this);
    LevelComplete.Invoke(Result(false));
}

void Room::OnDestroyed() {
    LevelComplete.Clear();
    PlayerStartedMoving.Clear();
    // The avatar outlives the room: a later death must not reach it.
    if (PlayerCharacter* avatar = playerCharacter.Get()) avatar->OnKilled.UnsubscribeAll(this);
    if (Trigger* trigger = endLevelTrigger.Get()) trigger->OnTriggered.UnsubscribeAll(this);
}
