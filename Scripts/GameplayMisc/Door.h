#pragma once
// A door that opens at most once, through its animator. Every door starts closed; a default-open
// door opens itself at the end of its first frame.
#include "Scripts/GameplayMisc/DoorState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace GameplayMisc {

class DoorOpenAnimator;

class Door : public engine::Component {
public:
    DoorState defaultState = DoorState::Closed;
    engine::Handle<DoorOpenAnimator> doorOpenAnimator;

    DoorState CurrentState() const { return currentState; }

    virtual void OpenDoor();

    void OnFirstFrame() override;

private:
    engine::Routine OpenAtEndOfFrame();

    DoorState currentState = DoorState::Closed;
};

}  // namespace GameplayMisc
