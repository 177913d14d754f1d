#pragma once
// Turns its object every frame so that its forward axis points at a camera (world up kept up).
#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

class LookAtCam : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;  // none: the main camera, taken on the first frame
    engine::TransformRef camTr;          // the camera's transform, taken on the first frame

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Face(engine::Camera* camera);

    // Left to the main camera: faces whichever camera draws the room once the one it faced goes
    // off (a merchant's close-up switches the main camera off and back on).
    bool followsPrimary = false;
    bool reportedNone = false;
};
