#pragma once
// Content field kinds for the render layer's shared resources, which its components hold by
// shared pointer:
//   std::shared_ptr<Mesh>: a built-in mesh name ("cube", "saw-blade"; see BuiltInMeshes.h) or the
//     path of a ".mesh" file under content/ (asset type "Mesh"); null for none.
//   std::shared_ptr<Material>: the material written inline as record "Material",
//     {"name": "Steel", "color": [r, g, b, a], "emission": [r, g, b], "transparent": false,
//      "doubleSided": false, "texture": "textures/sawmill-floor.png"}; null for none.
//   std::shared_ptr<const TextureSource>: the path of a ".png" file under content/ (asset type
//     "Icon", whose pixels become a texture when first drawn); null for none.
// Copies share the mesh, the material and its texture with their source, as renderers share them in code
// (MeshRenderer::InstanceMaterial / InstanceMesh make private ones).
// Include this before registering a field of these types: these specialisations must be seen
// wherever such a field is declared.
#include <memory>
#include <string>

#include "engine/content/Codecs.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureSource.h"

namespace engine {

namespace render_codecs {
void ReadMesh(const Json& json, LoadContext& context, std::shared_ptr<Mesh>& value);
// The built-in name or the file path the mesh was read from (a mesh made in code: its name).
Json DumpMesh(const Mesh* mesh);
void ReadMaterial(const TypeInfo& record, const Json& json, LoadContext& context,
                  std::shared_ptr<Material>& value);
void ReadTexture(const Json& json, LoadContext& context, std::shared_ptr<const TextureSource>& value);
}  // namespace render_codecs

template <>
struct Codec<std::shared_ptr<Mesh>> : ValueCodec<std::shared_ptr<Mesh>> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const { return "mesh"; }
    void Load(std::shared_ptr<Mesh>& value, const Json& json, LoadContext& context) const {
        render_codecs::ReadMesh(json, context, value);
    }
    Json Dump(const std::shared_ptr<Mesh>& value, DumpContext&) const {
        return render_codecs::DumpMesh(value.get());
    }
};

template <>
struct Codec<std::shared_ptr<const TextureSource>> : ValueCodec<std::shared_ptr<const TextureSource>> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const { return "texture"; }
    void Load(std::shared_ptr<const TextureSource>& value, const Json& json, LoadContext& context) const {
        render_codecs::ReadTexture(json, context, value);
    }
    Json Dump(const std::shared_ptr<const TextureSource>& value, DumpContext&) const {
        return value ? Json(value->SourcePath()) : Json(nullptr);
    }
};

template <>
struct Codec<std::shared_ptr<Material>> : ValueCodec<std::shared_ptr<Material>> {
    explicit Codec(const TypeRegistry& types) : info(&codecs::RecordOf(types, typeid(Material))) {}
    std::string KindName() const { return info->FullName(); }
    void Load(std::shared_ptr<Material>& value, const Json& json, LoadContext& context) const {
        render_codecs::ReadMaterial(*info, json, context, value);
    }
    Json Dump(const std::shared_ptr<Material>& value, DumpContext& context) const {
        return value ? codecs::DumpRecord(*info, value.get(), context) : Json(nullptr);
    }
    const TypeInfo* info;
};

}  // namespace engine
