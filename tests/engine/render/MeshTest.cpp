/*
 * Checks Mesh as the holder of vertex data with two texture channels. Accepted changes raise its
 * version, while refused ones log an error and leave data and version as they were. Mesh::Create
 * validates the data first and returns null with a message when the parts do not fit together.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

// The floor decal's trick: the second channel holds the first shifted by one cell.
Mesh TwoChannelQuads() {
    MeshData d = Primitives::Plane(2, 1);
    // Overwrites the entries Plane has already made for the second channel, so both channels keep
    // one entry per vertex.
    for (std::size_t i = 0; i < d.uvs[1].size(); ++i) d.uvs[1][i] = d.uvs[0][i] + glm::vec2(0.5f, 0.0f);
    return Mesh("Decal", d);
}

TEST(Mesh, BothTextureChannelsCanBeReadAndRewritten) {
    Mesh mesh = TwoChannelQuads();
    // Two cells with four corners each; neighbouring cells do not share vertices.
    ASSERT_EQ(mesh.Uvs(0).size(), 8u);
    // These have to be copies, because the loop below rewrites both channels and still compares
    // against the starting values.
    const std::vector<glm::vec2> first = mesh.Uvs(0), second = mesh.Uvs(1);
    EXPECT_NE(first, second);

    // Swapping twice is back where it started.
    for (int swap = 0; swap < 2; ++swap) {
        std::vector<glm::vec2> saved;
        // Channel 0 is saved first, since the next line overwrites it.
        mesh.GetUvs(0, saved);
        ASSERT_TRUE(mesh.SetUvs(0, mesh.Uvs(1)));
        ASSERT_TRUE(mesh.SetUvs(1, saved));
        EXPECT_EQ(mesh.Uvs(0), swap == 0 ? second : first);
        EXPECT_EQ(mesh.Uvs(1), swap == 0 ? first : second);
    }
}

TEST(Mesh, EveryChangeBumpsTheVersionSoTheGpuCopyFollows) {
    Mesh mesh = TwoChannelQuads();
    const uint64_t before = mesh.Version();
    mesh.SetUvs(1, mesh.Uvs(0));
    EXPECT_GT(mesh.Version(), before);
    const uint64_t afterUvs = mesh.Version();
    mesh.SetData(Primitives::Cube());
    EXPECT_GT(mesh.Version(), afterUvs);
    // Six faces with four corners each: corners are not shared, so each face can have its own
    // normals.
    EXPECT_EQ(mesh.VertexCount(), 24);
}

TEST(Mesh, WrongChannelsAndCountsAreRefusedAndChangeNothing) {
    LogCapture log;
    Mesh mesh = TwoChannelQuads();
    const std::vector<glm::vec2> first = mesh.Uvs(0);
    const uint64_t version = mesh.Version();
    EXPECT_FALSE(mesh.SetUvs(0, std::vector<glm::vec2>(3)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mesh Decal: 3 texture coordinates for 8 vertices"));
    EXPECT_FALSE(mesh.SetUvs(2, first));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mesh Decal: no texture channel 2"));
    EXPECT_EQ(mesh.Uvs(0), first);
    EXPECT_EQ(mesh.Version(), version);
}

TEST(Mesh, ACopyHasItsOwnIdentityAndData) {
    Mesh original = TwoChannelQuads();
    Mesh copy(original);
    // Anything that keeps data by mesh id would take the two for one mesh if the copy kept the id.
    EXPECT_NE(copy.Id(), original.Id());
    copy.SetUvs(0, copy.Uvs(1));
    EXPECT_NE(copy.Uvs(0), original.Uvs(0));
}

TEST(Mesh, ValidationNamesWhatIsInconsistent) {
    struct Case {
        // A lambda without captures converts to this plain function pointer. Each one breaks a
        // single thing in a one-cell plane of 4 vertices and 6 indices.
        void (*spoil)(MeshData&);
        const char* message;
    };
    const Case cases[] = {
        {[](MeshData& d) { d.normals.pop_back(); }, "3 normals for 4 vertices"},
        {[](MeshData& d) { d.uvs[1].resize(2); }, "texture channel 1 has 2 entries for 4 vertices"},
        {[](MeshData& d) { d.indices.push_back(0); }, "7 indices is not a whole number of triangles"},
        {[](MeshData& d) { d.indices[4] = 9; }, "index 9 (at 4) is past the 4 vertices"},
        {[](MeshData& d) { d.subMeshes = {{3, 6}}; }, "sub-mesh 0 does not cover whole triangles"},
    };
    for (const Case& c : cases) {
        // The plane is made anew for each row, so the damage of one case does not carry into the
        // next.
        MeshData d = Primitives::Plane();
        c.spoil(d);
        std::string error;
        EXPECT_EQ(Mesh::Create("Bad", d, error), nullptr);
        // Only part of the message is compared, so it may have other text around it.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    EXPECT_NE(Mesh::Create("Good", Primitives::Plane(), error), nullptr);
    EXPECT_TRUE(error.empty());
}

}  // namespace
}  // namespace engine
