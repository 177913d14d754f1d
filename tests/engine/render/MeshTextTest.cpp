/*
 * Checks the text form of meshes in both directions. ParseMeshText reads one statement per line
 * and returns a mesh, or null with an error that starts with the source name; MeshToText writes a
 * mesh that parses back to equal data. LoadMeshFile is checked only for a path that cannot be
 * opened.
 */
#include "engine/render/MeshText.h"

#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

namespace engine {
namespace {

// Vertices are numbered from 0 in the order of their lines, and '#' starts a comment even after a
// statement.
constexpr const char* TwoChannelQuad = R"(# a quad with a second channel
v 0 0 0
v 1 0 0
v 1 0 1
v 0 0 1
n 0 1 0
n 0 1 0
n 0 1 0
n 0 1 0
t 0 0
t 1 0
t 1 1
t 0 1
t2 0.5 0.5
t2 0.5 0.5
t2 0.5 0.5
t2 0.5 0.5
f 0 3 2 1   # a quad is two triangles
)";

TEST(MeshText, ReadsPositionsNormalsBothChannelsAndFaces) {
    std::string error;
    const auto mesh = ParseMeshText(TwoChannelQuad, "content/meshes/quad.mesh", error);
    ASSERT_NE(mesh, nullptr) << error;
    // The mesh takes the last part of the source path as its name.
    EXPECT_EQ(mesh->Name(), "quad.mesh");
    EXPECT_EQ(mesh->VertexCount(), 4);
    // A quad is split from its first corner: 0 3 2 1 becomes 0 3 2 and 0 2 1.
    EXPECT_EQ(mesh->Indices(), (std::vector<uint32_t>{0, 3, 2, 0, 2, 1}));
    EXPECT_EQ(mesh->Uvs(0)[2], glm::vec2(1, 1));
    EXPECT_EQ(mesh->Uvs(1)[2], glm::vec2(0.5f, 0.5f));
}

TEST(MeshText, FacesWithoutNormalsAreShadedFlatAndSubMeshesSplitAtParts) {
    std::string error;
    // The faces share two of the four points, but a flat normal belongs to one face, so corners
    // are not shared: 2 * 3 = 6 vertices. The normal follows the corner order: for face 0 1 2, (0,
    // 0, 1) x (1, 0, 0) = (0, 1, 0).
    const auto mesh = ParseMeshText("v 0 0 0\nv 0 0 1\nv 1 0 0\nv 0 1 0\nf 0 1 2\npart\nf 0 3 1\n", "tent", error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_EQ(mesh->VertexCount(), 6) << "each face gets its own corners";
    EXPECT_EQ(mesh->Normals()[0], glm::vec3(0, 1, 0));
    EXPECT_EQ(mesh->Normals()[3], glm::vec3(1, 0, 0));
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    // The first face used indices 0 to 2, so the part after it starts at 3.
    EXPECT_EQ(mesh->GetSubMesh(1).firstIndex, 3u);
    EXPECT_EQ(mesh->Uvs(1), mesh->Uvs(0)) << "no second channel given: a copy of the first";
}

TEST(MeshText, MistakesNameTheSourceAndTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Faces are checked against the vertices of the whole text: in the fourth row vertex 1 comes
    // after the face and is accepted, and only 2 is missing. A wrong number of normals belongs to
    // no single line, so that error has no line number. 1e39 is refused because it is beyond the
    // range of a float.
    const Case cases[] = {
        {"v 0 0\n", "bad.mesh:1: 'v' needs three numbers"},
        {"v 0 0 0\nv 1 0 0 extra\n", "bad.mesh:2: 'v' needs three numbers"},
        {"# fine\nt 0 x\n", "bad.mesh:2: 't' needs two numbers"},
        {"v 0 0 0\nf 0 1 2\nv 1 0 0\n", "bad.mesh:2: vertex 2 does not exist (2 vertices)"},
        {"f 0 1\n", "bad.mesh:1: a face needs three or four vertices"},
        {"f 0 -1 2\n", "bad.mesh:1: '-1' is not a vertex number"},
        {"vertex 0 0 0\n", "bad.mesh:1: unknown statement 'vertex'"},
        {"v 0 0 0\nv 1 0 0\nv 0 0 1\nn 0 1 0\nf 0 1 2\n", "bad.mesh: 1 normals for 3 vertices"},
        // Coordinates no vertex can have.
        {"v 0 nan 0\n", "bad.mesh:1: 'v' needs three numbers"},
        {"v 0 0 0\nv inf 0 0\n", "bad.mesh:2: 'v' needs three numbers"},
        {"v 0 0 -infinity\n", "bad.mesh:1: 'v' needs three numbers"},
        {"v 0 0 1e39\n", "bad.mesh:1: 'v' needs three numbers"},
        {"v 0 0 0\nt NAN 0\n", "bad.mesh:2: 't' needs two numbers"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ParseMeshText(c.text, "bad.mesh", error), nullptr) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(MeshText, AMissingFileIsNamed) {
    std::string error;
    EXPECT_EQ(LoadMeshFile("/nonexistent/thing.mesh", error), nullptr);
    EXPECT_EQ(error, "/nonexistent/thing.mesh: cannot be opened");
}

TEST(MeshText, WrittenMeshesReadBackTheSame) {
    const Mesh blade("blade", Primitives::SawBlade(12));
    std::string error;
    const auto back = ParseMeshText(MeshToText(blade), "blade", error);
    ASSERT_NE(back, nullptr) << error;
    // Positions are compared exactly, so the text has to carry enough digits to restore each float
    // without loss.
    EXPECT_EQ(back->Positions(), blade.Positions());
    EXPECT_EQ(back->Normals(), blade.Normals());
    EXPECT_EQ(back->Uvs(1), blade.Uvs(1));
    EXPECT_EQ(back->Indices(), blade.Indices());
    // Sub-meshes must survive as well, which needs the writer to mark where each part begins.
    EXPECT_EQ(back->Data().subMeshes, blade.Data().subMeshes);
}

}  // namespace
}  // namespace engine
