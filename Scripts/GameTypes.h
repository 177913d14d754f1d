#pragma once
namespace engine {
class TypeRegistry;
}

// The game module's registration table: every game type, in a fixed order (the injector walks
// them in this order).
void RegisterGameTypes(engine::TypeRegistry& types);
