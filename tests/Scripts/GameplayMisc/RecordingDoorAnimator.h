#pragma once
// A door animator that only counts how often the door asked it to play.
#include "Scripts/GameplayMisc/DoorOpenAnimator.h"

namespace mechanism_testing {

class RecordingDoorAnimator : public GameplayMisc::DoorOpenAnimator {
public:
    int plays = 0;
    void PlayOpenAnimation() override { ++plays; }
};

}  // namespace mechanism_testing
