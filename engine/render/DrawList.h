#pragma once
// One frame's drawing, before any GL: every mesh piece with its matrix and colours, grouped into
// batches that share mesh, sub-mesh, texture and state, so repeated things are drawn together
// (one instanced call per batch). Solid batches are grouped by state and drawn nearest first; see-
// through ones are sorted back to front, and neighbours in that order that share state still draw
// together.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/ScreenQuads.h"

namespace engine {

class Mesh;
class Material;

enum DrawFlags : uint8_t {
    DrawTransparent = 1,
    DrawDoubleSided = 2,
    DrawCastsShadow = 4,
    DrawReceivesShadow = 8,  // its copies look their shadow up (they are kept apart from those that do not)
};

// What each drawn copy carries to the GPU: its matrix, colour and glow (emission.w is 1 when it
// receives shadows, as its key's DrawReceivesShadow says).
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f, 0.0f, 0.0f, 1.0f};
};

struct DrawKey {
    uint64_t meshId = 0;  // first, so batches come in the same order in every run
    const Mesh* mesh = nullptr;
    uint32_t subMesh = 0;
    TextureId texture = 0;
    uint8_t flags = 0;
    auto operator<=>(const DrawKey&) const = default;
};

struct DrawBatch {
    DrawKey key;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    Bounds bounds;  // world box of its copies
};

class DrawList {
public:
    // Empties the list (keeping its memory) for a view from `viewPoint` looking along `viewForward`.
    void Begin(const glm::vec3& viewPoint, const glm::vec3& viewForward);
    // One copy of one sub-mesh; `center` (world) orders see-through things by distance, `bounds` is
    // its world box (left empty: the key's mesh moved by the copy's matrix).
    void Add(const DrawKey& key, const InstanceData& instance, const glm::vec3& center, const Bounds& bounds = {});
    // Groups and orders what was added; with `instancing` off every item is its own batch.
    void Finish(bool instancing);

    std::span<const DrawBatch> Solid() const { return solid; }
    std::span<const DrawBatch> Transparent() const { return transparent; }
    std::span<const InstanceData> Instances() const { return instances; }
    int ItemCount() const { return static_cast<int>(items.size()); }

    // World boxes of what casts shadows and of everything drawn (the shadow map is fitted to them).
    Bounds casterBounds;
    Bounds sceneBounds;

private:
    struct Item {
        DrawKey key;
        float depth;
        uint32_t instance;
        Bounds bounds;
    };
    struct Run {  // solid items of one key, [begin, end) in solidOrder
        uint32_t begin, end;
    };
    void Group(std::span<const uint32_t> order, bool instancing, std::vector<DrawBatch>& out);

    glm::vec3 viewPoint{0.0f};
    glm::vec3 viewForward{0.0f, 0.0f, 1.0f};
    std::vector<Item> items;
    std::vector<InstanceData> added;
    std::vector<uint32_t> solidOrder, transparentOrder;
    std::vector<Run> solidRuns;
    std::vector<InstanceData> instances;
    std::vector<DrawBatch> solid, transparent;
};

}  // namespace engine
