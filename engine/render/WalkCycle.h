#pragma once
// A procedural walk driven by the animator's "Speed" parameter (0 standing, 1 full walk): the feet
// swing forward and back in turn and lift as they pass, the body bobs. The motion fades in and out
// with the parameter, and the parts return to where they stood when the walk stops.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"

namespace engine {

class WalkCycle : public Component {
public:
    static constexpr int SpeedId = Animator::ParameterId("Speed");

    Handle<Animator> animator;        // none: the animator on this object
    Handle<SceneObject> leftFoot;
    Handle<SceneObject> rightFoot;
    Handle<SceneObject> body;         // optional
    float stepsPerSecond = 3.0f;      // at Speed 1; each foot steps half as often
    float strideLength = 0.3f;        // metres from the foot's furthest back to furthest forward
    float stepHeight = 0.08f;
    float bodyBob = 0.04f;
    float blendRate = 10.0f;          // how fast the motion follows the parameter (per second)

    float Amount() const { return amount; }  // how much of the walk shows, 0..1
    float Phase() const { return phase; }    // radians

    void OnCreated() override;
    void OnFrame() override;

private:
    void Place(const Handle<SceneObject>& part, const glm::vec3& rest, const glm::vec3& offset) const;

    glm::vec3 leftRest{0.0f}, rightRest{0.0f}, bodyRest{0.0f};
    float amount = 0.0f;
    float phase = 0.0f;
};

}  // namespace engine
