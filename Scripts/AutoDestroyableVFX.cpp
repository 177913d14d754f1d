#include "Scripts/AutoDestroyableVFX.h"

#include "engine/content/Copy.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

AutoDestroyableVFX* AutoDestroyableVFX::CreateAt(const engine::Template& source, const glm::vec3& position,
                                                 const glm::quat& rotation) {
    engine::SceneObject* copy = engine::CreateCopy(source, engine::Placement(position, rotation));
    if (!copy) return nullptr;  // the copy has said why
    auto* effect = copy->Find<AutoDestroyableVFX>();
    if (!effect) {
        // It would never remove itself.
        engine::Log::Error("Effect template " + source.Path() + " has no AutoDestroyableVFX at its root");
        engine::Destroy(*copy);
    }
    return effect;
}

engine::ParticleEffect* AutoDestroyableVFX::System() const {
    return particleSystem.Get();
}

void AutoDestroyableVFX::OnFirstFrame() {
    playback = StartRoutine(PlayOnce());
}

engine::Routine AutoDestroyableVFX::PlayOnce() {
    if (engine::ParticleEffect* particles = particleSystem.Get()) {
        particles->Play();
        co_await engine::While([this] {
            const engine::ParticleEffect* p = particleSystem.Get();
            return p && p->IsPlaying();
        });
    } else {
        ReportMissing("particleSystem");
    }
    if (extraDelay > 0.0f) co_await engine::Seconds(extraDelay);
    PlaybackEnded.Invoke();
    PlaybackEnded.Clear();
    engine::Destroy(Object());
}

void AutoDestroyableVFX::OnDestroyed() {
    PlaybackEnded.Clear();
}
