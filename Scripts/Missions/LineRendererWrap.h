#pragma once
// Lays a line through a list of points as they stand when it is created (or rebuilt); the line does
// not follow them afterwards.
#include <vector>

#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class LineRenderer;
}

namespace Missions {

class LineRendererWrap : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> lineRenderer;
    std::vector<engine::TransformRef> points;  // the line's corners, in order

    // The line's points become the points' current world positions, in order.
    void Rebuild();

    void OnCreated() override { Rebuild(); }
};

}  // namespace Missions
