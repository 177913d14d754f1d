/*
 * Turns the component's settings into a path tween; without waypoints it logs an error and returns
 * a handle to no tween.
 */
#include "engine/tween/PathTween.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween PathTween::Build() {
    if (waypoints.empty()) {
        Log::Error("PathTween on '" + Object().Name() + "': no waypoints; the object stays where it is");
        return {};
    }
    return Tweens::Path(GetTransform(), waypoints, duration, space, pathType);
}

}  // namespace engine
