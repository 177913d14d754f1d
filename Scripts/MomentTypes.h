#pragma once
namespace engine {
class TypeRegistry;
}

// The moments that make play feel finished: the death's shake and flash, the win's banner and
// exit light, the keys' bob. After the avatar, room and pipeline types, which they refer to.
void RegisterMomentTypes(engine::TypeRegistry& types);
