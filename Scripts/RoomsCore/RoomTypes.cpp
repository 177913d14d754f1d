/*
 * Describes the room component, its environment marker and the texture-channel swapper to the type
 * registry, with their fields and the ones that are required.
 */
#include "Scripts/RoomsCore/RoomTypes.h"

#include "Scripts/RoomsCore/AbstractHandlerComponent.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/RoomsCore/RoomEnvironmentAsset.h"
#include "Scripts/RoomsCore/UVSwappableAsset.h"
#include "Scripts/Trigger/Trigger.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

void RegisterRoomTypes(engine::TypeRegistry& types) {
    types.Component<RoomEnvironmentAsset>("RoomEnvironmentAsset").Field("id", &RoomEnvironmentAsset::id);
    // SwapUVs is offered as an action besides the swapUvsOnLoad flag; each run swaps again, so an
    // even number of runs restores the mesh.
    types.Component<RoomsCore::UVSwappableAsset>("RoomsCore.UVSwappableAsset")
        .Field("meshFilter", &RoomsCore::UVSwappableAsset::meshFilter).Required()
        .Field("swapUvsOnLoad", &RoomsCore::UVSwappableAsset::swapUvsOnLoad)
        .Action("SwapUVs", &RoomsCore::UVSwappableAsset::SwapUVs);
    // Fields not marked required have defaults in Room: no mesh swap, an empty handler list and a
    // standalone level.
    types.Component<Room>("Room")
        .Base<Quarnel::Leveling::ALevel>()
        .Field("environmentAsset", &Room::environmentAsset).Required()
        .Field("swapMeshUvs", &Room::swapMeshUvs)
        .Field("playerBeganPlayingHandlers", &Room::playerBeganPlayingHandlers)
        .Field("playerStartPoint", &Room::playerStartPoint).Required()
        .Field("endLevelTrigger", &Room::endLevelTrigger).Required()
        .Field("isStandaloneLevel", &Room::isStandaloneLevel);
}
