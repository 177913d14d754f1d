#pragma once
// The main loop of the game scene: loads the room for the current progress behind the fade panel,
// puts the avatar into it, shows the level caption, waits for the room's end, advances the progress
// on a win and loads the next room (or the same one again after a death).
#include "Frameworks/Leveling/LevelLoader.h"
#include "Frameworks/Leveling/ProgressHolder.h"
#include "Scripts/RoomsCore/Room.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Group;
class Label;
}  // namespace engine

class InterLevelLoadScreen;
class PlayerCharacter;

class GamePipelineHandler : public engine::Component {
public:
    using RoomLoader = Quarnel::Leveling::LevelLoader<Room>;

    // Seconds, unscaled, from the room's creation to its reveal.
    static constexpr float RevealDelay = 0.5f;
    // The caption's fades (scaled seconds).
    static constexpr float CaptionFadeTime = 0.2f;
    static constexpr float CaptionShowTime = 2.0f;
    static constexpr float CaptionLeaveDelayAfterMove = 0.2f;

    engine::Handle<PlayerCharacter> playerCharacter;
    engine::Handle<InterLevelLoadScreen> loadScreen;
    // The caption's text, "Level N".
    engine::Handle<engine::Label> levelText;
    // The group around the caption; its alpha is faded.
    engine::Handle<engine::Group> levelPlaceholder;
    // Optional: the smaller line beside the caption, the biome and the room within it ("Sawmill 3/11").
    engine::Handle<engine::Label> biomeText;

    // Raised when the player first moves in a freshly loaded room.
    engine::Event<> LevelStart;
    // Raised when a room ends; true for a win.
    engine::Event<bool> LevelEnd;

    void Inject(RoomLoader* loader, Quarnel::Leveling::ProgressHolder* progressHolder);

    // Replaces the room by the one the progress asks for; refused (logged) while a load is under way.
    void LoadNextLevel();
    void ProcessCurrentLevelCompleteEvent(RoomCompleteResult result);

    // From LoadNextLevel until the room is revealed; further loads are refused meanwhile.
    bool IsLoading() const { return loading; }

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine LoadRoutine();
    void Reveal();
    void ProcessPlayerStartedMoving();
    void FadeCaption(float alpha, float delay);
    void EnableMovement(bool enable);
    void BlockTouches();

    RoomLoader* loader = nullptr;
    Quarnel::Leveling::ProgressHolder* progressHolder = nullptr;
    // Stands for the load routine's handle: set from LoadNextLevel until the reveal, though the
    // routine itself ends when it schedules the reveal; a load that finds no room clears it at once.
    bool loading = false;
    // The room whose events this pipeline follows (the loader's current room once it is loaded).
    engine::Handle<Room> subscribedRoom;
};
