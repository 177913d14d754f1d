#pragma once
// Which part of the shadow map a frame must draw again. The map is kept between frames: when no
// caster moved and the light's view is the same, nothing is drawn; when only some casters moved
// (the saws and the avatar, not the walls), only the texels they covered before or cover now.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"

namespace engine {

// Texels of the map.
using TexelRect = PixelRect;

class ShadowRefresh {
public:
    enum class Part { None, Changed, Whole };
    struct Plan {
        Part part = Part::Whole;
        TexelRect rect;  // what to draw again; the whole map for Part::Whole
    };

    // Compares this frame's casters (the casting batches of `list`, in order) and view with those
    // the map holds, and takes them as what it holds from now on.
    Plan Next(const DrawList& list, const glm::mat4& viewProjection, int mapSize);
    // The map's texels were lost (a new size, a new texture): the next frame draws it whole.
    void Forget() { valid = false; }

    // The texels a copy of `mesh` at `model` may cover, with a texel to spare for rounding.
    static TexelRect Footprint(const Bounds& meshBounds, const glm::mat4& viewProjection, const glm::mat4& model,
                               int mapSize);

private:
    struct Batch {
        DrawKey key;
        uint64_t meshVersion;  // a mesh given new vertices casts anew
        uint32_t count;
        bool operator==(const Batch&) const = default;
    };
    bool valid = false;
    glm::mat4 heldView{1.0f};
    int heldSize = 0;
    std::vector<Batch> heldBatches, batches;
    std::vector<glm::mat4> heldModels, models;
};

}  // namespace engine
