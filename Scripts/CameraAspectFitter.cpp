/*
 * Widens the camera's vertical field of view on screens narrower than the reference shape.
 * OnCreated keeps the camera's own value before the first fit changes it; later fits start from
 * that value, so repeated resizes do not add up.
 */
#include "Scripts/CameraAspectFitter.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

float CameraAspectFitter::FieldOfViewFor(float aspect) const {
    if (aspect <= 0.0f || aspect >= referenceAspect) return referenceFieldOfView;
    // Same horizontal half-angle as at the reference shape: tan(h) = tan(v) * aspect.
    const float halfTan = std::tan(glm::radians(referenceFieldOfView) * 0.5f) * referenceAspect / aspect;
    // For example, 60 degrees at 9:16 becomes about 74.3 at 9:21: tan(30) * 1.3125 is about 0.758,
    // the tangent of about 37.15 degrees.
    return glm::degrees(2.0f * std::atan(halfTan));
}

void CameraAspectFitter::OnCreated() {
    camera = Object().Find<engine::Camera>();
    if (!camera) {
        engine::Log::Error("CameraAspectFitter on " + Object().Name() + ": the object has no Camera");
        return;
    }
    referenceFieldOfView = camera->fieldOfView;
    Fit();
}

void CameraAspectFitter::OnFrame() {
    if (engine::Screen::Width() != fittedWidth || engine::Screen::Height() != fittedHeight) Fit();
}

void CameraAspectFitter::Fit() {
    engine::Camera* target = camera.Get();
    if (!target) return;
    fittedWidth = engine::Screen::Width();
    fittedHeight = engine::Screen::Height();
    if (fittedWidth <= 0 || fittedHeight <= 0) return;
    target->fieldOfView = FieldOfViewFor(static_cast<float>(fittedWidth) / static_cast<float>(fittedHeight));
}
