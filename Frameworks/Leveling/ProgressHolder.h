#pragma once
// The player's progress: counts won levels, saves the count and turns it into the global index of
// the level to play, repeating the catalogue without its first skipLevels levels after the first
// pass.
#include <string>

#include "Frameworks/Player/PlayerDataHolder.h"

namespace Quarnel::Leveling {

class ProgressHolder : public Player::PlayerDataHolder {
public:
    static constexpr const char* CurrentLevelKey = "cl";
    static constexpr const char* GlobalLevelKey = "gl";
    static constexpr const char* GameCountKey = "gameCount";

    // Refuses (std::invalid_argument) a catalogue with no levels, with no more levels than
    // skipLevels, or a negative skipLevels: no level would follow the first pass.
    ProgressHolder(int zeroLvlInd, int levelsCount, int skipLevels);
    // Why a catalogue of this shape cannot be played ("" when it can): the one rule the constructor
    // and the start-up check of the content both apply.
    static std::string CatalogueProblem(int levelsCount, int skipLevels);

    // The level number shown to the player: won levels plus one.
    int CurrentGlobalLevelIndex() const { return currentGlobalLevelIndex; }
    // The counter the level is chosen from.
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int value) { currentLevel = value; }
    int LevelsCount() const { return levelsCount; }
    int GameGlobalIdx() const { return gameGlobalIdx; }

    // The global index of the level to play now.
    int GetCurrentLevel() const;
    // One level won; saves.
    virtual void IncrementLevelProgress();
    // One game counted; saves.
    virtual void NextGame();

    void SerializeInto(Player::Json& token) override;
    void ApplyData(const Player::Json& token) override;
    std::optional<std::vector<std::string>> ReadKeys() const override {
        return std::vector<std::string>{CurrentLevelKey, GlobalLevelKey, GameCountKey};
    }

    // The saved level counter and shown level of a document, as ApplyData reads them; whatever else
    // looks at a save's progress (a recording's header) uses these, so it always agrees with play.
    static int SavedCurrentLevel(const Player::Json& document, int zeroLvlInd);
    static int SavedGlobalLevelIndex(const Player::Json& document);

protected:
    void SetCurrentGlobalLevelIndex(int value) { currentGlobalLevelIndex = value; }
    void SetGameGlobalIdx(int value) { gameGlobalIdx = value; }

    int currentLevel;

private:
    int currentGlobalLevelIndex = 1;
    int gameGlobalIdx = 0;
    int zeroLvlInd;
    int levelsCount;
    int skipLevels;
};

}  // namespace Quarnel::Leveling
