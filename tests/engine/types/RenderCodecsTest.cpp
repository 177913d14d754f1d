#include "engine/types/RenderCodecs.h"

#include <gtest/gtest.h>

#include "TypesFixture.h"
#include "engine/content/Template.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/render/MeshRenderer.h"

namespace engine::typestest {
namespace {

class RenderCodecs : public EngineContent {};

TEST_F(RenderCodecs, MeshAndMaterialMistakesNameTheFileObjectAndField) {
    folder.Write("meshes/broken.mesh", "v 0 0 0\nv 1 0\n");
    struct Case {
        const char* fields;
        const char* field;
        const char* message;
    };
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
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::string path = "bad" + std::to_string(index++) + ".json";
        folder.Write(path, std::string(R"({"name": "Bad", "children": [{"name": "Box", "components": [)") +
                               R"({"type": "MeshRenderer", "fields": )" + c.fields + "}]}]}");
        const std::vector<ContentError>& errors = Errors(path);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].file, path);
        EXPECT_EQ(errors[0].object, "Bad/Box");
        EXPECT_EQ(errors[0].field, c.field);
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
    }
}

TEST_F(RenderCodecs, AnInstanceCanClearTheMeshAndReplaceTheMaterials) {
    folder.Write("crate.json", R"({"name": "Crate", "components": [{"type": "MeshRenderer",
        "fields": {"mesh": "saw-blade", "materials": [{"name": "Steel", "color": [0.5, 0.5, 0.5, 1]}]}}]})");
    folder.Write("room.json", R"({"name": "Room", "children": [{"instance": "crate.json", "name": "Ghost",
        "overrides": {".": {"MeshRenderer": {"mesh": null, "materials": [{"color": [0, 1, 0, 0.5], "transparent": true}]}}}}]})");
    const SceneObject* room = Template("room.json");
    ASSERT_NE(room, nullptr);
    const MeshRenderer& ghost = *room->GetTransform().Find("Ghost")->Object().GetComponent<MeshRenderer>();
    EXPECT_EQ(ghost.mesh, nullptr);
    ASSERT_EQ(ghost.materials.size(), 1u);
    EXPECT_EQ(ghost.materials[0]->name, "") << "a material written inline starts from the defaults";
    EXPECT_EQ(ghost.materials[0]->color, glm::vec4(0.0f, 1.0f, 0.0f, 0.5f));
    EXPECT_TRUE(ghost.materials[0]->transparent);

    const MeshRenderer& crate = *Template("crate.json")->GetComponent<MeshRenderer>();
    EXPECT_EQ(crate.mesh, BuiltInMesh("saw-blade")) << "the template itself keeps its values";
    EXPECT_EQ(crate.materials[0]->name, "Steel");
}

TEST(RenderCodecsDump, AMeshIsWrittenByItsBuiltInNameOrFilePath) {
    EXPECT_EQ(render_codecs::DumpMesh(nullptr), nullptr);
    EXPECT_EQ(render_codecs::DumpMesh(BuiltInMesh("torus").get()), "torus");
    Mesh fromFile(*BuiltInMesh("cone"));
    fromFile.SetName("meshes/spike.mesh");
    EXPECT_EQ(render_codecs::DumpMesh(&fromFile), "meshes/spike.mesh");
}

}  // namespace
}  // namespace engine::typestest
