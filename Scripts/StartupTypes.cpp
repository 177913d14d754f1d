/*
 * Describes the start-up components to the type registry.
 */
#include "Scripts/StartupTypes.h"

#include "Scripts/AppServicesInit.h"
#include "Scripts/LoadscreenScene.h"
#include "Scripts/Performance/PerformanceOptimizer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"

void RegisterStartupTypes(engine::TypeRegistry& types) {
    // None of these fields is required, so content may omit them.
    types.Component<LoadscreenScene>("LoadscreenScene")
        .Field("images", &LoadscreenScene::images)
        .Field("speed", &LoadscreenScene::speed)
        .Field("canvas", &LoadscreenScene::canvas);
    // This type and the next are registered by name alone, with no fields or actions.
    types.Component<AppServicesInit>("AppServicesInit");
    types.Component<PerformanceOptimizer>("PerformanceOptimizer");
}
