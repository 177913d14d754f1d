#pragma once
// Where on screen a shadow can fall this frame, so that receivers look their shadow up only there.
// A caster darkens only what lies beyond it along the light: its box, widened by a few shadow
// texels for the map's filter and the look-up's offset, swept along the light down to the lowest
// receiver. Each caster's sweep seen by the camera is a rectangle; those that overlap or lie close
// are joined, so that a frame has a few rectangles rather than one per caster.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"

namespace engine {

struct ShadowReachView {
    glm::mat4 viewProjection{1.0f};              // the camera's
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
    float margin = 0.0f;                         // metres each caster's box is widened by
    int width = 0, height = 0;                   // of the screen, in pixels
    bool operator==(const ShadowReachView&) const = default;
};

class ShadowReach {
public:
    // More rectangles than this are joined, the pair that wastes the fewest pixels first.
    static constexpr int MaxRects = 8;

    // How a batch of receivers looks its shadow up.
    enum class Lookup {
        None,    // nowhere: no shadow can reach it
        Whole,   // on every pixel
        Pieces,  // piece by piece, each with or without shadows
        Split,   // triangle by triangle: those a shadow can reach with, the rest without
    };
    // Of a receiver drawn in pieces: the pieces do not overlap and together cover its box on screen,
    // so each pixel is drawn once, by one of the two variants.
    struct Piece {
        PixelRect rect;
        bool shadowed = false;
    };

    // The rectangles of this frame's casters (the casting batches of `list`, solid ones).
    void Update(const DrawList& list, const ShadowReachView& view);
    std::span<const PixelRect> Rects() const { return rects; }

    // How `batch` looks up its shadow; `pieces` gets its pieces (for Lookup::Pieces only). Only a
    // large receiver of few triangles is drawn in pieces (each piece draws all of it again); a large
    // single copy of many triangles is split by triangle (see TriangleReach); neither is done to one
    // that cannot be (`canSplit`: see-through ones, whose triangles must keep their order).
    Lookup For(const DrawBatch& batch, bool canSplit, std::vector<Piece>& pieces);

    // What Cut works in, kept between frames so that a cut allocates nothing once it has grown.
    struct CutScratch {
        std::vector<int> edges;
        std::vector<std::pair<int, int>> spans;
        std::vector<std::size_t> open, next;  // the pieces that end at the band's foot, and at its top
    };
    // Cuts `box` into pieces: shadowed where one of `rects` (inside `box`) lies, plain elsewhere,
    // in bands across, each piece as tall as it can be.
    static void Cut(const PixelRect& box, std::span<const PixelRect> rects, std::vector<Piece>& pieces,
                    CutScratch& scratch);

    // This frame's casting copies' world boxes, widened by the margin (what TriangleReach tests).
    std::span<const Bounds> Casters() const { return casters; }
    // How far across (x, z) this frame's light goes for each metre down.
    glm::vec2 Slant() const;
    // Whether the shadow of `caster` (a world box, already widened) can fall anywhere in the world
    // box `receiver`, the light going `slant` across per metre down: whether some point of the
    // receiver's box lies below the caster's box along the light.
    static bool Reaches(const Bounds& caster, const Bounds& receiver, const glm::vec2& slant);

    // The pixels a world box covers on screen, rounded outwards; the whole screen when part of it
    // lies behind the camera.
    static PixelRect OnScreen(const Bounds& world, const glm::mat4& viewProjection, int width, int height);
    // The pixels where a caster with world box `caster` may throw its shadow on receivers no lower
    // than `lowest` (world height).
    static PixelRect Footprint(const Bounds& caster, float lowest, const ShadowReachView& view);

private:
    struct Held {
        const void* mesh;
        uint64_t meshVersion;
        glm::mat4 model;
        PixelRect rect;
        Bounds box;  // widened
    };
    void Gather(const PixelRect& rect);
    void Join();

    ShadowReachView view;
    float lowest = 0.0f;
    std::vector<Held> held, next;  // each casting copy's rectangle, kept while it and the view stay
    std::vector<PixelRect> rects;
    std::vector<Bounds> casters;
    std::vector<int64_t> waste;  // of joining rects i and j, at i * size + j
    std::vector<PixelRect> meeting;  // of a batch, the rectangles that meet it
    CutScratch cutScratch;
};

}  // namespace engine
