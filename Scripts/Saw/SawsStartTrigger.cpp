/*
 * Collects a list of saws at creation, unless the scene gave one, and plays them when the room
 * handler fires.
 */
#include "Scripts/Saw/SawsStartTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Saw {

void SawsStartTrigger::OnCreated() {
    if (!saws.empty()) return;  // the scene's own list is used as it stands
    for (ASaw* saw : Object().FindAllBelow<ASaw>(false)) saws.emplace_back(saw);
}

void SawsStartTrigger::Handle() {
    // A missing saw is logged and skipped, so the rest still start.
    for (const engine::Handle<ASaw>& handle : saws) {
        if (ASaw* saw = handle.Get())
            saw->Play();
        else
            engine::Log::Error("SawsStartTrigger on " + Object().Name() + ": a saw of the list is missing");
    }
}

}  // namespace Saw
