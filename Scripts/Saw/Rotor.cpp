/*
 * Turns its target about the local up axis each frame: 90 degrees per second gives 1.5 in 1/60 s.
 */
#include "Scripts/Saw/Rotor.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Saw {

void Rotor::OnFrame() {
    engine::Transform* t = target.Get();
    if (!t) {
        ReportMissing("target");
        return;
    }
    t->Rotate(glm::vec3(0.0f, 1.0f, 0.0f), angularSpeed * GetEngine().clock.frameDelta,
              engine::Space::Local);
}

}  // namespace Saw
