#pragma once
// The demo room: a checkered floor, the wall ring, spinning saw blades, a walking avatar steered
// with the arrow keys or WASD, sparks, a painted rail and the light with shadows.
namespace engine {
class Scene;
}

namespace demo {

void BuildDemoScene(engine::Scene& scene);

}  // namespace demo
