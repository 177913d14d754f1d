#include "Scripts/AppServicesInit.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AppServices.h"

void AppServicesInit::OnFirstFrame() {
    engine::Engine& engine = GetEngine();
    // The continuation needs nothing of this component: it may run after its scene is gone.
    engine::AppServices::Current().CheckAndFixDependenciesAsync(engine.Workers(), engine.mainThread,
                                                               &AppServicesInit::CheckCompleted);
}

void AppServicesInit::CheckCompleted(engine::DependencyStatus status) {
    if (status == engine::DependencyStatus::Available) {
        engine::AppServices::Current().DefaultApplication();  // made and initialised on this first read
        return;
    }
    engine::Log::Error(std::string("Could not resolve all app services dependencies: ") +
                       std::string(engine::DependencyStatusName(status)));
}
