/*
 * Deactivates the tutorial hint when its room handler fires.
 */
#include "Scripts/Trigger/DisableTutorOnPlayerMove.h"

#include "engine/core/Log.h"

void DisableTutorOnPlayerMove::Handle() {
    engine::SceneObject* hint = tutor.Get();
    if (!hint) {
        ReportMissing("tutor");
        return;
    }
    // Only deactivated, not destroyed, so a repeated call does no harm.
    hint->Activate(false);
}
