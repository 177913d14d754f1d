/*
 * Checks the component that exchanges the two texture coordinate channels of a mesh. Each test
 * builds a small mesh with channels that can be told apart, puts it on a live object through Make
 * and reads the renderer's mesh after a swap. The shared mesh must stay as it was, because other
 * renderers may show it: the swap works on a copy that belongs to the renderer.
 */
#include "Scripts/RoomsCore/UVSwappableAsset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace {

using Channels = std::vector<glm::vec2>;

class UVSwappableAssetTest : public ::testing::Test {
protected:
    // Each channel needs three coordinates, one for each position.
    std::shared_ptr<engine::Mesh> MakeMesh(Channels first, Channels second) {
        engine::MeshData data;
        data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
        data.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
        data.indices = {0, 2, 1};
        data.uvs[0] = std::move(first);
        data.uvs[1] = std::move(second);
        std::string error;
        auto mesh = engine::Mesh::Create("Floor", std::move(data), error);
        EXPECT_TRUE(mesh) << error;
        return mesh;
    }

    // A live object with a renderer over the mesh and the swapper; the fields are set before its
    // creation callbacks run, as a scene load sets them.
    RoomsCore::UVSwappableAsset& Make(std::shared_ptr<engine::Mesh> mesh, bool swapUvsOnLoad) {
        auto object = engine::SceneObject::CreateDetached("Floor");
        renderer = &object->Add<engine::MeshRenderer>();
        renderer->mesh = std::move(mesh);
        auto& swappable = object->Add<RoomsCore::UVSwappableAsset>();
        swappable.meshFilter = renderer;
        swappable.swapUvsOnLoad = swapUvsOnLoad;
        // The creation callbacks run inside this call, so a swap on load is already visible when
        // Make returns.
        scene.Adopt(std::move(object));
        return swappable;
    }

    // The two channels have no coordinate in common, so each check shows which one it found.
    const Channels a{{0, 0}, {1, 0}, {0, 1}};
    const Channels b{{5, 5}, {6, 5}, {5, 6}};
    engine::LogCapture log;
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
    // Points to the renderer of the object last built by Make and is null before that.
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(UVSwappableAssetTest, ASwapExchangesTheChannelsOfTheRenderersOwnCopyAndASecondSwapUndoesIt) {
    // Holding the mesh here lets the test compare the renderer's mesh with it by identity and read
    // it after the swap.
    const std::shared_ptr<engine::Mesh> shared = MakeMesh(a, b);
    RoomsCore::UVSwappableAsset& swappable = Make(shared, false);
    EXPECT_EQ(renderer->mesh, shared);

    swappable.SwapUVs();
    ASSERT_NE(renderer->mesh, shared);
    EXPECT_EQ(renderer->mesh->Uvs(0), b);
    EXPECT_EQ(renderer->mesh->Uvs(1), a);
    EXPECT_EQ(shared->Uvs(0), a) << "the shared mesh asset is untouched";

    swappable.SwapUVs();
    EXPECT_EQ(renderer->mesh->Uvs(0), a);
    EXPECT_EQ(renderer->mesh->Uvs(1), b);
}

TEST_F(UVSwappableAssetTest, SwapUvsOnLoadSwapsWhenTheComponentIsCreated) {
    Make(MakeMesh(a, b), true);
    EXPECT_EQ(renderer->mesh->Uvs(0), b);
    EXPECT_EQ(renderer->mesh->Uvs(1), a);
}

TEST_F(UVSwappableAssetTest, WithoutARendererNothingIsSwappedAndTheFieldIsNamed) {
    RoomsCore::UVSwappableAsset& swappable = Make(MakeMesh(a, b), false);
    // The object still has a renderer. That nothing is swapped shows that the component goes by
    // its field and does not search the object.
    swappable.meshFilter = nullptr;
    swappable.SwapUVs();
    EXPECT_EQ(renderer->mesh->Uvs(0), a);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RoomsCore.UVSwappableAsset on Floor: meshFilter is not set"));
}

}  // namespace
