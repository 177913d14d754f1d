#pragma once
// One level: the root of a room template, and the room's contract with the game pipeline. It
// takes the avatar in, runs the room's handlers when the player first moves, and reports the end of
// the room: won at its end trigger, lost at the avatar's death. It also keeps the room's environment
// in the scene, shared with the following rooms of the same environment id.
#include <string>
#include <vector>

#include "Frameworks/Leveling/ALevel.h"
#include "Scripts/RoomsCore/RoomCompleteResult.h"
#include "Scripts/RoomsCore/RoomEnvironmentAsset.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/content/TransformRef.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class AbstractHandlerComponent;
class PlayerCharacter;
class Trigger;

class Room : public Quarnel::Leveling::ALevel {
public:
    // The template of the room's environment; its root carries a RoomEnvironmentAsset. Required.
    engine::AssetRef<engine::Template> environmentAsset;
    // Swap the texture channels of every UVSwappableAsset on the room's active objects at creation.
    bool swapMeshUvs = false;
    // Run in this order, once, when the player first moves.
    std::vector<engine::Handle<AbstractHandlerComponent>> playerBeganPlayingHandlers;
    engine::Event<RoomCompleteResult> LevelComplete;
    engine::Event<> PlayerStartedMoving;
    // Where the avatar is placed (its world position). Required.
    engine::TransformRef playerStartPoint;
    // Required; its own tag filter decides what may end the room.
    engine::Handle<Trigger> endLevelTrigger;
    bool isStandaloneLevel = true;

    // The environment now in the scene; none before the first room and once it is destroyed.
    static RoomEnvironmentAsset* SharedEnvironment() { return sharedEnvironment.Get(); }

    // The avatar once installed.
    PlayerCharacter* InstalledPlayerCharacter() const;

    // Called by the loader right after the copy was made: the end trigger is watched from here on.
    void OnLevelLoaded(const std::string& templateName) override;
    // Places, resurrects and watches the avatar, and waits for its first move (once per room).
    void InstallPlayerCharacter(PlayerCharacter& playerCharacter);
    void ProcessEndLevelTriggerEnter();
    void ProcessPlayerDeath();
    // Handle() on each handler in order. A missing handler stops the run there (logged): false.
    bool RaiseAbstractHandlerEvents(const std::vector<engine::Handle<AbstractHandlerComponent>>& set);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShareEnvironment();
    void SwapMeshUvs();
    engine::Routine ActivatePlayerBeganPlayingHandlers();
    RoomCompleteResult Result(bool win) const { return {win, isStandaloneLevel}; }

    static inline engine::Handle<RoomEnvironmentAsset> sharedEnvironment;

    engine::Handle<PlayerCharacter> playerCharacter;
    engine::RoutineHandle handlerRoutine;
};
