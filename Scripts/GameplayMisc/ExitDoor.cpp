#include "Scripts/GameplayMisc/ExitDoor.h"

#include "Scripts/Trigger/Trigger.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

namespace GameplayMisc {

void ExitDoor::OpenDoor() {
    if (engine::ParticleEffect* confetti = fx.Get())
        confetti->Play();
    else
        engine::Log::Error("GameplayMisc.ExitDoor on " + Object().Name() + ": fx is not set");
    if (Trigger* exit = exitTrigger.Get())
        exit->Object().Activate(true);
    else
        engine::Log::Error("GameplayMisc.ExitDoor on " + Object().Name() + ": exitTrigger is not set");
    Door::OpenDoor();
}

}  // namespace GameplayMisc
