#pragma once
// A shutter that drops into the floor when opened: its slab sinks to local height -4, the blocker
// and the lock go, and its dust plays. Every call repeats these steps.
#include <string>

#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleEffect;
}

namespace GameplayMisc {

class InterLevelDoor : public engine::Component {
public:
    static constexpr float SunkHeight = -4.0f;
    static constexpr float SinkTime = 0.2f;

    engine::TransformRef doorGeo;
    engine::Handle<engine::SceneObject> collider;  // blocks the way while closed
    engine::Handle<engine::SceneObject> lockGeo;   // optional
    engine::Handle<engine::ParticleEffect> ps;
    // What opening sounds like (a sound of the sound table): gates and shutters differ.
    std::string sound = "gate-open";

    void Open();

    void OnDestroyed() override;

private:
    engine::Tween sinking;
};

}  // namespace GameplayMisc
