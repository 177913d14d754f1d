#pragma once
// A headless engine with a running interface on a 540 × 960 screen, a texture store that only
// records, and helpers to build canvases and rectangles and to touch the screen.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

class FakeTextureStore : public TextureStore {
public:
    struct Texture {
        int width = 0, height = 0, channels = 0;
        std::vector<uint8_t> pixels;
        int updates = 0;  // whole or partial
        TextureFilter filter = TextureFilter::Smooth;
        std::vector<TextureRegion> regions;  // of each update, in order (whole ones cover everything)
    };

    TextureId Create(int width, int height, int channels, const uint8_t* pixels,
                     TextureFilter filter = TextureFilter::Smooth) override {
        textures.push_back({width, height, channels, Copy(width, height, channels, pixels), 0, filter, {}});
        return static_cast<TextureId>(textures.size());  // ids start at 1: 0 is the white texture
    }
    void Update(TextureId id, int width, int height, int channels, const uint8_t* pixels) override {
        Texture& t = textures.at(id - 1);
        t.width = width;
        t.height = height;
        t.channels = channels;
        t.pixels = Copy(width, height, channels, pixels);
        ++t.updates;
        t.regions.push_back({0, 0, width, height});
    }
    // Copies only the region's rows, so a region that misses a change leaves the copy stale.
    void UpdateRegion(TextureId id, int width, int height, int channels, const uint8_t* pixels,
                      const TextureRegion& region) override {
        Texture& t = textures.at(id - 1);
        const bool inside = region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
                            region.x + region.width <= t.width && region.y + region.height <= t.height;
        if (width != t.width || height != t.height || channels != t.channels || !inside) {
            ADD_FAILURE() << "a region " << region.width << "x" << region.height << " at " << region.x << ","
                          << region.y << " of a " << width << "x" << height << " image with " << channels
                          << " channels, for a " << t.width << "x" << t.height << " texture with "
                          << t.channels;
            return;
        }
        for (int y = region.y; y < region.y + region.height; ++y) {
            const std::size_t first = (static_cast<std::size_t>(y) * width + region.x) * channels;
            std::copy_n(pixels + first, static_cast<std::size_t>(region.width) * channels, &t.pixels[first]);
        }
        ++t.updates;
        t.regions.push_back(region);
    }

    std::vector<Texture> textures;

private:
    static std::vector<uint8_t> Copy(int w, int h, int c, const uint8_t* p) {
        return {p, p + static_cast<std::size_t>(w) * h * c};
    }
};

// Texels where the store's copy of the atlas differs from the atlas (ones it was never sent); -1
// when the copy is not the atlas's size.
inline int StaleAtlasTexels(const FakeTextureStore::Texture& copy, const GlyphAtlas& atlas) {
    if (copy.pixels.size() != static_cast<std::size_t>(GlyphAtlas::Size) * GlyphAtlas::Size) return -1;
    int stale = 0;
    for (int y = 0; y < GlyphAtlas::Size; ++y)
        for (int x = 0; x < GlyphAtlas::Size; ++x)
            stale += copy.pixels[static_cast<std::size_t>(y) * GlyphAtlas::Size + x] != atlas.PixelAt(x, y);
    return stale;
}

struct RectSetup {
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.0f}, size{100.0f};
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        ui.SetScreen({{540.0f, 960.0f}, {}});
        runner.SetInputScript([this](uint64_t, Input& input) {
            input.pointerEvents.insert(input.pointerEvents.end(), pending.begin(), pending.end());
            pending.clear();
        });
    }

    // A 1080 × 1920 reference canvas: ×0.5 on the 540 × 960 screen.
    SceneObject& MakeCanvas(const char* name = "Canvas", int sortOrder = 0) {
        SceneObject& object = scene.CreateObject(name);
        Canvas& canvas = object.Add<Canvas>();
        canvas.SetSortOrder(sortOrder);
        return object;
    }
    SceneObject& MakeRect(SceneObject& parent, const char* name, const RectSetup& setup) {
        SceneObject& object = scene.CreateObject(name, &parent.GetTransform());
        UiRect& rect = object.Add<UiRect>();
        rect.SetAnchors(setup.anchorMin, setup.anchorMax);
        rect.SetPivot(setup.pivot);
        rect.SetPosition(setup.position);
        rect.SetSize(setup.size);
        return object;
    }
    // A rectangle given by its top-left corner and size in canvas units, anchored at the top left.
    SceneObject& MakeBox(SceneObject& parent, const char* name, glm::vec2 topLeft, glm::vec2 size) {
        return MakeRect(parent, name, {{0, 0}, {0, 0}, {0, 0}, topLeft, size});
    }

    // To the end of its parent's children (drawn last); out to the scene root and back in.
    static void MoveToEnd(SceneObject& object) {
        Transform* parent = object.GetTransform().Parent();
        object.GetTransform().SetParent(nullptr, false);
        object.GetTransform().SetParent(parent, false);
    }

    // Pointer events for the next frame (screen pixels).
    void Touch(int id, PointerPhase phase, glm::vec2 at) { pending.push_back({id, phase, at}); }
    void Tap(glm::vec2 at, int id = 0) {
        Touch(id, PointerPhase::Down, at);
        Touch(id, PointerPhase::Up, at);
        runner.RunFrames(1);
    }

    // The quads painted from scratch for the scene as it is now: a screen a pixel wider places
    // every graphic anew, and going back paints them all again for the real screen.
    std::vector<ScreenVertex> FreshQuads() {
        const ScreenMetrics screen = ui.Screen();
        ScreenMetrics wider = screen;
        wider.size.x += 1.0f;
        ui.SetScreen(wider);
        ui.Paint();
        ui.SetScreen(screen);
        ui.Paint();
        return ui.Quads().vertices;
    }
    static bool Same(const std::vector<ScreenVertex>& a, const std::vector<ScreenVertex>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].position != b[i].position || a[i].uv != b[i].uv || a[i].color != b[i].color) return false;
        return true;
    }

    HeadlessRunner runner;
    FakeTextureStore textures;
    UiSystem ui{runner.GetEngine(), &textures};
    Scene& scene = runner.GetEngine().scenes.CreateScene("Ui");
    std::vector<PointerEvent> pending;
};

inline void ExpectRectNear(const Rect2D& actual, const Rect2D& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
    EXPECT_NEAR(actual.max.x, expected.max.x, tolerance);
    EXPECT_NEAR(actual.max.y, expected.max.y, tolerance);
}

}  // namespace engine::testing
