/*
 * Keeps a lit spot on the avatar every frame and, when handled, runs a flicker routine that ends
 * by starting a tween on the post effect's contrast. The routine and the tween are separate:
 * stopping one does not stop the other, so each has its own handle. Injection has to come before
 * creation, which switches the post effect on.
 */
#include "Scripts/GameplayMisc/LightsOff.h"

#include "Scripts/PlayerCharacter.h"
#include "engine/core/Log.h"
#include "engine/render/PostEffect.h"
#include "engine/tween/Tweens.h"

namespace GameplayMisc {

void LightsOff::Inject(PlayerCharacter* avatar, engine::PostEffect* postEffect) {
    playerCharacter = avatar;
    darkenPP = postEffect;
}

void LightsOff::OnCreated() {
    // Injected already (the auto-inject target runs first); contrast 0 leaves the picture as it is.
    if (!playerCharacter)
        engine::Log::Error("GameplayMisc.LightsOff on " + Object().Name() + ": no avatar was injected");
    if (engine::PostEffect* post = darkenPP.Get())
        post->SetEnabled(true);
    else
        engine::Log::Error("GameplayMisc.LightsOff on " + Object().Name() + ": no post effect was injected");
}

// Follows from the first frame on, whether or not the lights have gone out yet. The sphere moves
// first because the post effect's lit point is read back from it.
void LightsOff::OnFrame() {
    const PlayerCharacter* avatar = playerCharacter.Get();
    engine::Transform* lit = viewSphere.Get();
    if (!avatar || !lit) return;
    lit->SetPosition(avatar->GetTransform().Position());
    if (engine::PostEffect* post = darkenPP.Get()) post->litPoint = lit->Position();
}

// A second call restarts the flicker from its first dark step instead of letting two routines
// switch the mask against each other.
void LightsOff::Handle() {
    StopRoutine(offLight);
    offLight = StartRoutine(OffLightAnim());
}

engine::Routine LightsOff::OffLightAnim() {
    // Dark, light, dark, light: each step 0.1 s shorter than the one before, ending dark.
    static constexpr float FlickerWaits[] = {0.4f, 0.3f, 0.2f, 0.1f};
    bool dark = true;
    // Dark 0.4 s, light 0.3 s, dark 0.2 s, light 0.1 s: the contrast tween starts 1 s after the
    // routine does.
    for (float wait : FlickerWaits) {
        SetMask(dark);
        co_await engine::Seconds(wait);
        dark = !dark;
    }
    SetMask(true);
    if (!darkenPP) co_return;
    darkening.Kill();
    // The tween runs on after this routine has returned, so its lambdas hold their own copy of the
    // handle and check it at each use.
    const engine::Handle<engine::PostEffect> post = darkenPP;
    darkening = engine::Tweens::Float([post] { return post ? post->contrast : 0.0f; },
                                      [post](float value) {
                                          if (engine::PostEffect* p = post.Get()) p->contrast = value;
                                      },
                                      1.0f, DarkenTime)
                    .SetOwner(this);
}

void LightsOff::SetMask(bool dark) {
    if (engine::SceneObject* overlay = mask.Get())
        overlay->Activate(dark);
    else
        ReportMissing("mask");
}

void LightsOff::Disable() {
    Object().Activate(false);
    RestoreLight();
}

void LightsOff::OnDestroyed() {
    RestoreLight();
}

void LightsOff::RestoreLight() {
    // The darkening tween outlives the routine (its owner is only deactivated by Disable).
    darkening.Kill();
    // Disable followed by destruction runs this twice; the second pass just writes the same values
    // again.
    if (engine::PostEffect* post = darkenPP.Get()) {
        post->contrast = 0.0f;
        post->SetEnabled(false);
    }
}

}  // namespace GameplayMisc
