/*
 * Scales the turn by the frame time, so the speed does not depend on the frame rate: 90 degrees
 * per second over a 0.02 s frame gives 1.8 degrees.
 */
#include "Scripts/RotateAround.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

void RotateAround::OnFrame() {
    const float degrees = rotationSpeed * GetEngine().clock.frameDelta;
    GetTransform().RotateAround(Pivot, glm::vec3(0, 1, 0), degrees);
}
