/*
 * Extends the base door's opening. The effect and the trigger come before the base call, so its
 * already-open check does not hold them back.
 */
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
        ReportMissing("fx");
    if (Trigger* exit = exitTrigger.Get())
        exit->Object().Activate(true);
    else
        ReportMissing("exitTrigger");
    Door::OpenDoor();
}

}  // namespace GameplayMisc
