/*
 * Loads .mesh files through the asset store, one good fixture and several broken texts, and checks
 * the mesh's name, vertex count and dump, or the single error a broken text gives. Each broken
 * text is written into a content folder of its own before a new store reads it.
 */
#include "engine/types/MeshAsset.h"

#include <gtest/gtest.h>

#include "tests/engine/types/TypesFixture.h"
#include "engine/content/Dump.h"
#include "engine/types/EngineTypes.h"

namespace engine::typestest {
namespace {

class MeshFiles : public EngineContent {};

TEST_F(MeshFiles, AMeshFileLoadsAsAMeshNamedAfterItsPath) {
    AssetRef<MeshAsset> wedge = content.assets.Load<MeshAsset>("meshes/wedge.mesh");
    ASSERT_TRUE(wedge);
    ASSERT_NE(wedge->GetMesh(), nullptr);
    EXPECT_EQ(wedge->GetMesh()->Name(), "meshes/wedge.mesh");
    EXPECT_EQ(wedge->GetMesh()->VertexCount(), 18);
    EXPECT_EQ(DumpAsset(content.types, *wedge),
              Json::parse(R"({"asset": "Mesh", "path": "meshes/wedge.mesh"})"));
}

TEST_F(MeshFiles, AMistakeNamesTheFileOnceAndTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The first text stops at its second line, where v has two numbers; the second has one n line
    // for three v lines; the third holds nothing but a comment.
    const Case cases[] = {
        {"v 0 0 0\nv 1 0\n", "meshes/bad.mesh: line 2: 'v' needs three numbers (as Mesh)"},
        {"v 0 0 0\nv 1 0 0\nv 0 0 1\nn 0 1 0\nf 0 1 2\n",
         "meshes/bad.mesh: 1 normals for 3 vertices (as Mesh)"},
        {"# nothing yet\n", "meshes/bad.mesh: the file has no vertices (as Mesh)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ContentFolder own;  // a fresh store each time: a failed file is not read twice
        own.Write("meshes/bad.mesh", c.text);
        Content fresh{own.Path()};
        RegisterEngineTypes(fresh.types);
        fresh.assets.SetLogErrors(false);
        const AssetStore::Result result = fresh.assets.LoadAny("meshes/bad.mesh");
        EXPECT_EQ(result.asset, nullptr);
        ASSERT_EQ(result.errors->size(), 1u);
        // Searching backwards from position 0 can match only at position 0, so this is a
        // starts-with check: more text may follow.
        EXPECT_EQ((*result.errors)[0].ToString().rfind(c.error, 0), 0u) << (*result.errors)[0].ToString();
    }
}

}  // namespace
}  // namespace engine::typestest
