/*
 * Remembers the beam's authored scale, hides the beam, and grows it back to that scale when the
 * room reports a win.
 */
#include "Scripts/GameplayMisc/ExitShine.h"

#include "Scripts/RoomsCore/Room.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace GameplayMisc {

namespace {
constexpr float StartHeight = 0.05f;  // of the authored height
}

void ExitShine::OnCreated() {
    engine::SceneObject* light = beam.Get();
    if (!light) return ReportMissing("beam");
    // Read before Shine ever flattens the beam; it is the target of every later rise.
    beamScale = light->GetTransform().LocalScale();
    light->Activate(false);
    room = Object().FindAbove<Room>();
    if (!room) {
        engine::Log::Warning("ExitShine on " + Object().Name() + ": not inside a room, it never shines");
        return;
    }
    room->LevelComplete.Subscribe(
        [this](RoomCompleteResult result) {
            if (result.Win) Shine();
        },
        this);
}

void ExitShine::Shine() {
    engine::SceneObject* light = beam.Get();
    if (!light) return ReportMissing("beam");
    engine::Transform& transform = light->GetTransform();
    // Only the height shrinks: an authored height of 4 starts at 4 * 0.05 = 0.2, with the width
    // and depth already full.
    transform.SetLocalScale({beamScale.x, beamScale.y * StartHeight, beamScale.z});
    light->Activate(true);
    // A rise still running from an earlier call would otherwise drive the same scale as the new
    // one.
    rise.Kill();
    rise = engine::Tweens::Scale(transform, beamScale, riseTime).Easing(engine::Ease::OutBack);
}

bool ExitShine::IsShining() const {
    const engine::SceneObject* light = beam.Get();
    return light && light->IsActivated();
}

// Stops the tween and drops the subscription that captures `this`; the room may already be gone.
void ExitShine::OnDestroyed() {
    rise.Kill();
    if (Room* owner = room.Get()) owner->LevelComplete.UnsubscribeAll(this);
}

}  // namespace GameplayMisc
