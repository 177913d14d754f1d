#include "engine/types/EngineTypes.h"

#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/types/LayerTables.h"

namespace {

// The registry lists its own built-ins (SceneObject, Template, SceneAsset) under "engine" and may
// still have that module open when this runs first; otherwise the module is begun here.
void BeginEngineModule(engine::TypeRegistry& types) {
    const std::vector<std::string>& modules = types.Modules();
    if (modules.empty() || modules.back() != "engine") types.BeginModule("engine");
}

}  // namespace

void RegisterEngineTypes(engine::TypeRegistry& types) {
    BeginEngineModule(types);
    engine::types::RegisterPhysicsTypes(types);
    engine::types::RegisterTweenTypes(types);
    engine::types::RegisterUiTypes(types);
    engine::types::RegisterRenderTypes(types);
}
