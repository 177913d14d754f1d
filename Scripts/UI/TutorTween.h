#pragma once
// The tutorial hint's motion: a figure of eight lying on its side around where the hint stood on
// its first frame (vertical motion at twice the horizontal frequency).
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace UI {

class TutorTween : public engine::Component {
public:
    float speed = 7.0f;
    float xScale = 180.0f;  // local units
    float yScale = 75.0f;
    glm::vec3 startPos{0.0f};

    // The offset from startPos at a time since the scene was loaded.
    glm::vec3 OffsetAt(float t) const;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // An interface object's local position is its rectangle's; any other's its transform's.
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(const glm::vec3& position);
};

}  // namespace UI
