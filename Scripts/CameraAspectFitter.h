#pragma once
// Keeps the whole room in view on every screen shape. The scene's field of view frames the room for
// a 9:16 phone; on a narrower screen (9:19.5, 9:21) the vertical field of view widens until the
// horizontal view is as wide as on 9:16, and on a wider one (a 3:4 tablet) it stays, showing more yard.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

class CameraAspectFitter : public engine::Component {
public:
    // Width over height of the screen the scene's field of view was chosen for.
    float referenceAspect = 9.0f / 16.0f;

    // The vertical field of view (degrees) for a screen of this width over height.
    float FieldOfViewFor(float aspect) const;

    void OnCreated() override;
    void OnFrame() override;

private:
    void Fit();

    engine::Handle<engine::Camera> camera;
    float referenceFieldOfView = 0.0f;
    int fittedWidth = 0, fittedHeight = 0;  // the screen the camera was last fitted to
};
