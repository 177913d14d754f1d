#pragma once
namespace engine {
class TypeRegistry;
}

// The missions, their label builders, their room handler and the line helper.
void RegisterMissionTypes(engine::TypeRegistry& types);
