/*
 * Holds the door's one-way change from closed to open; a default-open door takes the same OpenDoor
 * path as any other caller.
 */
#include "Scripts/GameplayMisc/Door.h"

#include "Scripts/Audio/GameSound.h"
#include "Scripts/GameplayMisc/DoorOpenAnimator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameplayMisc {

void Door::OpenDoor() {
    if (currentState == DoorState::Open) return;
    // Changed before the animator is looked up, so a door without one still counts as open.
    currentState = DoorState::Open;
    GameSound::Play(*this, GameSound::DoorOpen);
    if (DoorOpenAnimator* animator = doorOpenAnimator.Get())
        animator->PlayOpenAnimation();
    else
        ReportMissing("doorOpenAnimator");
}

void Door::OnFirstFrame() {
    StartRoutine(OpenAtEndOfFrame());
}

engine::Routine Door::OpenAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // The call is virtual, so a derived door's extra steps run too.
    if (defaultState == DoorState::Open) OpenDoor();
}

}  // namespace GameplayMisc
