/*
 * Copies the current world positions of a list of points into a line renderer, one corner per
 * point.
 */
#include "Scripts/Missions/LineRendererWrap.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Missions {

void LineRendererWrap::Rebuild() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) {
        ReportMissing("lineRenderer");
        return;
    }
    line->SetPositionCount(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A missing point is logged but keeps its index: with point 1 of 3 gone, points 0 and 2
        // still go to corners 0 and 2.
        if (const engine::Transform* point = points[i].Get())
            line->SetPosition(static_cast<int>(i), point->Position());
        else
            engine::Log::Error("LineRendererWrap on " + Object().Name() + ": point " + std::to_string(i) +
                               " is missing");
    }
}

}  // namespace Missions
