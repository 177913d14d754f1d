/*
 * Turns JSON values into the meshes, materials and textures that render components share, and
 * meshes back into JSON. Null clears the value in each reader. A bad input is reported to the load
 * context and leaves the value as it was, so loading can go on and gather further errors.
 */
#include "engine/types/RenderCodecs.h"

#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/types/MeshAsset.h"
#include "engine/ui/Icon.h"

namespace engine::render_codecs {

namespace {
// Copies the names into strings, the form that JoinNames and DidYouMean are given.
std::vector<std::string> BuiltInNames() {
    std::vector<std::string> names;
    for (std::string_view name : BuiltInMeshNames()) names.emplace_back(name);
    return names;
}
}  // namespace

void ReadMesh(const Json& json, LoadContext& context, std::shared_ptr<Mesh>& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    if (!json.is_string()) {
        context.Error("expected a built-in mesh name (" + codecs::JoinNames(BuiltInNames()) +
                      ") or a .mesh file path, got " + DescribeJson(json));
        return;
    }
    const std::string& name = json.get_ref<const std::string&>();
    // Built-in names are tried before paths. "cube" ends here; a misspelt "cubee" has no dot or
    // slash and gets a suggestion below; "meshes/a.mesh" goes on to the asset store.
    if (std::shared_ptr<Mesh> builtIn = BuiltInMesh(name)) {
        value = std::move(builtIn);
        return;
    }
    // A file path has a folder or an extension; a bare word was meant as a built-in name.
    if (name.find_first_of("./") == std::string::npos) {
        const std::vector<std::string> names = BuiltInNames();
        context.Error("no built-in mesh '" + name + "'" + DidYouMean(name, names) + " (built-in meshes: " +
                      codecs::JoinNames(names) + "; a file is given by its path, \"meshes/name.mesh\")");
        return;
    }
    // The cast relies on ReadAsset having been asked for exactly this asset type.
    if (std::shared_ptr<Asset> asset = codecs::ReadAsset(json, context, typeid(MeshAsset)))
        value = static_cast<MeshAsset&>(*asset).GetMesh();
}

Json DumpMesh(const Mesh* mesh) {
    if (!mesh) return nullptr;
    // MeshAsset::Load names a mesh after its path, so this text can be read back by ReadMesh.
    return mesh->Name();
}

void ReadMaterial(const TypeInfo& record, const Json& json, LoadContext& context,
                  std::shared_ptr<Material>& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    auto material = std::make_shared<Material>();
    // Errors from earlier fields may already be counted, so only a rise during this record rejects
    // the material. A half-read one is never handed over.
    const std::size_t errorsBefore = context.ErrorCount();
    codecs::ReadRecord(record, material.get(), json, context);
    if (context.ErrorCount() == errorsBefore) value = std::move(material);
}

void ReadTexture(const Json& json, LoadContext& context, std::shared_ptr<const TextureSource>& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    // Only PNG files hold pictures: said plainly rather than as a mismatch of asset types.
    constexpr std::string_view png = ".png";
    const std::string_view path = json.is_string() ? std::string_view(json.get_ref<const std::string&>()) : "";
    // The length test also refuses a bare ".png", which has no file name. The match is
    // case-sensitive, so "a.PNG" is refused too.
    if (path.size() <= png.size() || !path.ends_with(png)) {
        context.Error("expected the path of a .png file under content/ (\"textures/name.png\"), got " +
                      DescribeJson(json));
        return;
    }
    if (std::shared_ptr<Asset> asset = codecs::ReadAsset(json, context, typeid(Icon)))
        value = std::static_pointer_cast<Icon>(std::move(asset));
}

}  // namespace engine::render_codecs
