#include "Scripts/AutoDestroyableVFX.h"

#include <vector>

#include "engine/content/Copy.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"

namespace {

// The finished copies of each template played through PlayAt. Handles: a copy removed with its
// scene reads as none and is dropped when next looked at.
struct KeptEffects {
    const engine::Template* source = nullptr;
    std::vector<engine::Handle<AutoDestroyableVFX>> idle;
};

std::vector<KeptEffects>& Kept() {
    static std::vector<KeptEffects> kept;
    return kept;
}

KeptEffects& KeptFor(const engine::Template& source) {
    for (KeptEffects& effects : Kept())
        if (effects.source == &source) return effects;
    KeptEffects& effects = Kept().emplace_back();
    effects.source = &source;
    effects.idle.reserve(4);
    return effects;
}

}  // namespace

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

AutoDestroyableVFX* AutoDestroyableVFX::PlayAt(const engine::Template& source, const glm::vec3& position,
                                               const glm::quat& rotation) {
    KeptEffects& effects = KeptFor(source);
    while (!effects.idle.empty()) {
        AutoDestroyableVFX* effect = effects.idle.back().Get();
        effects.idle.pop_back();
        if (!effect || effect->Object().IsDestroying() || !effect->kept) continue;
        engine::SceneObject& object = effect->Object();
        // A copy left in a scene that is no longer the one played goes with that scene.
        if (object.GetScene() != effect->GetEngine().scenes.ActiveScene()) {
            engine::Destroy(object);
            continue;
        }
        effect->kept = false;
        object.GetTransform().SetPose(position, rotation);
        object.Activate(true);
        effect->Begin();
        return effect;
    }
    AutoDestroyableVFX* effect = CreateAt(source, position, rotation);
    if (effect) effect->keptFor = &source;
    return effect;
}

engine::ParticleEffect* AutoDestroyableVFX::System() const {
    return particleSystem.Get();
}

void AutoDestroyableVFX::OnFirstFrame() {
    Begin();
}

void AutoDestroyableVFX::Begin() {
    if (engine::ParticleEffect* particles = particleSystem.Get()) {
        particles->Play();
        stage = Stage::Particles;
    } else {
        ReportMissing("particleSystem");
        stage = Stage::Delay;
    }
    delayLeft = extraDelay;
}

void AutoDestroyableVFX::OnFrame() {
    switch (stage) {
        case Stage::Idle:
            return;
        case Stage::Particles: {
            const engine::ParticleEffect* particles = particleSystem.Get();
            if (particles && particles->IsPlaying()) return;
            stage = Stage::Delay;
            // The wait for the extra delay starts in the frame the particles stop.
            if (extraDelay > 0.0f) return;
            break;
        }
        case Stage::Delay:
            if (extraDelay > 0.0f) {
                delayLeft -= GetEngine().clock.frameDelta;
                if (delayLeft > 0.0f) return;
            }
            break;
    }
    End();
}

void AutoDestroyableVFX::End() {
    stage = Stage::Idle;
    PlaybackEnded.Invoke();
    PlaybackEnded.Clear();
    if (!keptFor) {
        engine::Destroy(Object());
        return;
    }
    // Put away for the template's next PlayAt; the particles have all gone by now.
    kept = true;
    Object().Activate(false);
    KeptFor(*keptFor).idle.emplace_back(this);
}

void AutoDestroyableVFX::OnDestroyed() {
    PlaybackEnded.Clear();
}
