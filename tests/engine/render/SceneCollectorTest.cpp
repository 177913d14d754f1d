/*
 * Builds small scenes out of renderer components, runs CollectScene over them and checks the
 * finished DrawList: which items share a batch, in what order they come, and which flags and
 * per-instance values they carry. The fixture holds one engine with one scene and a camera. Its
 * Collect method fills a new list and finishes it, so a test sets up its objects first, collects,
 * and then reads batches and instances. A batch points into the list's shared instance array by
 * first index and count. Nothing is drawn, and textures go to a store that a test can question
 * afterwards.
 */
#include "engine/render/SceneCollector.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullTextureStore.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextureSource.h"

namespace engine {
namespace {

class SceneCollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& o = scene.CreateObject("Camera");
        // Ten up and ten back, pitched 45 degrees down, the camera looks at the origin. For things
        // on the ground, depth then grows with z, which the two sorting tests count on when they
        // compare z values.
        o.GetTransform().SetPose({0.0f, 10.0f, -10.0f}, Transform::FromEuler({45.0f, 0.0f, 0.0f}));
        camera = &o.Add<Camera>();
    }

    // A saw as the rooms build it: a blade of two parts, a hub and a post.
    void Saw(const glm::vec3& at, std::shared_ptr<Material> teeth) {
        SceneObject& root = scene.CreateObject("Saw");
        root.GetTransform().SetPosition(at);
        // Each part is a child of the saw's root, so placing the root places the whole saw. The
        // child is named after its mesh, and a later test finds a hub by the name "cylinder".
        auto part = [&](const char* mesh, std::vector<std::shared_ptr<Material>> materials) {
            MeshRenderer& r = scene.CreateObject(mesh, &root.GetTransform()).Add<MeshRenderer>();
            r.mesh = BuiltInMesh(mesh);
            r.materials = std::move(materials);
            return &r;
        };
        // Two materials on one mesh make two draw items, so a saw gives four in all: two for the
        // blade, one for the hub and one for the sphere.
        part("saw-blade", {steel, std::move(teeth)});
        part("cylinder", {hub});
        part("sphere", {hub});
    }

    // Without instancing the same scene gives one batch per item, which is the baseline the
    // batching is measured against.
    DrawList Collect(bool instancing = true) {
        DrawList list;
        CollectScene(runner.GetEngine(), *camera, list, textures);
        list.Finish(instancing);
        return list;
    }

    // Must stay above the scene, whose initialiser asks this runner's engine for it: members are
    // initialised in the order they are declared.
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Room");
    Camera* camera = nullptr;
    NullTextureStore textures;
    // These materials are shared by each saw a test builds, so equal parts of different saws have
    // the same draw state and can batch.
    std::shared_ptr<Material> steel = Material::Make("Steel", {0.8f, 0.8f, 0.85f, 1.0f});
    std::shared_ptr<Material> hub = Material::Make("Hub", {0.2f, 0.2f, 0.25f, 1.0f});
    std::shared_ptr<Material> teeth = Material::Make("Teeth", {1.0f, 0.5f, 0.1f, 1.0f}, 0.4f);
};

TEST_F(SceneCollectorTest, TwoHundredSawsAreAHandfulOfBatches) {
    // A grid of 20 by 10, one metre apart. The division i / 20 is between integers and gives the
    // row: saw 0 stands at (-10, -5) and saw 199 at (9, 4).
    for (int i = 0; i < 200; ++i) Saw({float(i % 20) - 10.0f, 0.5f, float(i / 20) - 5.0f}, teeth);
    const DrawList instanced = Collect(true);
    EXPECT_EQ(instanced.ItemCount(), 800);
    ASSERT_EQ(instanced.Solid().size(), 4u) << "disc, teeth, hub and sphere";
    for (const DrawBatch& b : instanced.Solid()) EXPECT_EQ(b.instanceCount, 200u);
    EXPECT_EQ(instanced.Instances().size(), 800u);

    const DrawList naive = Collect(false);
    EXPECT_EQ(naive.Solid().size(), 800u);
}

TEST_F(SceneCollectorTest, OwnMaterialColoursStillDrawTogether) {
    Saw({0.0f, 0.5f, 0.0f}, teeth);
    Saw({2.0f, 0.5f, 0.0f}, teeth);
    // One saw's hub gets its own colour, as a pressed button does.
    MeshRenderer* hubRenderer = nullptr;
    // The last match wins. Either saw's hub will do, since the test only needs one of the two to
    // differ.
    for (const auto& entry : MeshRenderer::All())
        if (entry.component->Object().Name() == "cylinder") hubRenderer = entry.component;
    ASSERT_NE(hubRenderer, nullptr);
    // Only this renderer may change. The hub material is shared by two cylinders and two spheres,
    // so colouring the shared one would turn four instances green instead of one.
    hubRenderer->InstanceMaterial()->SetColor(Material::ColorId, {0, 1, 0, 1});
    const DrawList list = Collect();
    // Still four batches, because the colour travels with each instance and is not part of what
    // splits a batch.
    EXPECT_EQ(list.Solid().size(), 4u);
    int green = 0;
    for (const InstanceData& d : list.Instances()) green += d.color == glm::vec4(0, 1, 0, 1);
    EXPECT_EQ(green, 1);
}

TEST_F(SceneCollectorTest, SeeThroughThingsAreSortedFarToNearAndCastNoShadow) {
    auto glass = Material::Make("Aura", {1.0f, 0.8f, 0.0f, 0.3f});
    glass->transparent = true;
    // Neither this order nor its reverse is far to near, so the list passes only if it really
    // sorts: 2, 8, 5 has to come out as 8, 5, 2.
    for (float z : {2.0f, 8.0f, 5.0f}) {
        MeshRenderer& r = scene.CreateObject("Aura").Add<MeshRenderer>();
        r.mesh = BuiltInMesh("sphere");
        r.materials = {glass};
        r.GetTransform().SetPosition({0.0f, 0.0f, z});
    }
    const DrawList list = Collect();
    ASSERT_EQ(list.Transparent().size(), 1u) << "neighbours sharing state still batch";
    const auto instances = list.Instances();
    // Column 3 of a model matrix is its translation, so model[3].z tells which sphere an instance
    // is.
    const uint32_t first = list.Transparent()[0].firstInstance;
    EXPECT_EQ(instances[first].model[3].z, 8.0f);
    EXPECT_EQ(instances[first + 1].model[3].z, 5.0f);
    EXPECT_EQ(instances[first + 2].model[3].z, 2.0f);
    EXPECT_FALSE(list.Transparent()[0].key.flags & DrawCastsShadow);
    // The caster bounds stay empty although the scene bounds hold the spheres: the two are
    // gathered separately.
    EXPECT_TRUE(list.casterBounds.Empty());
    EXPECT_FALSE(list.sceneBounds.Empty());
}

TEST_F(SceneCollectorTest, SolidThingsAreDrawnNearestFirstSoTheDepthTestSparesWhatTheyHide) {
    auto part = [&](const char* mesh, float z) {
        MeshRenderer& r = scene.CreateObject(mesh).Add<MeshRenderer>();
        r.mesh = BuiltInMesh(mesh);
        r.GetTransform().SetPosition({0.0f, 0.0f, z});
    };
    part("plane", 8.0f);  // added farthest first, as an environment lists its yard before its floor
    part("plane", 2.0f);
    part("cube", 5.0f);
    part("cube", 0.0f);
    part("plane", 5.0f);
    const DrawList list = Collect();
    ASSERT_EQ(list.Solid().size(), 2u) << "the order does not split batches";
    const DrawBatch& first = list.Solid()[0];
    const DrawBatch& second = list.Solid()[1];
    // The nearest cube is at 0 and the nearest plane at 2, so the cubes go first even though a
    // plane was added first. Comparing pointers works because BuiltInMesh gives the same mesh for
    // the same name.
    EXPECT_EQ(first.key.mesh, BuiltInMesh("cube").get()) << "the batch with the nearest copy comes first";
    std::vector<float> cubes, planes;
    for (uint32_t i = 0; i < first.instanceCount; ++i) cubes.push_back(list.Instances()[first.firstInstance + i].model[3].z);
    for (uint32_t i = 0; i < second.instanceCount; ++i) planes.push_back(list.Instances()[second.firstInstance + i].model[3].z);
    EXPECT_EQ(cubes, (std::vector<float>{0.0f, 5.0f}));
    EXPECT_EQ(planes, (std::vector<float>{2.0f, 5.0f, 8.0f}));
}

TEST_F(SceneCollectorTest, ShadowFlagsFollowTheRenderer) {
    MeshRenderer& floor = scene.CreateObject("Floor").Add<MeshRenderer>();
    floor.mesh = BuiltInMesh("plane");
    floor.castShadows = false;
    floor.receiveShadows = true;
    MeshRenderer& cube = scene.CreateObject("Cube").Add<MeshRenderer>();
    cube.mesh = BuiltInMesh("cube");
    cube.receiveShadows = false;
    // Lifted to 3, the cube of side 1 has its underside at 2.5. Were the floor counted as a
    // caster, the lowest caster point would be the floor's 0 instead.
    cube.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    const DrawList list = Collect();
    ASSERT_EQ(list.Solid().size(), 2u);
    for (const DrawBatch& b : list.Solid()) {
        const bool isCube = b.key.mesh == cube.mesh.get();
        EXPECT_EQ((b.key.flags & DrawCastsShadow) != 0, isCube);
        // Whether an instance receives shadows is carried in the w of its emission: 1 for yes, 0
        // for no.
        EXPECT_EQ(list.Instances()[b.firstInstance].emission.w, isCube ? 0.0f : 1.0f);
    }
    EXPECT_NEAR(list.casterBounds.min.y, 2.5f, 1e-5f) << "only the cube casts";
}

TEST_F(SceneCollectorTest, ParticlesAndLinesAreDrawnToo) {
    ParticleEffect& sparks = scene.CreateObject("Sparks").Add<ParticleEffect>();
    // Only the twelve particles emitted by hand may exist, because the count of 12 is what tells
    // the particle batch from the line batch below.
    sparks.playOnCreated = false;
    sparks.emission = 0.5f;
    sparks.startColor = {1.0f, 0.8f, 0.4f, 1.0f};
    sparks.Emit(12);
    LineRenderer& rail = scene.CreateObject("Rail").Add<LineRenderer>();
    rail.color = {0.9f, 0.3f, 0.2f, 1.0f};
    rail.positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    const DrawList list = Collect();
    ASSERT_EQ(list.Solid().size(), 2u);
    int particles = 0, lines = 0;
    for (const DrawBatch& b : list.Solid()) {
        const InstanceData& d = list.Instances()[b.firstInstance];
        if (b.instanceCount == 12) {
            ++particles;
            // The start colour times the emission of 0.5: (1.0, 0.8, 0.4) becomes (0.5, 0.4, 0.2).
            EXPECT_EQ(glm::vec3(d.emission), glm::vec3(0.5f, 0.4f, 0.2f));
        } else {
            ++lines;
            EXPECT_TRUE(b.key.flags & DrawDoubleSided);
            EXPECT_EQ(glm::vec3(d.color), glm::vec3(0.0f)) << "unlit: all glow";
            EXPECT_EQ(glm::vec3(d.emission), glm::vec3(0.9f, 0.3f, 0.2f));
        }
    }
    EXPECT_EQ(particles, 1);
    EXPECT_EQ(lines, 1);
}

// A palette image made in code.
class Palette final : public TextureSource {
public:
    // The texture is made on the first call and its id kept. Later calls return that id whatever
    // store or filter they pass, so one Palette serves one store.
    TextureId TextureIn(TextureStore& store, TextureFilter filter) const override {
        if (!texture) texture = store.Create(4, 4, 4, pixels, filter);
        return texture;
    }
    const std::string& SourcePath() const override { return path; }

private:
    std::string path = "textures/test.png";
    // Four by four texels of four bytes each, 64 in all, to match the sizes given to Create.
    uint8_t pixels[64] = {};
    // Zero means not made yet. It is mutable because TextureIn is const and still has to remember
    // the id.
    mutable TextureId texture = 0;
};

TEST_F(SceneCollectorTest, ATexturedMaterialGetsItsPaletteReadTexelByTexelAndBatchesApart) {
    auto palette = std::make_shared<Palette>();
    auto floor = Material::Make("Floor", glm::vec4(1.0f));
    floor->texture = palette;
    for (float x : {-2.0f, 2.0f}) {
        MeshRenderer& tile = scene.CreateObject("Tile").Add<MeshRenderer>();
        tile.mesh = BuiltInMesh("plane");
        tile.materials = {floor};
        tile.GetTransform().SetPosition({x, 0.0f, 0.0f});
    }
    // Same mesh, no texture: it must not join the two tiles' batch.
    MeshRenderer& plain = scene.CreateObject("Plain").Add<MeshRenderer>();
    plain.mesh = BuiltInMesh("plane");

    const DrawList list = Collect();
    ASSERT_EQ(list.Solid().size(), 2u) << "the same plane, with and without the texture";
    ASSERT_EQ(textures.Count(), 1);
    // The first texture made gets id 1, leaving 0 to mean no texture, as the batch keys below
    // show.
    const NullTextureStore::Entry* made = textures.Find(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->filter, TextureFilter::Nearest);
    for (const DrawBatch& b : list.Solid()) EXPECT_EQ(b.key.texture, b.instanceCount == 2 ? 1u : 0u);
}

TEST_F(SceneCollectorTest, OnlyTheCamerasEngineIsCollected) {
    // A second engine alive at the same time, with a cube of its own. The fixture's scene holds
    // just a camera, so a single item in the list would have come from the wrong engine.
    HeadlessRunner other;
    Scene& elsewhere = other.GetEngine().scenes.CreateScene("Elsewhere");
    MeshRenderer& stray = elsewhere.CreateObject("Stray").Add<MeshRenderer>();
    stray.mesh = BuiltInMesh("cube");
    EXPECT_EQ(Collect().ItemCount(), 0);
}

}  // namespace
}  // namespace engine
