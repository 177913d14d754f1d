#include "engine/types/MeshAsset.h"

#include <cctype>

#include "engine/render/MeshText.h"

namespace engine {

namespace {
// The parser starts its messages with "<path>:<line>: " or "<path>: "; the store names the file
// already, so keep "line N: ..." or the bare message.
std::string WithoutPath(const std::string& error, const std::string& path) {
    if (error.rfind(path + ":", 0) != 0) return error;
    std::string rest = error.substr(path.size() + 1);
    if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) return "line " + rest;
    return rest.rfind(' ', 0) == 0 ? rest.substr(1) : rest;
}
}  // namespace

std::shared_ptr<MeshAsset> MeshAsset::Load(const std::string& path, const std::string& bytes,
                                           std::string& error) {
    std::shared_ptr<Mesh> mesh = ParseMeshText(bytes, path, error);
    if (!mesh) {
        error = WithoutPath(error, path);
        return nullptr;
    }
    if (mesh->VertexCount() == 0) {
        error = "the file has no vertices";
        return nullptr;
    }
    mesh->SetName(path);
    return std::make_shared<MeshAsset>(std::move(mesh));
}

}  // namespace engine
