#pragma once
namespace engine {
class TypeRegistry;
}

// The hazards' field lists and actions (Saw.*), in base-first order. Needs the room handler base
// (AbstractHandlerComponent) registered before it.
void RegisterSawTypes(engine::TypeRegistry& types);
