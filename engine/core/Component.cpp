/*
 * Connects a component to the engine that runs its object's scene: enabling is reported to the
 * lifecycle, and routines start on that engine's scheduler. Stopping goes through the current
 * scheduler instead, so it needs neither an object nor a scene.
 */
#include "engine/core/Component.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"

namespace engine {

Component::~Component() { assert(!live && "a component is freed only after its lifecycle ended"); }

Engine& Component::GetEngine() const {
    Scene* scene = object ? object->GetScene() : nullptr;
    assert(scene && "GetEngine() on a component outside every scene");
    return scene->GetEngine();
}

void Component::ReportMissing(std::string_view field) const {
    // One flag serves the whole component, so after the first report a different missing field is
    // not logged either.
    if (reportedMissing) return;
    reportedMissing = true;
    Log::Error(FullTypeName(typeid(*this)) + " on " + (object ? object->Name() : std::string("?")) + ": " +
               std::string(field) + " is not set");
}

void Component::OnFrame() { frameUnused = true; }
void Component::OnPhysicsStep() { physicsUnused = true; }

Transform& Component::GetTransform() const { return object->GetTransform(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // The flag is already changed when the lifecycle hears of it; outside a scene only the flag
    // changes.
    if (Scene* scene = object ? object->GetScene() : nullptr) scene->GetEngine().lifecycle.EnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object || !object->GetScene() || !object->IsLive() || destroying) {
        Log::Warning("Routine not started: '" + (object ? object->Name() : std::string("?")) +
                     "' is not active in a scene");
        return {};
    }
    return object->GetScene()->GetEngine().routines.Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->Stop(handle);
    // Emptied even when no scheduler is current, so the caller keeps no handle to a stopped
    // routine.
    handle = {};
}

void Component::StopAllRoutines() {
    if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->StopAllOf(this);
}

}  // namespace engine
