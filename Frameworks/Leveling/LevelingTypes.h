#pragma once
namespace engine {
class TypeRegistry;
}

namespace Quarnel::Leveling {

// The level base and the catalogue's data assets ("Quarnel.Leveling.ALevel", ".Biome", ".Levels"),
// in the module begun before; before any level type that names ALevel as its base.
void RegisterLevelingTypes(engine::TypeRegistry& types);

}  // namespace Quarnel::Leveling
