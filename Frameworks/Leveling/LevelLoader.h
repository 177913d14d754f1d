#pragma once
// Creates levels from the catalogue's templates, one at a time, destroying the previous one.
#include <string>
#include <type_traits>
#include <utility>

#include "Frameworks/Leveling/LevelInstancer.h"
#include "Frameworks/Leveling/Levels.h"
#include "Frameworks/Leveling/ProgressHolder.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Quarnel::Leveling {

template <class T>
class LevelLoader {
    static_assert(std::is_base_of_v<ALevel, T>, "a level loader creates levels derived from ALevel");

public:
    LevelLoader(const Levels& roomsData, ProgressHolder& progressHolder, LevelInstancer instancer)
        : roomsData(roomsData), progressHolder(progressHolder), instancer(std::move(instancer)) {}

    // The level copy now in the scene; none before the first load, after an unload, or once the copy
    // is gone.
    T* CurrentLevel() const { return currentLevel.Get(); }
    // The biome of the level loaded last; none before the first load.
    const Biome* CurrentBiome() const { return roomsData.GetBiomeByLevelInd(currentIndex); }
    // The catalogue the levels come from.
    const Levels& RoomsData() const { return roomsData; }

    // Creates the level of global index `index`, unloading the current one first (which stays in the
    // scene until the end of the frame).
    void LoadLevel(int index) {
        if (currentLevel) UnloadCurrentLevel();
        const ALevel* levelTemplate = roomsData.GetLevelByInd(index);
        if (!levelTemplate) {
            engine::Log::Error("LevelLoader: no level template at index " + std::to_string(index) +
                               " of the catalogue (" + std::to_string(roomsData.TotalCount()) + " levels)");
            return;
        }
        const std::string templateName = levelTemplate->Object().Name();
        engine::SceneObject* copy = instancer(*levelTemplate);
        if (!copy) return;
        T* level = dynamic_cast<T*>(copy->Find<ALevel>());
        if (!level) {
            // Nothing could unload a copy the loader does not hold, so it goes at once.
            engine::Log::Error("LevelLoader: the root of level template '" + templateName +
                               "' carries no level of the loader's type");
            engine::Destroy(*copy);
            return;
        }
        currentLevel = level;
        currentIndex = index;
        level->OnLevelLoaded(templateName);
    }

    // Creates the level that the progress asks for.
    void LoadLevel() { LoadLevel(progressHolder.GetCurrentLevel()); }

    // Asks the engine to destroy the current level (gone at the end of the frame); nothing if none.
    void UnloadCurrentLevel() {
        if (T* level = currentLevel.Get()) {
            engine::Destroy(level->Object());
            currentLevel.Reset();
        }
    }

private:
    const Levels& roomsData;
    ProgressHolder& progressHolder;
    LevelInstancer instancer;
    engine::Handle<T> currentLevel;
    int currentIndex = -1;
};

}  // namespace Quarnel::Leveling
