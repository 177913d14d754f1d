/*
 * Runs four modules' registration functions on one registry, so a single call prepares it for the
 * game's content.
 */
#include "app/AllTypes.h"

#include "Frameworks/Leveling/LevelingTypes.h"
#include "Frameworks/njector/NjectorTypes.h"
#include "Scripts/GameTypes.h"
#include "engine/types/EngineTypes.h"

namespace app {

void RegisterAllTypes(engine::TypeRegistry& types) {
    RegisterEngineTypes(types);
    njector::RegisterTypes(types);
    Quarnel::Leveling::RegisterLevelingTypes(types);
    RegisterGameTypes(types);
}

}  // namespace app
