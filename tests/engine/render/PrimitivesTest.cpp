#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include "engine/render/BuiltInMeshes.h"

namespace engine {
namespace {

// Checks a built-in shape: consistent data, the unit size, and every triangle wound and lit
// outwards (its winding normal agrees with its vertex normals and, for these shapes, points
// away from the middle).
void ExpectWellFormed(const std::string& name, const Mesh& mesh, const glm::vec3& size, float tolerance) {
    SCOPED_TRACE(name);
    const MeshData& d = mesh.Data();
    EXPECT_EQ(d.Validate(), "");
    EXPECT_GT(d.indices.size(), 0u);
    EXPECT_EQ(d.uvs[0].size(), d.positions.size());
    EXPECT_EQ(d.uvs[1], d.uvs[0]) << "both channels start equal";
    const glm::vec3 extent = mesh.GetBounds().Size();
    EXPECT_NEAR(extent.x, size.x, tolerance);
    EXPECT_NEAR(extent.y, size.y, tolerance);
    EXPECT_NEAR(extent.z, size.z, tolerance);
    int inward = 0;
    for (std::size_t i = 0; i < d.indices.size(); i += 3) {
        const glm::vec3 a = d.positions[d.indices[i]], b = d.positions[d.indices[i + 1]], c = d.positions[d.indices[i + 2]];
        const glm::vec3 winding = glm::cross(b - a, c - a);
        if (glm::length(winding) < 1e-7f) continue;
        const glm::vec3 normals = d.normals[d.indices[i]] + d.normals[d.indices[i + 1]] + d.normals[d.indices[i + 2]];
        const glm::vec3 centroid = (a + b + c) / 3.0f;
        if (glm::dot(winding, normals) <= 0.0f) ++inward;
        // Shapes are star-shaped about the origin, except the torus (about its tube) and the plane.
        if (name != "torus" && name != "plane" && glm::dot(winding, centroid) < -1e-6f) ++inward;
    }
    EXPECT_EQ(inward, 0);
    for (const glm::vec3& n : d.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

TEST(Primitives, EveryBuiltInShapeIsWellFormedAndUnitSized) {
    struct Case {
        const char* name;
        glm::vec3 size;
        float tolerance = 1e-3f;
    };
    const Case cases[] = {
        {"cube", {1, 1, 1}},       {"sphere", {1, 1, 1}},     {"cylinder", {1, 1, 1}},
        {"capsule", {1, 2, 1}},    {"plane", {1, 0, 1}},      {"cone", {1, 1, 1}},
        {"torus", {1.2f, 0.2f, 1.2f}},
        {"saw-blade", {1, 0.05f, 1}, 0.01f},  // tooth tips need not sit on the axes
    };
    ASSERT_EQ(BuiltInMeshNames().size(), std::size(cases));
    for (const Case& c : cases) {
        const auto mesh = BuiltInMesh(c.name);
        ASSERT_NE(mesh, nullptr) << c.name;
        ExpectWellFormed(c.name, *mesh, c.size, c.tolerance);
        EXPECT_EQ(BuiltInMesh(c.name), mesh) << "made once, then shared";
    }
    EXPECT_EQ(BuiltInMesh("teapot"), nullptr);
}

TEST(Primitives, TheSawBladeHasItsDiscAndItsTeethApart) {
    const Mesh blade("Blade", Primitives::SawBlade(24));
    ASSERT_EQ(blade.SubMeshCount(), 2);
    // Teeth: a top, a bottom and two sides of two triangles each per tooth.
    EXPECT_EQ(blade.GetSubMesh(1).indexCount, 24u * 6u * 3u);
    EXPECT_EQ(blade.GetSubMesh(0).indexCount, 24u * 2u * 3u);
}

TEST(Primitives, APlaneOfCellsGivesEachCellItsOwnCorners) {
    const Mesh plane("Floor", Primitives::Plane(13, 13));
    EXPECT_EQ(plane.VertexCount(), 13 * 13 * 4);
    EXPECT_EQ(plane.Indices().size(), 13u * 13u * 6u);
}

}  // namespace
}  // namespace engine
