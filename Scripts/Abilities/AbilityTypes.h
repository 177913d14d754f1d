#pragma once
namespace engine {
class TypeRegistry;
}

// Items, the ability catalogue and the HUD's effect icons.
void RegisterAbilityTypes(engine::TypeRegistry& types);
