#pragma once
// The built-in shapes by name, made once and shared: "cube", "sphere", "cylinder", "capsule", "plane",
// "cone", "torus", "saw-blade". Renderers that change a shared mesh should take their own copy
// (MeshRenderer::InstanceMesh).
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

// Nothing for an unknown name.
std::shared_ptr<Mesh> BuiltInMesh(std::string_view name);
std::span<const std::string_view> BuiltInMeshNames();

}  // namespace engine
