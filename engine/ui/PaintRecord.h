#pragma once
// What the latest paint of the interface was made from: the objects its walk entered and every
// value the walk and the graphics read from them. Writing those values again and comparing tells
// whether last frame's quads still hold, without walking the hierarchy or painting anything; a
// destroyed object, a new child or component, a switch, a moved rectangle, a fade or a changed
// text all show as a difference.
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/PaintKey.h"
#include "engine/ui/ScreenMetrics.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;

class PaintRecord {
public:
    // True when nothing the latest paint read has changed since.
    bool Holds(const ScreenMetrics& screen, const glm::mat4* worldToClip, std::span<Canvas* const> canvases);
    // A new record for the paint about to be made; the walk adds each object it enters.
    void Begin(const ScreenMetrics& screen, const glm::mat4* worldToClip, std::span<Canvas* const> canvases);
    void Add(const SceneObject& object, const UiParts& parts);
    // The next Holds fails (the caller wants a fresh paint).
    void Invalidate() { valid = false; }

private:
    struct Node {
        const SceneObject* object;
        ObjectId id;
        UiParts parts;
    };

    static void WriteFrame(PaintKey& key, const ScreenMetrics& screen, const glm::mat4* worldToClip,
                           std::span<Canvas* const> canvases);
    static void WriteNode(PaintKey& key, const SceneObject& object, const UiParts& parts);

    std::vector<Node> nodes;
    PaintKey key;
    bool valid = false;
};

}  // namespace engine
