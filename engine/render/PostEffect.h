#pragma once
// A full-screen pass over the drawing camera's picture (put it on the camera's object). The
// enabled switch turns it on and off; `contrast` runs from 0 (the picture unchanged) to 1 (dark
// everywhere except a lit circle around a world point, with a soft edge).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine {

class PostEffect : public Component {
public:
    float contrast = 0.0f;
    Handle<SceneObject> litCenter;   // the lit circle follows this object...
    glm::vec3 litPoint{0.0f};        // ...or stays here when none is set
    float litRadius = 3.0f;          // metres, measured across the floor (height does not count)
    float edgeWidth = 0.5f;          // metres over which light fades into dark
    float darkBrightness = 0.12f;    // what is left of the picture outside the circle at contrast 1

    glm::vec3 LitPosition() const;
    // Enabled, on a live object, and changing the picture at all.
    bool Changes() const { return IsLive() && contrast > 0.0f; }
    // The factor a picture point seen at `world` is multiplied by (the pass computes the same).
    float BrightnessAt(const glm::vec3& world) const;
};

}  // namespace engine
