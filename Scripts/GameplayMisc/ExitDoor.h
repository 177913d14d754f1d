#pragma once
// The room's exit: opening it also plays its effect and switches the exit trigger on (both again
// at every call; the animation only the first time).
#include "Scripts/GameplayMisc/Door.h"

namespace engine {
class ParticleEffect;
}
class Trigger;

namespace GameplayMisc {

class ExitDoor : public Door {
public:
    engine::Handle<engine::ParticleEffect> fx;
    engine::Handle<Trigger> exitTrigger;  // its object is inactive until the door opens

    void OpenDoor() override;
};

}  // namespace GameplayMisc
