/*
 * Checks how renderers share meshes and materials, what they fall back on when one is missing, and
 * when they are listed for drawing. InstanceMaterial and InstanceMesh copy the shared object on
 * the first request, put the copy in the renderer's own slot and return that same copy later.
 * Changes made through it therefore show on this renderer and on no other.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/BuiltInMeshes.h"

namespace engine {
namespace {

class MeshRendererTest : public ::testing::Test {
protected:
    // Each renderer starts with the same plane and the same Plate material, so an edit that
    // reached a shared object would show up on the others.
    MeshRenderer& Renderer(const char* name) {
        MeshRenderer& r = scene.CreateObject(name).Add<MeshRenderer>();
        r.mesh = BuiltInMesh("plane");
        r.materials = {shared};
        return r;
    }
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Renderers");
    std::shared_ptr<Material> shared = Material::Make("Plate", {0.84f, 0.15f, 0.24f, 1.0f});
};

TEST_F(MeshRendererTest, AnOwnMaterialIsACopyMadeOnceThatLeavesTheSharedOneAlone) {
    MeshRenderer& pressed = Renderer("Pressed");
    MeshRenderer& other = Renderer("Other");
    Material* own = pressed.InstanceMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(pressed.InstanceMaterial(), own) << "the same copy on later requests";
    own->SetColor(Material::ColorId, {0, 1, 0, 1});
    EXPECT_EQ(pressed.MaterialFor(0).color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(other.MaterialFor(0).color, shared->color);
    EXPECT_EQ(shared->color, glm::vec4(0.84f, 0.15f, 0.24f, 1.0f));

    // Pointing the slot at a shared material again makes the next request copy afresh.
    pressed.materials[0] = shared;
    // What counts is the material now in the slot, not whether a copy was ever made; a renderer
    // that only remembered copying once would hand out the shared material here.
    Material* again = pressed.InstanceMaterial();
    EXPECT_NE(again, shared.get());
    EXPECT_EQ(again->color, shared->color);
}

TEST_F(MeshRendererTest, AnOwnMeshIsACopySoOthersKeepTheirChannels) {
    MeshRenderer& swapped = Renderer("Swapped");
    MeshRenderer& other = Renderer("Other");
    Mesh* own = swapped.InstanceMesh();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(swapped.InstanceMesh(), own);
    // A copy of the channel is edited and handed back through SetUvs, which checks its length and
    // raises the mesh's version.
    std::vector<glm::vec2> moved = own->Uvs(0);
    for (glm::vec2& uv : moved) uv += glm::vec2(0.25f);
    own->SetUvs(0, moved);
    EXPECT_EQ(other.mesh->Uvs(0), BuiltInMesh("plane")->Uvs(0));
    EXPECT_NE(swapped.mesh->Uvs(0), other.mesh->Uvs(0));
}

TEST_F(MeshRendererTest, MissingMaterialsAndMeshesAreHandled) {
    LogCapture log;
    MeshRenderer& r = Renderer("Bare");
    r.materials.clear();
    EXPECT_EQ(r.MaterialFor(3).color, glm::vec4(1.0f)) << "plain white";
    EXPECT_EQ(r.InstanceMaterial(0), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Renderer on Bare has no material slot 0"));
    // An empty slot draws plain white, just like an empty list. Index 5 is past the end and falls
    // back to slot 1, and comparing addresses shows that both requests reach the very same
    // material.
    r.materials = {shared, nullptr};
    EXPECT_EQ(&r.MaterialFor(0), shared.get());
    EXPECT_EQ(r.MaterialFor(1).color, glm::vec4(1.0f));
    EXPECT_EQ(&r.MaterialFor(5), &r.MaterialFor(1)) << "sub-meshes past the list use the last slot";
    r.mesh = nullptr;
    EXPECT_EQ(r.InstanceMesh(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Renderer on Bare has no mesh to copy"));
    EXPECT_TRUE(r.WorldBounds().Empty());
}

TEST_F(MeshRendererTest, OnlyLiveRenderersAreListedForDrawing) {
    // Looks the renderer up by address, as the list holds pointers to components.
    auto listed = [](const MeshRenderer& r) {
        for (const auto& entry : MeshRenderer::All())
            if (entry.component == &r) return true;
        return false;
    };
    MeshRenderer& r = Renderer("Wall");
    EXPECT_TRUE(listed(r));
    r.SetEnabled(false);
    EXPECT_FALSE(listed(r));
    r.SetEnabled(true);
    // Switching off the object must unlist the renderer even though the component itself is still
    // enabled.
    r.Object().Activate(false);
    EXPECT_FALSE(listed(r));
    r.Object().Activate(true);
    EXPECT_TRUE(listed(r));
    Destroy(r.Object());
    // Running a frame lets the destruction take effect. The renderer must not be used after it, so
    // the test looks at the size of the list, which also needs every earlier test to have left
    // none behind.
    runner.RunFrames(1);
    EXPECT_EQ(MeshRenderer::All().size(), 0u);
}

TEST_F(MeshRendererTest, WorldBoundsFollowTheTransform) {
    MeshRenderer& r = Renderer("Floor");
    r.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    r.GetTransform().SetLocalScale({13.0f, 1.0f, 13.0f});
    // The plane is one unit wide around its origin, so a scale of 13 reaches 6.5 to each side: min
    // x is 2 - 6.5 = -4.5, while max z stays at 6.5.
    const Bounds b = r.WorldBounds();
    EXPECT_NEAR(b.min.x, -4.5f, 1e-5f);
    EXPECT_NEAR(b.max.z, 6.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
