#include "Scripts/GamePipelineHandler.h"
#include "Scripts/Audio/GameSound.h"

#include <string>

#include "Scripts/InterLevelLoadScreen.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/UI/BiomeProgressText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"

void GamePipelineHandler::Inject(RoomLoader* roomLoader, Quarnel::Leveling::ProgressHolder* progress) {
    loader = roomLoader;
    progressHolder = progress;
}

void GamePipelineHandler::OnFirstFrame() {
    // Injection ran when the scene was created, so the loader and the progress are set by now.
    LoadNextLevel();
}

void GamePipelineHandler::LoadNextLevel() {
    if (loading) {
        engine::Log::Error("Error! Level is already loading.");
        return;
    }
    if (!loader || !progressHolder) {
        engine::Log::Error("GamePipelineHandler on '" + Object().Name() +
                           "': no level loader or progress holder was injected");
        return;
    }
    loading = true;
    StartRoutine(LoadRoutine());
}

engine::Routine GamePipelineHandler::LoadRoutine() {
    if (loader->CurrentLevel()) {
        loader->UnloadCurrentLevel();
        co_await engine::EndOfFrame();  // the old room is gone before the new one is made
    }
    loader->LoadLevel();
    Room* room = loader->CurrentLevel();
    if (!room) {
        // The loader has logged why; a later LoadNextLevel may try again.
        engine::Log::Error("GamePipelineHandler: the level loader made no room");
        loading = false;
        co_return;
    }
    if (PlayerCharacter* avatar = playerCharacter.Get())
        room->InstallPlayerCharacter(*avatar);
    else
        ReportMissing("playerCharacter");
    if (const auto* biome = loader->CurrentBiome()) GameSound::PlayMusic(*this, biome->music);
    subscribedRoom = room;
    room->LevelComplete.Subscribe(
        [this](RoomCompleteResult result) { ProcessCurrentLevelCompleteEvent(result); }, this);
    room->PlayerStartedMoving.Subscribe([this] { ProcessPlayerStartedMoving(); }, this);
    // Unscaled: the reveal comes even while the game is paused.
    engine::Tweens::CallLater(
        RevealDelay, [this] { Reveal(); }, engine::TimeMode::Real)
        .SetOwner(this);
}

void GamePipelineHandler::Reveal() {
    FadeCaption(1.0f, 0.0f);
    if (engine::Label* text = levelText.Get())
        text->SetText("Level " + std::to_string(progressHolder->CurrentGlobalLevelIndex()));
    else
        ReportMissing("levelText");
    if (engine::Label* biome = biomeText.Get())
        biome->SetText(UI::BiomeProgressText(loader->RoomsData(), progressHolder->GetCurrentLevel()));
    // The avatar may move only once the panel has faded out.
    const engine::Handle<GamePipelineHandler> self(this);
    if (InterLevelLoadScreen* screen = loadScreen.Get())
        screen->Show(false, [self] {
            if (GamePipelineHandler* pipeline = self.Get()) pipeline->EnableMovement(true);
        });
    else
        ReportMissing("loadScreen");
    FadeCaption(0.0f, CaptionShowTime);
    loading = false;
}

void GamePipelineHandler::ProcessPlayerStartedMoving() {
    if (Room* room = subscribedRoom.Get()) room->PlayerStartedMoving.UnsubscribeAll(this);
    GameSound::StartHazards(*this);
    LevelStart.Invoke();
    // The caption leaves early when the player moves before its own time is up.
    FadeCaption(0.0f, CaptionLeaveDelayAfterMove);
}

void GamePipelineHandler::ProcessCurrentLevelCompleteEvent(RoomCompleteResult result) {
    GameSound::StopHazards(*this);
    if (result.Win) GameSound::Play(*this, GameSound::Win);
    LevelEnd.Invoke(result.Win);
    if (result.Win) progressHolder->IncrementLevelProgress();  // saves
    EnableMovement(false);
    // A won room stays in play while the panel fades in: a hazard that reaches the avatar there
    // must not kill it, or the death would take the abilities it owns (and save that) after the
    // win was saved. The next room's resurrection opens its touches again.
    if (result.Win) BlockTouches();
    // Later reports of this room reach nobody.
    if (Room* room = subscribedRoom.Get()) room->LevelComplete.UnsubscribeAll(this);
    InterLevelLoadScreen* screen = loadScreen.Get();
    if (!screen) return ReportMissing("loadScreen");
    const engine::Handle<GamePipelineHandler> self(this);
    screen->Show(true, [self] {
        if (GamePipelineHandler* pipeline = self.Get()) pipeline->LoadNextLevel();
    });
}

void GamePipelineHandler::FadeCaption(float alpha, float delay) {
    engine::Group* caption = levelPlaceholder.Get();
    if (!caption) return ReportMissing("levelPlaceholder");
    engine::Tweens::Fade(*caption, alpha, CaptionFadeTime).After(delay);
}

void GamePipelineHandler::BlockTouches() {
    if (PlayerCharacter* avatar = playerCharacter.Get())
        avatar->SetBlockInteractions(true);
    else
        ReportMissing("playerCharacter");
}

void GamePipelineHandler::EnableMovement(bool enable) {
    if (PlayerCharacter* avatar = playerCharacter.Get())
        avatar->EnableMovement(enable);
    else
        ReportMissing("playerCharacter");
}

void GamePipelineHandler::OnDestroyed() {
    LevelStart.Clear();
    LevelEnd.Clear();
    if (Room* room = subscribedRoom.Get()) {
        room->LevelComplete.UnsubscribeAll(this);
        room->PlayerStartedMoving.UnsubscribeAll(this);
    }
}
