#pragma once
// Moves its object along waypoints laid out in the scene editor, starting from where the object
// stands when the tween starts.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Path.h"
#include "engine/tween/TweenComponent.h"

namespace engine {

class PathTween final : public TweenComponent {
public:
    std::vector<glm::vec3> waypoints;
    Space space = Space::World;  // Local: as the object's parent sees them
    PathType pathType = PathType::Linear;

protected:
    Tween Build() override;
};

}  // namespace engine
