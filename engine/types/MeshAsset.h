#pragma once
// A mesh read from a ".mesh" file under content/ (the text format of engine/render/MeshText.h).
// The mesh is named after its path, which is how a renderer's dump writes it back.
#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshAsset final : public Asset {
public:
    explicit MeshAsset(std::shared_ptr<Mesh> mesh) : mesh(std::move(mesh)) {}

    // The asset store's loader: none, and the line at fault in `error`, when the text is not a mesh.
    static std::shared_ptr<MeshAsset> Load(const std::string& path, const std::string& bytes,
                                           std::string& error);

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }

private:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
