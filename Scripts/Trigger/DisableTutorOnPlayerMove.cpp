#include "Scripts/Trigger/DisableTutorOnPlayerMove.h"

#include "engine/core/Log.h"

void DisableTutorOnPlayerMove::Handle() {
    engine::SceneObject* hint = tutor.Get();
    if (!hint) {
        engine::Log::Error("DisableTutorOnPlayerMove on " + Object().Name() + ": tutor is not set");
        return;
    }
    hint->Activate(false);
}
