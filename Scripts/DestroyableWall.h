#pragma once
// A cracked wall: a solid collision with an object of `destroyerTag` (a saw) breaks it. Broken, it
// shows its break effect and neither draws nor blocks; the object itself stays.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

class DestroyableWall : public engine::Component {
public:
    std::string destroyerTag = "Saw";
    engine::Handle<engine::MeshRenderer> geometry;
    engine::Handle<engine::Collider> collider;
    engine::Handle<engine::SceneObject> destroyFx;  // optional; inactive in the scene

    // Breaks the wall; again, it changes nothing visible.
    void Destroy();

    void OnCollided(const engine::Contact& contact) override;
};
