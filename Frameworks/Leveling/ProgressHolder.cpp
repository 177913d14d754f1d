/*
 * Counts won levels in two counters: one decides whether the first pass is over, the other picks
 * the level. The raw counters are saved and the playable index is worked out on each request, so
 * it follows the catalogue size given at construction. The constructor's check keeps the divisors
 * in that calculation above zero.
 */
#include "Frameworks/Leveling/ProgressHolder.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Frameworks/Player/Int32Math.h"
#include "Frameworks/Player/JsonHelper.h"

namespace Quarnel::Leveling {

using Player::AddWrapping;
using Player::JsonHelper;

namespace {

// Always in [0, divisor), so a counter from a hand-edited save still names a level.
int64_t FloorMod(int64_t value, int64_t divisor) {
    // In C++ -1 % 5 is -1; adding 5 and taking the remainder again gives 4.
    return ((value % divisor) + divisor) % divisor;
}

}  // namespace

ProgressHolder::ProgressHolder(int zeroLvlInd, int levelsCount, int skipLevels)
    : currentLevel(zeroLvlInd), zeroLvlInd(zeroLvlInd), levelsCount(levelsCount), skipLevels(skipLevels) {
    if (std::string problem = CatalogueProblem(levelsCount, skipLevels); !problem.empty())
        throw std::invalid_argument(problem);
}

std::string ProgressHolder::CatalogueProblem(int levelsCount, int skipLevels) {
    const std::string counts =
        " (levels: " + std::to_string(levelsCount) + ", skipLevels: " + std::to_string(skipLevels) + ")";
    if (levelsCount <= 0) return "The level catalogue has no levels" + counts;
    if (skipLevels < 0) return "skipLevels must not be negative" + counts;
    // Equal counts are refused too: 3 levels with skipLevels 3 would make total - skip, a divisor
    // in GetCurrentLevel, zero.
    if (levelsCount <= skipLevels)
        return "The level catalogue must hold more levels than skipLevels, or no level follows its last one" + counts;
    return {};
}

int ProgressHolder::GetCurrentLevel() const {
    const int64_t total = levelsCount;
    const int64_t skip = skipLevels;
    // The first pass plays every level; later passes cycle through skip .. total - 1.
    if (currentGlobalLevelIndex <= levelsCount) return static_cast<int>(FloorMod(currentLevel, total));
    // With 10 levels, skipLevels 3 and currentLevel 12 on a later pass, this gives 3 + (2 mod 7) =
    // 5. The 64-bit operands keep the subtraction from overflowing for a very negative counter.
    return static_cast<int>(skip + FloorMod(currentLevel - total, total - skip));
}

void ProgressHolder::IncrementLevelProgress() {
    currentGlobalLevelIndex = AddWrapping(currentGlobalLevelIndex, 1);
    currentLevel = AddWrapping(currentLevel, 1);
    // Raised after both counters have moved, so a save it causes cannot store one without the
    // other.
    FireValueChangeEvent();
}

void ProgressHolder::NextGame() {
    gameGlobalIdx = AddWrapping(gameGlobalIdx, 1);
    FireValueChangeEvent();
}

void ProgressHolder::SerializeInto(Player::Json& token) {
    JsonHelper::Add(token, CurrentLevelKey, currentLevel);
    JsonHelper::Add(token, GlobalLevelKey, currentGlobalLevelIndex);
    JsonHelper::Add(token, GameCountKey, gameGlobalIdx);
}

void ProgressHolder::ApplyData(const Player::Json& token) {
    // Absent keys give 1, zeroLvlInd and 0, the same state as a newly built holder.
    currentGlobalLevelIndex = SavedGlobalLevelIndex(token);
    currentLevel = SavedCurrentLevel(token, zeroLvlInd);
    gameGlobalIdx = JsonHelper::TryParse(token, GameCountKey, 0);
}

int ProgressHolder::SavedCurrentLevel(const Player::Json& document, int zeroLvlInd) {
    return JsonHelper::TryParse(document, CurrentLevelKey, zeroLvlInd);
}

int ProgressHolder::SavedGlobalLevelIndex(const Player::Json& document) {
    return JsonHelper::TryParse(document, GlobalLevelKey, 1);
}

}  // namespace Quarnel::Leveling
