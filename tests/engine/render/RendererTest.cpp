// The renderer in a real window and GL ES context. SDL's offscreen driver gives both without an X
// server (an X display, e.g. under Xvfb, works too when SDL_VIDEODRIVER is set to x11).
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Quality.h"
#include "engine/render/TextureSource.h"
#include "tests/engine/render/GridMesh.h"

namespace engine {
namespace {

const glm::vec4 FloorGrey{0.8f, 0.8f, 0.8f, 1.0f};
const glm::vec4 SlabRed{0.85f, 0.2f, 0.2f, 1.0f};
// The slab floats 3 m up; the light (0.35, -1, 0.45) throws its shadow 1.05 m east, 1.35 m north.
const glm::vec3 ShadowPoint{1.05f, 0.0f, 1.35f};
const glm::vec3 LitPoint{-3.0f, 0.0f, -1.5f};

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class Painter : public OverlayPainter {
public:
    void PaintOverlay(ScreenQuads& quads) override {
        quads.AddQuad({10, 10}, {60, 40}, {0, 0}, {1, 1}, {0.1f, 0.2f, 0.9f, 1.0f});
        if (glyph) quads.AddQuad({10, 50}, {60, 80}, {0, 0}, {1, 1}, {1, 1, 1, 1}, glyph, true);
    }
    TextureId glyph = 0;
};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowSettings window;
        window.width = 270;
        window.height = 480;
        window.pauseWhenUnfocused = false;
        std::string error;
        platform = SdlPlatform::Create(window, error);
        ASSERT_NE(platform, nullptr) << error;
        renderer = std::make_unique<Renderer>(runner.GetEngine());
        ASSERT_TRUE(renderer->Valid());
        BuildScene();
    }
    void TearDown() override {
        Graphics::RemoveOverlayPainter(painter);
        Quality::SetShadows(ShadowQuality::HardOnly);
        renderer.reset();
        platform.reset();
        Screen::Reset();
    }

    MeshRenderer& Shape(const char* mesh, const glm::vec4& color, const glm::vec3& position, const glm::vec3& scale) {
        MeshRenderer& r = scene.CreateObject(mesh).Add<MeshRenderer>();
        r.mesh = BuiltInMesh(mesh);
        r.materials = {Material::Make(mesh, color)};
        r.GetTransform().SetPosition(position);
        r.GetTransform().SetLocalScale(scale);
        return r;
    }

    void BuildScene() {
        SceneObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 12.0f, -8.0f});
        cameraObject.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        camera = &cameraObject.Add<Camera>();
        camera->fieldOfView = 50.0f;
        camera->clearColor = {0.1f, 0.1f, 0.1f, 1.0f};
        SceneObject& sun = scene.CreateObject("Light");
        sun.GetTransform().SetRotation(Transform::LookRotation(glm::vec3(0.35f, -1.0f, 0.45f)));
        sun.Add<Light>();
        Shape("plane", FloorGrey, {0, 0, 0}, {20, 1, 20}).castShadows = false;
        Shape("cube", SlabRed, {0, 3, 0}, {1, 0.2f, 1});
    }

    Picture Frame() {
        runner.RunFrames(1);
        Picture picture;
        EXPECT_TRUE(platform->CaptureScreen(picture));
        return picture;
    }
    Rgb At(const Picture& picture, const glm::vec3& world) const {
        const glm::vec3 s = camera->Project(world);
        return At(picture, static_cast<int>(s.x), static_cast<int>(s.y));
    }
    static Rgb At(const Picture& picture, int x, int y) {
        EXPECT_TRUE(x >= 0 && y >= 0 && x < picture.width && y < picture.height) << x << ", " << y;
        x = std::clamp(x, 0, picture.width - 1);
        y = std::clamp(y, 0, picture.height - 1);
        const uint8_t* p = picture.Pixel(x, y);
        return {p[0], p[1], p[2]};
    }

    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Picture");
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
    Painter painter;
};

TEST_F(RendererTest, ASmallSceneHasItsShadowItsSilhouetteAndItsOverlay) {
    const uint8_t coverage[4] = {255, 255, 255, 255};
    painter.glyph = Graphics::Textures().Create(2, 2, 1, coverage);
    ASSERT_NE(painter.glyph, 0u);
    Graphics::AddOverlayPainter(painter);
    const Picture picture = Frame();
    if (const char* keep = std::getenv("SAWROOMS_KEEP_PICTURES")) WritePng(std::string(keep) + "/renderer-scene.png", picture);
    ASSERT_EQ(picture.width, 270);
    ASSERT_EQ(picture.height, 480);
    EXPECT_TRUE(renderer->Stats().shadows);

    const Rgb lit = At(picture, LitPoint);
    const Rgb shadow = At(picture, ShadowPoint);
    const Rgb slab = At(picture, {0.0f, 3.1f, 0.0f});
    // The lit floor is a light neutral grey, the shadow clearly darker but the same hue.
    EXPECT_GT(lit.Sum(), 3 * 160);
    EXPECT_NEAR(lit.r, lit.b, 4);
    EXPECT_LT(shadow.Sum(), lit.Sum() * 3 / 4);
    EXPECT_GT(shadow.Sum(), 3 * 60) << "shadows are lit by the ambient light";
    EXPECT_NEAR(shadow.r, shadow.b, 4);
    // The slab reads as red against the floor.
    EXPECT_GT(slab.r, slab.g + 80);
    // The overlay: a blue panel and a white glyph block over the dark background.
    const Rgb panel = At(picture, 30, 25);
    EXPECT_GT(panel.b, 200);
    EXPECT_LT(panel.r, 40);
    const Rgb glyph = At(picture, 30, 65);
    EXPECT_GT(glyph.Sum(), 3 * 250);
    EXPECT_EQ(renderer->Stats().overlayDrawCalls, 2);
}

TEST_F(RendererTest, TheShadowMapIsKeptWhileNothingMovesAndRedrawnWhereACasterMoved) {
    // Two still posts hold the map's reach, as a room's walls do.
    Shape("cube", SlabRed, {-6.0f, 0.5f, 5.0f}, glm::vec3(1.0f));
    Shape("cube", SlabRed, {6.0f, 0.5f, -5.0f}, glm::vec3(1.0f));
    Frame();
    const int wholeMap = renderer->Stats().shadowMapSize * renderer->Stats().shadowMapSize;
    EXPECT_EQ(renderer->Stats().shadowTexelsDrawn, wholeMap);
    Picture picture = Frame();
    EXPECT_EQ(renderer->Stats().shadowTexelsDrawn, 0) << "nothing moved";
    EXPECT_LT(At(picture, ShadowPoint).Sum(), At(picture, LitPoint).Sum() * 3 / 4) << "the kept map still shades";

    Transform& slab = scene.FindObject("cube")->GetTransform();
    slab.SetPosition(slab.Position() + glm::vec3(0.0f, 0.0f, 2.5f));
    picture = Frame();
    EXPECT_GT(renderer->Stats().shadowTexelsDrawn, 0);
    EXPECT_LT(renderer->Stats().shadowTexelsDrawn, wholeMap / 4) << "only around the slab";
    const Rgb lit = At(picture, LitPoint);
    EXPECT_LT(At(picture, ShadowPoint + glm::vec3(0.0f, 0.0f, 2.5f)).Sum(), lit.Sum() * 3 / 4) << "the shadow moved along";
    EXPECT_NEAR(At(picture, ShadowPoint).Sum(), lit.Sum(), 6) << "and left no trace where it was";
}

TEST_F(RendererTest, TheQualitySettingTurnsShadowsOff) {
    Quality::SetShadows(ShadowQuality::Disable);
    const Picture picture = Frame();
    EXPECT_FALSE(renderer->Stats().shadows);
    EXPECT_EQ(renderer->Stats().shadowDrawCalls, 0);
    EXPECT_NEAR(At(picture, ShadowPoint).Sum(), At(picture, LitPoint).Sum(), 6);
}

TEST_F(RendererTest, ThePostEffectDarkensAllButTheLitCircleAndLeavesThePictureAloneAtZero) {
    PostEffect& effect = camera->Object().Add<PostEffect>();
    effect.litPoint = LitPoint;
    const Picture before = Frame();
    EXPECT_FALSE(renderer->Stats().postEffect) << "contrast 0: no extra pass at all";

    effect.contrast = 1.0f;
    const Picture dark = Frame();
    EXPECT_TRUE(renderer->Stats().postEffect);
    EXPECT_NEAR(At(dark, LitPoint).Sum(), At(before, LitPoint).Sum(), 6) << "inside the circle";
    const glm::vec3 far{3.0f, 0.0f, -1.0f};
    const int expected = static_cast<int>(At(before, far).Sum() * effect.darkBrightness);
    EXPECT_NEAR(At(dark, far).Sum(), expected, 8) << "outside: 12 % of the picture";
}

// Outside the lit circle a surface's own emission is light the darkness leaves: a lamp stays
// bright, a plain surface and a black one given an emission (how content paints an unlit colour)
// darken alike.
TEST_F(RendererTest, InTheDarkEmissionIsLightTheDarknessLeaves) {
    struct Case {
        const char* what;
        glm::vec4 color;
        glm::vec3 emission;
        glm::vec3 at;
        float least, most;  // share of its brightness with the lights on
    };
    const Case cases[] = {
        {"plain", {0.8f, 0.8f, 0.8f, 1.0f}, glm::vec3(0.0f), {2.8f, 0.05f, -2.0f}, 0.08f, 0.17f},
        {"lamp", {1.0f, 0.878f, 0.4f, 1.0f}, {0.8f, 0.702f, 0.32f}, {2.8f, 0.05f, 0.0f}, 0.6f, 0.9f},
        {"unlit colour", {0.0f, 0.0f, 0.0f, 1.0f}, glm::vec3(0.3f), {2.8f, 0.05f, 2.0f}, 0.08f, 0.17f},
    };
    for (const Case& c : cases) {
        MeshRenderer& slab = Shape("cube", c.color, c.at, {1.0f, 0.1f, 1.0f});
        slab.materials[0]->emission = c.emission;
        slab.castShadows = false;
    }
    PostEffect& effect = camera->Object().Add<PostEffect>();
    effect.litPoint = LitPoint;
    const Picture lit = Frame();
    effect.contrast = 1.0f;
    const Picture dark = Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 top = c.at + glm::vec3(0.0f, 0.05f, 0.0f);
        ASSERT_GT(At(lit, top).Sum(), 150);
        const float kept = static_cast<float>(At(dark, top).Sum()) / static_cast<float>(At(lit, top).Sum());
        EXPECT_GE(kept, c.least);
        EXPECT_LE(kept, c.most);
    }
}

TEST_F(RendererTest, RepeatedMeshesCostOneDrawCallPerPartWhateverTheirNumber) {
    for (int i = 0; i < 50; ++i) Shape("cube", {0.3f, 0.6f, 0.9f, 1.0f}, {float(i % 10) - 5.0f, 0.5f, float(i / 10)}, glm::vec3(0.4f));
    renderer->settings.shadowReach = false;  // the floor in one piece: this counts instancing's calls
    Frame();
    // Floor, slab and 50 cubes: slab and cubes share the cube mesh, so two calls draw the scene.
    EXPECT_EQ(renderer->Stats().sceneDrawCalls, 2);
    EXPECT_EQ(renderer->Stats().instances, 52);
    renderer->settings.instancing = false;
    Frame();
    EXPECT_EQ(renderer->Stats().sceneDrawCalls, 52);
}

TEST_F(RendererTest, ShadowsLookedUpOnlyWhereTheyCanFallLeaveThePictureAsLookingThemUpEverywhere) {
    // The slab and a post beside it: their shadows fall near the edges of the pieces their reach
    // cuts the floor into, and beyond them the floor is lit.
    Shape("cube", SlabRed, {-2.0f, 1.0f, 1.0f}, {0.3f, 2.0f, 0.3f});
    Frame();
    const Picture everywhere = [&] {
        renderer->settings.shadowReach = false;
        return Frame();
    }();
    const int wholeCalls = renderer->Stats().sceneDrawCalls;
    renderer->settings.shadowReach = true;
    const Picture reach = Frame();
    EXPECT_GT(renderer->Stats().shadowRects, 0);
    EXPECT_GT(renderer->Stats().sceneDrawCalls, wholeCalls) << "the floor is drawn in pieces";
    ASSERT_EQ(reach.rgba.size(), everywhere.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < reach.rgba.size(); ++i) differing += reach.rgba[i] != everywhere.rgba[i];
    EXPECT_EQ(differing, 0);
    // Both ways the slab's and the post's shadows are there, and the floor beside them lit.
    for (const Picture* picture : {&reach, &everywhere}) {
        EXPECT_LT(At(*picture, ShadowPoint).Sum(), At(*picture, LitPoint).Sum() * 3 / 4);
        EXPECT_LT(At(*picture, {-2.0f + 0.525f, 0.0f, 1.0f + 0.675f}).Sum(), At(*picture, LitPoint).Sum() * 3 / 4)
            << "the post's shadow, a metre and a half up its length";
    }
}

// An 8 x 8 coverage texture drawn red over a 80 x 80 pixel square at (100, 100): ten pixels a texel.
class CoverageSquare : public OverlayPainter {
public:
    void PaintOverlay(ScreenQuads& quads) override {
        quads.AddQuad({100, 100}, {180, 180}, {0, 0}, {1, 1}, {1, 0, 0, 1}, texture, true);
    }
    static glm::ivec2 PixelOf(int x, int y) { return {105 + 10 * x, 105 + 10 * y}; }
    TextureId texture = 0;
};

TEST_F(RendererTest, ARegionUpdateChangesOnlyItsTexelsReadRowByRowFromTheWholeImage) {
    std::vector<uint8_t> image(8 * 8, 0);
    CoverageSquare square;
    square.texture = Graphics::Textures().Create(8, 8, 1, image.data(), TextureFilter::Nearest);
    Graphics::AddOverlayPainter(square);
    // The new image covers its right half; only columns 2..5 of rows 2..4 are sent. Read with the
    // region's width as the row length, row 3 would start with row 2's last two texels.
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) image[static_cast<std::size_t>(y * 8 + x)] = 255;
    const TextureRegion region{2, 2, 4, 3};
    Graphics::Textures().UpdateRegion(square.texture, 8, 8, 1, image.data(), region);
    const Picture picture = Frame();
    Graphics::RemoveOverlayPainter(square);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside =
                x >= region.x && x < region.x + region.width && y >= region.y && y < region.y + region.height;
            const bool covered = inside && x >= 4;
            const glm::ivec2 p = CoverageSquare::PixelOf(x, y);
            const Rgb seen = At(picture, p.x, p.y);
            if (covered)
                EXPECT_TRUE(seen.r > 245 && seen.g < 10) << "red at texel " << x << ", " << y;
            else
                EXPECT_GT(seen.g, 15) << "the scene shows through at texel " << x << ", " << y;
        }
}

// Two texels, red then blue, as a palette image holds its tones.
class RedBlue final : public TextureSource {
public:
    TextureId TextureIn(TextureStore& store, TextureFilter filter) const override {
        if (!texture) texture = store.Create(2, 1, 4, pixels, filter);
        return texture;
    }
    const std::string& SourcePath() const override { return path; }

private:
    std::string path = "textures/red-blue.png";
    uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    mutable TextureId texture = 0;
};

class TexturedRendererTest : public RendererTest {
protected:
    // A 3 m x 2 m tile on the lit floor: its first channel runs across the whole texture from west
    // to east, its second stays on the blue texel's centre.
    void SetUp() override {
        RendererTest::SetUp();
        MeshData data;
        data.positions = {{-1.5f, 0, -1}, {-1.5f, 0, 1}, {1.5f, 0, 1}, {1.5f, 0, -1}};
        data.normals.assign(4, {0, 1, 0});
        data.uvs[0] = {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {1, 0.5f}};
        data.uvs[1].assign(4, {0.75f, 0.5f});
        data.indices = {0, 1, 2, 0, 2, 3};
        auto material = Material::Make("Palette", glm::vec4(1.0f));
        material->texture = std::make_shared<RedBlue>();
        tile = &scene.CreateObject("Tile").Add<MeshRenderer>();
        tile->mesh = std::make_shared<Mesh>("Tile", std::move(data));
        tile->materials = {material};
        tile->castShadows = false;
        tile->GetTransform().SetPosition(TileCenter);
    }
    // The point of the tile whose first-channel u is `u`.
    static glm::vec3 AtU(float u) { return TileCenter + glm::vec3(3.0f * u - 1.5f, 0.0f, 0.0f); }

    static constexpr glm::vec3 TileCenter{-2.5f, 0.01f, -2.0f};
    MeshRenderer* tile = nullptr;
};

TEST_F(TexturedRendererTest, APaletteIsReadTexelByTexelWithoutBlendingItsTones) {
    const Picture picture = Frame();
    // Smooth filtering would mix about a third of the other tone in this close to the middle.
    const Rgb west = At(picture, AtU(0.4f));
    const Rgb east = At(picture, AtU(0.6f));
    EXPECT_GT(west.r, 150);
    EXPECT_EQ(west.b, 0);
    EXPECT_GT(east.b, 150);
    EXPECT_EQ(east.r, 0);
}

TEST_F(TexturedRendererTest, NewTextureCoordinatesOfADrawnMeshReachTheGpu) {
    Mesh& own = *tile->InstanceMesh();
    EXPECT_GT(At(Frame(), AtU(0.2f)).r, 150) << "the first channel, on the red texel";
    ASSERT_TRUE(own.SetUvs(0, own.Uvs(1)));
    const Rgb now = At(Frame(), AtU(0.2f));
    EXPECT_GT(now.b, 150) << "the same mesh redrawn with the blue texel everywhere";
    EXPECT_EQ(now.r, 0);
}

TEST_F(RendererTest, AFloorOfManyTrianglesIsSplitByTriangleAndLooksAsLookingUpEverywhere) {
    // A checkered floor of 400 cells in place of the plain one; the slab and a post cast on it.
    scene.FindObject("plane")->Activate(false);
    MeshRenderer& grid = scene.CreateObject("grid").Add<MeshRenderer>();
    grid.mesh = GridMesh(20, 1.0f);
    grid.materials = {Material::Make("grid", FloorGrey)};
    grid.castShadows = false;
    Transform& post = Shape("cube", SlabRed, {-2.0f, 1.0f, 1.0f}, {0.3f, 2.0f, 0.3f}).GetTransform();
    renderer->settings.shadowReach = false;
    Frame();
    const Picture everywhere = Frame();
    const int wholeCalls = renderer->Stats().sceneDrawCalls;
    renderer->settings.shadowReach = true;
    Frame();
    const Picture split = Frame();
    EXPECT_EQ(renderer->Stats().sceneDrawCalls, wholeCalls + 1) << "the floor in two calls";
    ASSERT_EQ(split.rgba.size(), everywhere.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < split.rgba.size(); ++i) differing += split.rgba[i] != everywhere.rgba[i];
    EXPECT_EQ(differing, 0);
    EXPECT_LT(At(split, ShadowPoint).Sum(), At(split, LitPoint).Sum() * 3 / 4) << "the slab's shadow is there";
    // The post moves: its shadow follows, and the floor where it fell is lit again.
    const glm::vec3 postShadow{-2.0f + 0.525f, 0.0f, 1.0f + 0.675f};
    EXPECT_LT(At(split, postShadow).Sum(), At(split, LitPoint).Sum() * 3 / 4);
    post.SetPosition(post.Position() + glm::vec3(0.0f, 0.0f, -4.0f));
    const Picture moved = Frame();
    EXPECT_NEAR(At(moved, postShadow).Sum(), At(moved, LitPoint).Sum(), 6);
    EXPECT_LT(At(moved, postShadow + glm::vec3(0.0f, 0.0f, -4.0f)).Sum(), At(moved, LitPoint).Sum() * 3 / 4);
}

}  // namespace
}  // namespace engine
