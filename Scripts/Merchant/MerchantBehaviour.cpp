/*
 * Runs a shop visit as two parallel strands, the avatar's walk and a camera sequence, both started
 * by Interact. OnCreated prepares the sequence and leaves it paused, with the camera switch as its
 * first step. The end of the walk opens the shop; the close button leads to ResumeGame, which
 * fades the window out and plays the same sequence backwards, so the switch runs a second time.
 * The stored avatar and the closeUpLive flag carry state between these steps and into the cleanup
 * in OnDestroyed.
 */
#include "Scripts/Merchant/MerchantBehaviour.h"

#include "Scripts/Audio/GameSound.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/ShopCore/ShopScreen.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"

namespace Merchant {

namespace {
void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->Object().Activate(active);
}
}  // namespace

// Accepts the index only if it lies inside the list and the entry there is set, and otherwise
// reports the field by name. With camTweenInd at 1, a list of one entry fails, since 1 < 1 is
// false.
bool MerchantBehaviour::HasPoseAt(const std::vector<engine::TransformRef>& list, const char* field) const {
    if (camTweenInd >= 0 && static_cast<std::size_t>(camTweenInd) < list.size() &&
        list[static_cast<std::size_t>(camTweenInd)])
        return true;
    ReportMissing(field);
    return false;
}

void MerchantBehaviour::OnCreated() {
    oldCamera = engine::Camera::Primary();
    engine::Camera* closeUp = cam.Get();
    // SwitchCamera only flips states, so the close-up has to start off while the main camera is
    // on.
    SetObjectActive(closeUp, false);
    SetObjectActive(canvasGroup.Get(), false);
    if (ShopCore::ShopScreen* screen = shopScreen.Get())
        screen->CloseButtonClicked.Subscribe([this] { ProcessShopCloseButtonClick(); }, this);
    else
        ReportMissing("shopScreen");

    if (!closeUp) {
        ReportMissing("cam");
        return;
    }
    if (!HasPoseAt(cameraPositions, "cameraPositions")) return;
    const engine::Transform& target = *cameraPositions[static_cast<std::size_t>(camTweenInd)];
    engine::Transform& camera = closeUp->GetTransform();
    if (const engine::Camera* main = oldCamera.Get()) {
        // Starting from the main camera's exact view, the cut to this camera cannot be seen.
        const engine::Transform& from = main->GetTransform();
        camera.SetPose(from.Position(), from.Rotation());
        closeUp->fieldOfView = main->fieldOfView;
        closeUp->nearPlane = main->nearPlane;
        closeUp->farPlane = main->farPlane;
        closeUp->clearColor = main->clearColor;
    } else {
        engine::Log::Error("MerchantBehaviour on " + Object().Name() + ": no main camera to start the close-up from");
    }
    camSequence = engine::Tweens::NewSequence();
    // The close-up pose is chosen here once, whereas Interact reads camTweenInd at each visit;
    // changing the index later would move the stand point but not the camera's goal.
    camSequence.SetOwner(this)
        .ThenCall([this] { SwitchCamera(); })
        .Then(engine::Tweens::Move(camera, target.Position(), CameraGlideSeconds))
        .With(engine::Tweens::Rotate(camera, target.Rotation(), CameraGlideSeconds))
        .KeepWhenDone()
        .Pause();
}

void MerchantBehaviour::SwitchCamera() {
    // Flips both cameras, so one call hands the view over and the next hands it back. An extra
    // call would leave the flag and the view reversed for the rest of the visit.
    for (engine::Camera* camera : {oldCamera.Get(), cam.Get()})
        if (camera) camera->Object().Activate(!camera->Object().IsActivated());
    closeUpLive = !closeUpLive;
}

void MerchantBehaviour::Interact(PlayerCharacter& avatar) {
    playerCharacter = engine::Handle<PlayerCharacter>(&avatar);
    const ShopCore::ShopScreen* screen = shopScreen.Get();
    if (!screen || !screen->Available()) return;  // nothing left to sell
    if (!HasPoseAt(characterPositions, "characterPositions")) return;
    const engine::Transform* lookAt = characterLookAt.Get();
    if (!lookAt) {
        ReportMissing("characterLookAt");
        return;
    }
    // The walk may end after the merchant is gone; the handle then tests false and the callback
    // does nothing.
    engine::Handle<MerchantBehaviour> self(this);
    avatar.MoveTo(characterPositions[static_cast<std::size_t>(camTweenInd)]->Position(), lookAt->Position(), [self] {
        if (self) self->OpenStore();
    });
    camSequence.PlayForth();
}

void MerchantBehaviour::OpenStore() {
    GameSound::Play(*this, GameSound::MerchantGreeting);
    if (PlayerCharacter* avatar = playerCharacter.Get()) avatar->Suspend(true);
    engine::Group* group = canvasGroup.Get();
    if (!group) {
        ReportMissing("canvasGroup");
        return;
    }
    group->Object().Activate(true);
    // A fade-out still running would compete for the same opacity and, once done, deactivate the
    // window just opened.
    windowFade.Kill();
    windowFade = engine::Tweens::Fade(*group, 1.0f, WindowFadeInSeconds);
}

void MerchantBehaviour::ProcessShopCloseButtonClick() { ResumeGame(); }

void MerchantBehaviour::ResumeGame() {
    engine::Group* group = canvasGroup.Get();
    windowFade.Kill();
    if (group) {
        engine::Handle<MerchantBehaviour> self(this);
        // The window is deactivated and the avatar released only when the fade ends.
        windowFade = engine::Tweens::Fade(*group, 0.0f, WindowFadeOutSeconds).WhenDone([self] {
            if (!self) return;
            if (engine::Group* g = self->canvasGroup.Get()) g->Object().Activate(false);
            if (PlayerCharacter* avatar = self->playerCharacter.Get()) avatar->Suspend(false);
        });
    } else {
        ReportMissing("canvasGroup");
        if (PlayerCharacter* avatar = playerCharacter.Get()) avatar->Suspend(false);
    }
    // Starts together with the fade, so the avatar is free after 0.12 s, about 0.21 s before a
    // full 0.33 s glide ends.
    camSequence.PlayBack();
}

void MerchantBehaviour::OnDestroyed() {
    windowFade.Kill();
    // The sequence's callback holds a plain pointer to this component, so it must not outlive it.
    camSequence.Kill();
    // A room that goes while the close-up is live (a death mid-visit) must not leave the game
    // scene without a camera: the main camera takes the view back.
    // (The close-up camera, a child, may be gone already.)
    if (engine::Camera* main = oldCamera.Get(); main && closeUpLive && !main->Object().IsActivated())
        main->Object().Activate(true);
    // Removes the subscription made in OnCreated under the same key, as its callback also holds a
    // plain pointer.
    if (ShopCore::ShopScreen* screen = shopScreen.Get()) screen->CloseButtonClicked.UnsubscribeAll(this);
}

}  // namespace Merchant
