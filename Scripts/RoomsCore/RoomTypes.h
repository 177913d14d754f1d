#pragma once
namespace engine {
class TypeRegistry;
}

// The room and its pieces: "RoomEnvironmentAsset", "RoomsCore.UVSwappableAsset" and "Room". After
// the level types (Quarnel::Leveling::RegisterLevelingTypes, for Room's base).
void RegisterRoomTypes(engine::TypeRegistry& types);
