#pragma once
namespace engine {
class TypeRegistry;
}

// The avatar, its movement and death effects, triggers and the room-handler base. Registers
// AbstractHandlerComponent and Trigger, so it comes before the handlers and rooms that use them.
void RegisterAvatarTypes(engine::TypeRegistry& types);
