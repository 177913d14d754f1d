#pragma once
// A one-shot effect object: plays its particles once, waits for them (and extraDelay), raises
// PlaybackEnded and removes its own object; one played through PlayAt is put away inactive instead,
// for the next PlayAt of the same template.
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
    // The same effect played at a world pose by one of the template's copies that has finished, put
    // back at the pose and started again from the beginning; a new copy only when none is free. The
    // effects played while walking come from here, so that they copy nothing once each has played.
    static AutoDestroyableVFX* PlayAt(const engine::Template& source, const glm::vec3& position,
                                      const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    // Copies of the template made ahead (at a room's load) and put away, so that its first PlayAt
    // copies nothing: as many as make `count` put away.
    static void Prepare(const engine::Template& source, int count = 1);

    engine::ParticleEffect* System() const;
    // True while it is put away for its template's next PlayAt.
    bool IsKept() const { return kept; }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    enum class Stage { Idle, Particles, Delay };

    void Begin();
    void End();
    void PutAway();

    // Counted in the frames rather than by a routine: starting a routine makes its frame.
    Stage stage = Stage::Idle;
    float delayLeft = 0.0f;
    const engine::Template* keptFor = nullptr;  // set for copies made by PlayAt
    bool kept = false;
};
