/*
 * Starts each listed mission in turn when the room handler is called.
 */
#include "Scripts/Missions/MissionsStartTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Missions {

void MissionsStartTrigger::Handle() {
    for (const engine::Handle<BaseMission>& handle : missions) {
        // A missing entry is logged and skipped, so the missions after it still start.
        if (BaseMission* mission = handle.Get())
            mission->StartMission();
        else
            engine::Log::Error("MissionsStartTrigger on " + Object().Name() +
                               ": a mission of the list is missing");
    }
}

}  // namespace Missions
