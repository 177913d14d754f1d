/*
 * Checks how the mesh and materials of a MeshRenderer travel between JSON and memory. Small JSON
 * files are written into the temporary content folder and loaded as templates, then the tests look
 * at the errors, at the loaded component, or at what a copy and a dump of it contain. Files that a
 * JSON text refers to have to be in the folder before that text is loaded. Textures are compared
 * as shared pointers, which shows whether one decoded picture serves all the users.
 */
#include "engine/types/RenderCodecs.h"

#include <gtest/gtest.h>

#include "tests/engine/types/TypesFixture.h"
#include "engine/content/Copy.h"
#include "engine/content/Dump.h"
#include "engine/content/Template.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Icon.h"

namespace engine::typestest {
namespace {

class RenderCodecs : public EngineContent {};

TEST_F(RenderCodecs, MeshAndMaterialMistakesNameTheFileObjectAndField) {
    // Both files exist but cannot be decoded: the mesh has a v with two numbers, the .png holds
    // plain text. Cases below that refer to them therefore expect "has errors", while the
    // missing.* paths expect "does not exist".
    folder.Write("meshes/broken.mesh", "v 0 0 0\nv 1 0\n");
    folder.Write("textures/notes.png", "a text file that only has the name of a picture");
    struct Case {
        const char* fields;
        const char* field;
        const char* message;
    };
    // The field column is the full path to the mistake, with the list index in it: an empty first
    // material followed by a bad second one has to report materials[1], not materials[0]. The
    // messages are fragments, some of them only the hint at the end.
    const Case cases[] = {
        {R"({"mesh": "cubee"})", "MeshRenderer.mesh", "no built-in mesh 'cubee' (did you mean 'cube'?)"},
        {R"({"mesh": "Cube"})", "MeshRenderer.mesh", "(did you mean 'cube'?)"},
        {R"({"mesh": 3})", "MeshRenderer.mesh",
         "expected a built-in mesh name (cube, sphere, cylinder, capsule, plane, cone, torus, saw-blade) or "
         "a .mesh "
         "file path, got a number 3"},
        {R"({"mesh": "meshes/missing.mesh"})", "MeshRenderer.mesh",
         "asset 'meshes/missing.mesh' does not exist"},
        {R"({"mesh": "meshes/broken.mesh"})", "MeshRenderer.mesh", "asset 'meshes/broken.mesh' has errors"},
        {R"({"mesh": "everything.json"})", "MeshRenderer.mesh",
         "asset 'everything.json' is a Template, not a Mesh"},
        {R"({"materials": [{"colour": [1, 0, 0, 1]}]})", "MeshRenderer.materials[0].colour",
         "unknown field of Material (did you mean 'color'?)"},
        {R"({"materials": ["#ff0000"]})", "MeshRenderer.materials[0]",
         "expected the fields of Material as an object"},
        {R"({"materials": [{"emission": [1, 0, 0, 1]}]})", "MeshRenderer.materials[0].emission",
         "expected a list of 3 numbers"},
        {R"({"materials": [{"texture": "textures/missing.png"}]})", "MeshRenderer.materials[0].texture",
         "asset 'textures/missing.png' does not exist"},
        {R"({"materials": [{"texture": "textures/notes.png"}]})", "MeshRenderer.materials[0].texture",
         "asset 'textures/notes.png' has errors"},
        {R"({"materials": [{}, {"texture": "everything.json"}]})", "MeshRenderer.materials[1].texture",
         "expected the path of a .png file under content/ (\"textures/name.png\"), got a string \"everything.json\""},
        {R"({"materials": [{"texture": 7}]})", "MeshRenderer.materials[0].texture",
         "expected the path of a .png file under content/"},
        {R"({"materials": [{"texture": ".png"}]})", "MeshRenderer.materials[0].texture",
         "expected the path of a .png file under content/"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Each case gets a file name of its own, bad0.json, bad1.json and so on, because the store
        // does not read a failed file twice; under a shared name later cases would see the first
        // one's errors.
        const std::string path = "bad" + std::to_string(index++) + ".json";
        // The fields are spliced into a MeshRenderer on the child Box of the root Bad, which is
        // why the object is expected to be "Bad/Box" each time.
        folder.Write(path, std::string(R"({"name": "Bad", "children": [{"name": "Box", "components": [)") +
                               R"({"type": "MeshRenderer", "fields": )" + c.fields + "}]}]}");
        const std::vector<ContentError>& errors = Errors(path);
        // One mistake must give exactly one error, and the assertion also guards the indexing
        // below.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].file, path);
        EXPECT_EQ(errors[0].object, "Bad/Box");
        EXPECT_EQ(errors[0].field, c.field);
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
    }
    // The picture that is not one carries its own error, for the checker to print beside.
    const std::vector<ContentError>& notes = Errors("textures/notes.png");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].file, "textures/notes.png");
    EXPECT_NE(notes[0].message.find("not a picture"), std::string::npos) << notes[0].message;
}

// A separate suite, since googletest wants all tests of a suite to share one fixture class: this
// test copies an object and needs the headless engine, while the tests on RenderCodecs only load.
class RenderCodecsScene : public EngineScene {};

TEST_F(RenderCodecsScene, AMaterialTextureIsThePngAssetAndCopiesAndDumpsKeepItsPath) {
    folder.Write("tile.json", R"({"name": "Tile", "components": [{"type": "MeshRenderer", "fields": {
        "mesh": "plane",
        "materials": [{"name": "floor", "texture": "icons/coin.png"}, {"name": "plain"}]}}]})");
    const SceneObject* source = Template("tile.json");
    ASSERT_NE(source, nullptr);
    // The icon is loaded by the same path through the same store as the template's texture, so
    // equal pointers below mean that the material refers to the store's asset and holds no second
    // decoded picture.
    const AssetRef<Icon> coin = content.assets.Load<Icon>("icons/coin.png");
    ASSERT_TRUE(coin);
    const MeshRenderer& original = *source->Find<MeshRenderer>();
    ASSERT_EQ(original.materials.size(), 2u);
    EXPECT_EQ(original.materials[0]->texture, coin.Shared()) << "the store's one decoded picture";
    EXPECT_EQ(original.materials[1]->texture, nullptr);

    SceneObject* copy = CreateCopy(content.types, *source);
    ASSERT_NE(copy, nullptr);
    MeshRenderer& renderer = *copy->Find<MeshRenderer>();
    EXPECT_EQ(renderer.materials[0]->texture, coin.Shared());
    EXPECT_EQ(renderer.InstanceMaterial(0)->texture, coin.Shared()) << "a renderer's own material too";

    const Json dump = DumpObject(content.types, *copy);
    const Json& materials = dump["components"][0]["fields"]["materials"];
    EXPECT_EQ(materials[0]["texture"], "icons/coin.png");
    // A material without a texture still writes the key, with null as its value, so the dump tells
    // "no texture" explicitly.
    EXPECT_EQ(materials[1]["texture"], nullptr);
    // The round trip: the dump becomes a content file under a new name and is loaded as a
    // template. It reaches the same picture only if the path was written in the form that the
    // loader accepts.
    folder.Write("dump.json", dump.dump(2));
    const SceneObject* reread = Template("dump.json");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Find<MeshRenderer>()->materials[0]->texture, coin.Shared());
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(RenderCodecs, AnInstanceCanClearTheMeshAndReplaceTheMaterials) {
    folder.Write("crate.json", R"({"name": "Crate", "components": [{"type": "MeshRenderer",
        "fields": {"mesh": "saw-blade", "materials": [{"name": "Steel", "color": [0.5, 0.5, 0.5, 1]}]}}]})");
    // Overrides are keyed by object path, then component type, then field; "." is the instanced
    // object itself. Here null clears the mesh, and the materials list takes the place of the
    // crate's list.
    folder.Write("room.json", R"({"name": "Room", "children": [{"instance": "crate.json", "name": "Ghost",
        "overrides": {".": {"MeshRenderer": {"mesh": null, "materials": [{"color": [0, 1, 0, 0.5], "transparent": true}]}}}}]})");
    const SceneObject* room = Template("room.json");
    ASSERT_NE(room, nullptr);
    const MeshRenderer& ghost = *room->GetTransform().Find("Ghost")->Object().Find<MeshRenderer>();
    EXPECT_EQ(ghost.mesh, nullptr);
    // One entry, not two: the override's list is not appended to the crate's. The empty name below
    // shows that it is not merged with Steel at the same index either.
    ASSERT_EQ(ghost.materials.size(), 1u);
    EXPECT_EQ(ghost.materials[0]->name, "") << "a material written inline starts from the defaults";
    EXPECT_EQ(ghost.materials[0]->color, glm::vec4(0.0f, 1.0f, 0.0f, 0.5f));
    EXPECT_TRUE(ghost.materials[0]->transparent);

    // Looked up after the room has applied its overrides, so a change that leaked into the crate's
    // own mesh or materials would show here.
    const MeshRenderer& crate = *Template("crate.json")->Find<MeshRenderer>();
    EXPECT_EQ(crate.mesh, BuiltInMesh("saw-blade")) << "the template itself keeps its values";
    EXPECT_EQ(crate.materials[0]->name, "Steel");
}

TEST(RenderCodecsDump, AMeshIsWrittenByItsBuiltInNameOrFilePath) {
    EXPECT_EQ(render_codecs::DumpMesh(nullptr), nullptr);
    EXPECT_EQ(render_codecs::DumpMesh(BuiltInMesh("torus").get()), "torus");
    // A copy, so that SetName renames this mesh and not the built-in cone. Its geometry is still
    // the cone's, which shows that the dump goes by the name and not by the shape.
    Mesh fromFile(*BuiltInMesh("cone"));
    fromFile.SetName("meshes/spike.mesh");
    EXPECT_EQ(render_codecs::DumpMesh(&fromFile), "meshes/spike.mesh");
}

}  // namespace
}  // namespace engine::typestest
