// The shipped floor decal inside small fixture rooms: the checker its mesh and palette draw, and
// what a room's swapMeshUvs does to it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "Frameworks/njector/Injector.h"
#include "Scripts/RoomsCore/Room.h"
#include "app/AllTypes.h"
#include "engine/content/Content.h"
#include "engine/content/Copy.h"
#include "engine/content/Template.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/types/MeshAsset.h"

namespace {

using Channel = std::vector<glm::vec2>;

// The room fixtures first, then the shipped content (where the decal, its mesh and palettes are).
class FixturesOverContent final : public engine::FileSource {
public:
    // Four steps of parent_path lead from this source file to the repository root: RoomsCore,
    // Scripts, tests, root. The fixtures stop after two steps, at tests/Scripts/fixtures, and the
    // shipped files are in content under the root. Moving this file to another depth breaks both
    // paths.
    FixturesOverContent()
        : fixtures(std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures"),
          shipped(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                  "content") {}
    // A fixture hides a shipped file of the same path, since the second directory is asked when
    // the first has no such file. With neither, the result is the empty optional of the second
    // read.
    std::optional<std::string> Read(std::string_view path) const override {
        if (auto bytes = fixtures.Read(path)) return bytes;
        return shipped.Read(path);
    }
    // The two lists are joined without removing duplicates, so a path found in both directories
    // appears twice, the fixture's entry first.
    std::vector<std::string> List() const override {
        std::vector<std::string> all = fixtures.List();
        for (std::string& path : shipped.List()) all.push_back(std::move(path));
        return all;
    }

private:
    engine::DirectoryFiles fixtures, shipped;
};

// Keeps the pixels a texture is made of.
class PixelStore final : public engine::TextureStore {
public:
    // Copies w * h * channels bytes, so ToneAt can read them after the caller's buffer is gone.
    // The returned id is the same on each call and the fields hold one texture: a second Create
    // replaces the first.
    engine::TextureId Create(int w, int h, int channels, const uint8_t* data,
                             engine::TextureFilter = engine::TextureFilter::Smooth) override {
        width = w;
        height = h;
        pixels.assign(data, data + static_cast<std::size_t>(w) * h * channels);
        return 1;
    }
    void Update(engine::TextureId, int, int, int, const uint8_t*) override {}

    // The texel under a texture coordinate, as "#RRGGBB".
    std::string ToneAt(glm::vec2 uv) const {
        // Needs a four-channel texture and coordinates from 0 up to but not including 1. In a 4 x
        // 4 texture (0.375, 0.125) gives x = 1 and y = 0, so the texel starts at byte (0 * 4 + 1)
        // * 4 = 4. A coordinate of exactly 1 would land one texel past the row.
        const int x = static_cast<int>(std::floor(uv.x * width));
        const int y = static_cast<int>(std::floor(uv.y * height));
        const uint8_t* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
        // Seven characters, "#" and six hex digits, plus the terminating zero.
        char text[8];
        std::snprintf(text, sizeof text, "#%02X%02X%02X", p[0], p[1], p[2]);
        return text;
    }

    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

class FloorDecalTest : public ::testing::Test {
protected:
    // The injector is shared by the whole process, so it is reset before the types are registered
    // and again in the destructor; otherwise one test's bindings would reach the next. The content
    // member already exists when this body runs.
    FloorDecalTest() {
        njector::Injector::ResetForTests();
        app::RegisterAllTypes(content.types);
    }
    ~FloorDecalTest() override { njector::Injector::ResetForTests(); }

    // The decal's renderer in a copy of the room, after its creation.
    engine::MeshRenderer& DecalIn(const char* roomPath) {
        // A missing step passes a null on to the next one, and the single throw at the end covers
        // them all. It throws because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        auto room = content.assets.Load<engine::Template>(roomPath);
        EXPECT_TRUE(room) << roomPath << " does not load";
        engine::SceneObject* copy = room ? engine::CreateCopy(*room) : nullptr;
        engine::Transform* decal = copy ? copy->GetTransform().Find("FloorDecal") : nullptr;
        auto* renderer = decal ? decal->Object().Find<engine::MeshRenderer>() : nullptr;
        if (!renderer) throw std::runtime_error(std::string(roomPath) + " has no decal renderer");
        return *renderer;
    }

    // The mesh every decal shares, as the store loaded it.
    std::shared_ptr<engine::Mesh> SharedMesh() {
        auto asset = content.assets.Load<engine::MeshAsset>("meshes/floor-decal.mesh");
        if (!asset) throw std::runtime_error("the decal mesh does not load");
        return asset->GetMesh();
    }

    // Members are built in this order: the log comes first, so it is listening while the content
    // and the runner are made, and the scene comes last because it belongs to the runner's engine.
    engine::LogCapture log;
    engine::Content content{std::make_shared<FixturesOverContent>()};
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
};

TEST_F(FloorDecalTest, TheShippedDecalIsAThirteenMetreCheckerOfTheSawmillsTwoTones) {
    engine::MeshRenderer& decal = DecalIn("rooms/decal-room-even.json");
    const engine::Mesh& mesh = *decal.mesh;
    ASSERT_EQ(mesh.VertexCount(), 13 * 13 * 4) << "four vertices of its own per cell";
    // Cells are one metre wide and centred on whole coordinates from -6 to 6, so the outer edges
    // lie half a metre further out, at -6.5 and 6.5.
    EXPECT_EQ(mesh.GetBounds().min, glm::vec3(-6.5f, 0.0f, -6.5f));
    EXPECT_EQ(mesh.GetBounds().max, glm::vec3(6.5f, 0.0f, 6.5f));

    PixelStore store;
    ASSERT_EQ(decal.materials.size(), 1u);
    ASSERT_NE(decal.materials[0]->texture, nullptr);
    // Has the texture build itself in the store above, which keeps the pixels. The store's size
    // starts at 0 x 0, so the two checks that follow also prove that Create was called.
    decal.materials[0]->texture->TextureIn(store, engine::TextureFilter::Nearest);
    ASSERT_EQ(store.width, 4);
    ASSERT_EQ(store.height, 4);
    // Each triangle lies in one cell and faces up; its corners read the cell's tone in both channels.
    int even = 0, odd = 0;
    const std::vector<uint32_t>& indices = mesh.Indices();
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        const glm::vec3 a = mesh.Positions()[indices[t]];
        const glm::vec3 b = mesh.Positions()[indices[t + 1]];
        const glm::vec3 c = mesh.Positions()[indices[t + 2]];
        // The cross product of two edges points to the side from which the corners run
        // counter-clockwise. For (0,0,0), (0,0,1), (1,0,0) it is (0,1,0), which is up. The strict
        // comparison also rejects a triangle with no area.
        ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3 << " faces down";
        const glm::vec3 centre = (a + b + c) / 3.0f;
        // The centroid of half a cell lies a sixth of a metre off the cell's centre on each axis,
        // so rounding finds the cell: x corners -0.5, -0.5 and 0.5 average about -0.17, which
        // rounds to 0.
        const int x = static_cast<int>(std::lround(centre.x)), z = static_cast<int>(std::lround(centre.z));
        // Comparing with 0 works for negative sums too. In C++ -3 % 2 is -1, so a test for 1 would
        // miscount those cells.
        const bool isEven = (x + z) % 2 == 0;
        (isEven ? even : odd) += 1;
        // Neighbouring cells meet at the same positions but need different tones, which is why a
        // cell cannot share its vertices with the next one.
        for (uint32_t v : {indices[t], indices[t + 1], indices[t + 2]}) {
            SCOPED_TRACE("cell " + std::to_string(x) + ", " + std::to_string(z));
            EXPECT_EQ(std::abs(mesh.Positions()[v].x - x), 0.5f);
            EXPECT_EQ(std::abs(mesh.Positions()[v].z - z), 0.5f);
            EXPECT_EQ(store.ToneAt(mesh.Uvs(0)[v]), isEven ? "#D9B98C" : "#CFAE7F");
            EXPECT_EQ(store.ToneAt(mesh.Uvs(1)[v]), isEven ? "#CFAE7F" : "#D9B98C");
        }
    }
    // Of the 13 coordinates from -6 to 6, 7 are even and 6 odd. The sum is even in 7 * 7 + 6 * 6 =
    // 85 cells and odd in 2 * 7 * 6 = 84, with two triangles to a cell.
    EXPECT_EQ(even, 85 * 2);
    EXPECT_EQ(odd, 84 * 2);
}

TEST_F(FloorDecalTest, AnOddRoomSwapsTheChannelsOfItsOwnCopyAndAnEvenRoomLeavesTheSharedMesh) {
    // The channels are copied before a room exists, so a room that wrote to the shared mesh would
    // be caught by the comparisons at the end.
    const std::shared_ptr<engine::Mesh> shared = SharedMesh();
    const Channel first = shared->Uvs(0), second = shared->Uvs(1);
    // With equal channels a swap would leave no trace and the checks below would prove nothing.
    ASSERT_NE(first, second);

    const engine::MeshRenderer& odd = DecalIn("rooms/decal-room-odd.json");
    ASSERT_NE(odd.mesh, shared);
    EXPECT_EQ(odd.mesh->Uvs(0), second);
    EXPECT_EQ(odd.mesh->Uvs(1), first);

    const engine::MeshRenderer& even = DecalIn("rooms/decal-room-even.json");
    EXPECT_EQ(even.mesh, shared) << "untouched: still the shared mesh";
    EXPECT_EQ(shared->Uvs(0), first) << "the shared mesh asset is never changed";
    EXPECT_EQ(shared->Uvs(1), second);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
