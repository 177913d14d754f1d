#pragma once
// One table per engine layer, called by RegisterEngineTypes in this order (a layer may use the
// records and enums of the ones before it).
namespace engine {
class TypeRegistry;
}

namespace engine::types {
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterTweenTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);
void RegisterRenderTypes(TypeRegistry& types);
}  // namespace engine::types
