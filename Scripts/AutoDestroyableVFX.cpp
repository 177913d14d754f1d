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
    static std::vector<KeptEffects> kept = [] {
        std::vector<KeptEffects> templates;
        templates.reserve(16);  // more than the game's effect templates
        return templates;
    }();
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

void AutoDestroyableVFX::Prepare(const engine::Template& source, int count) {
    KeptEffects& effects = KeptFor(source);
    std::erase_if(effects.idle, [](const engine::Handle<AutoDestroyableVFX>& kept) { return !kept; });
    for (auto ready = static_cast<int>(effects.idle.size()); ready < count; ++ready) {
        AutoDestroyableVFX* effect = CreateAt(source, glm::vec3(0.0f));
        if (!effect) return;  // said by the copy
        effect->keptFor = &source;
        // Its particles started with the copy: stopped and emptied until it is played.
        if (engine::ParticleEffect* particles = effect->particleSystem.Get()) particles->Stop(true, true);
        effect->PutAway();
    }
}

engine::ParticleEffect* AutoDestroyableVFX::System() const {
    return particleSystem.Get();
}

void AutoDestroyableVFX::OnFirstFrame() {
    // A copy made ahead has already begun when PlayAt woke it.
    if (stage == Stage::Idle) Begin();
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
    // The particles have all gone by now.
    PutAway();
}

void AutoDestroyableVFX::PutAway() {
    kept = true;
    Object().Activate(false);
    KeptFor(*keptFor).idle.emplace_back(this);
}

void AutoDestroyableVFX::OnDestroyed() {
    PlaybackEnded.Clear();
}
