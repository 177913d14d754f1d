/*
 * Finds a shape by name, builds its mesh on the first request and hands out that same mesh
 * afterwards. Names and Make are tied by position: "sphere" is at index 1, so case 1 builds it.
 */
#include "engine/render/BuiltInMeshes.h"

#include <array>

#include "engine/render/Primitives.h"

namespace engine {

namespace {

// A name added here needs its own case in Make at the same index; without one it falls to the
// default, the saw blade.
constexpr std::array<std::string_view, 8> Names = {"cube", "sphere", "cylinder", "capsule",
                                                   "plane", "cone", "torus", "saw-blade"};

MeshData Make(std::size_t index) {
    switch (index) {
        case 0: return Primitives::Cube();
        case 1: return Primitives::Sphere();
        case 2: return Primitives::Cylinder();
        case 3: return Primitives::Capsule();
        case 4: return Primitives::Plane();
        case 5: return Primitives::Cone();
        case 6: return Primitives::Torus();
        default: return Primitives::SawBlade();
    }
}

}  // namespace

std::shared_ptr<Mesh> BuiltInMesh(std::string_view name) {
    // Keeps its own reference, so a mesh stays alive after its last user lets go.
    static std::array<std::shared_ptr<Mesh>, Names.size()> made;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] != name) continue;
        if (!made[i]) made[i] = std::make_shared<Mesh>(std::string(name), Make(i));
        return made[i];
    }
    return nullptr;
}

std::span<const std::string_view> BuiltInMeshNames() { return Names; }

}  // namespace engine
