/*
 * Moves an object along a closed path, computing each position afresh from the scene clock instead
 * of adding steps, so rounding errors do not build up.
 */
#include "Scripts/UI/TutorTween.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace UI {

glm::vec3 TutorTween::OffsetAt(float t) const {
    // At speed 7 the horizontal swing repeats about every 1.8 s and the vertical one every 0.9 s.
    return {xScale * std::sin(0.5f * speed * t), -yScale * std::sin(speed * t), 0.0f};
}

void TutorTween::OnFirstFrame() { startPos = LocalPosition(); }

void TutorTween::OnFrame() {
    const float t = static_cast<float>(GetEngine().clock.TimeSinceSceneLoad());
    SetLocalPosition(startPos + OffsetAt(t));
}

glm::vec3 TutorTween::LocalPosition() const {
    // The rectangle's position is two-dimensional: z is 0 here and dropped again on writing.
    if (auto* rect = Object().Find<engine::UiRect>()) return glm::vec3(rect->Position(), 0.0f);
    return GetTransform().LocalPosition();
}

void TutorTween::SetLocalPosition(const glm::vec3& position) {
    if (auto* rect = Object().Find<engine::UiRect>())
        rect->SetPosition(glm::vec2(position));
    else
        GetTransform().SetLocalPosition(position);
}

}  // namespace UI
