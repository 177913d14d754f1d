#include "Scripts/LookAtCam.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

void LookAtCam::OnFirstFrame() {
    if (!cam) cam = engine::Camera::Primary();
    if (engine::Camera* camera = cam.Get())
        camTr = &camera->GetTransform();
    else
        engine::Log::Error("LookAtCam on " + Object().Name() + ": no camera to face");
}

void LookAtCam::OnFrame() {
    if (engine::Transform* target = camTr.Get())
        GetTransform().LookAt(target->Position(), glm::vec3(0, 1, 0));
}
