#pragma once
// The win moment at the exit: when its room is won, a column of light rises out of the exit niche.
// It sits on the room's end trigger and follows the room it belongs to; a lost room leaves it dark.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

class Room;

namespace GameplayMisc {

class ExitShine : public engine::Component {
public:
    // The column of light, inactive until the win; it grows up to its authored scale.
    engine::Handle<engine::SceneObject> beam;
    float riseTime = 0.3f;  // scaled seconds

    void Shine();
    bool IsShining() const;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Handle<Room> room;
    glm::vec3 beamScale{1.0f};
    engine::Tween rise;
};

}  // namespace GameplayMisc
