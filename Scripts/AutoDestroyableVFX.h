#pragma once
// A one-shot effect object: plays its particles once, waits for them (and extraDelay), raises
// PlaybackEnded and removes its own object.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleEffect;
class Template;
}  // namespace engine

class AutoDestroyableVFX : public engine::Component {
public:
    engine::Handle<engine::ParticleEffect> particleSystem;
    float extraDelay = -1.0f;  // scaled seconds after the particles stop; 0 or less: none
    engine::Event<> PlaybackEnded;

    // A copy of an effect template at a world pose (a root of the active scene). None, with an error,
    // if the template's root has no AutoDestroyableVFX (the copy is removed again).
    static AutoDestroyableVFX* CreateAt(const engine::Template& source, const glm::vec3& position,
                                        const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    engine::ParticleEffect* System() const;

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine PlayOnce();

    engine::RoutineHandle playback;
};
