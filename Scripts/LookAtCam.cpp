/*
 * Faces one camera through a pair of references that Face sets together, on the first frame and
 * again when a followed camera goes off.
 */
#include "Scripts/LookAtCam.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

void LookAtCam::OnFirstFrame() {
    // Must be read before Face fills cam, which would hide that none was assigned.
    followsPrimary = !cam;
    Face(cam ? cam.Get() : engine::Camera::Primary());
}

void LookAtCam::OnFrame() {
    // Looked up again only when the camera it faces stops drawing, never every frame.
    if (followsPrimary && !(cam && cam->IsLive())) Face(engine::Camera::Primary());
    if (engine::Transform* target = camTr.Get())
        GetTransform().LookAt(target->Position(), glm::vec3(0, 1, 0));
}

void LookAtCam::Face(engine::Camera* camera) {
    cam = camera;
    camTr = camera ? &camera->GetTransform() : nullptr;
    // OnFrame retries while no camera exists, so the flag limits this to one error.
    if (!camera && !reportedNone) {
        reportedNone = true;
        engine::Log::Error("LookAtCam on " + Object().Name() + ": no camera to face");
    }
}
