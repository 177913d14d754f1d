#pragma once
namespace engine {
class TypeRegistry;
}

// Pickups, gates, breakables, small behaviours, buttons, doors and the lights-off handler, with their
// scene fields and the actions scene-editor events call. Needs the avatar's types (Trigger and the
// room-handler base) registered before it.
void RegisterMechanismTypes(engine::TypeRegistry& types);
