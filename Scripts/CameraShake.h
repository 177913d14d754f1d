#pragma once
// A short, dying shake of the camera it sits on (the death moment). It moves the camera sideways
// and up in its own view plane and puts it back exactly where it rested when the shake began; it
// runs in unscaled time, so it plays while the game is frozen by the death. Idle, it is switched
// off and costs nothing per frame.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

class CameraShake : public engine::Component {
public:
    float duration = 0.35f;  // seconds, unscaled
    float amplitude = 0.3f;  // metres at the start; dies away to 0

    // Starts a shake, or restarts a running one from the same resting pose.
    void Shake();
    bool IsShaking() const { return shaking; }
    // The offset from the resting pose, in the camera's right and up axes, at a time into a shake.
    glm::vec2 OffsetAt(float t) const;

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Settle();

    glm::vec3 restPosition{0.0f};
    float elapsed = 0.0f;
    bool shaking = false;
};
