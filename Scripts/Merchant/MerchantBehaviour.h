#pragma once
// The merchant: the avatar's touch walks it to a stand point while the merchant's camera takes
// the view and glides into a close-up; the shop window fades in once the avatar stands still and
// held. The window's close fades it out, frees the avatar and glides the camera back, handing the
// view to the main camera. A window with nothing left to sell leaves the avatar alone.
#include <cstdint>
#include <vector>

#include "Scripts/Interactor/IInteractable.h"
#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Group;
}  // namespace engine
namespace ShopCore {
class ShopScreen;
}

namespace Merchant {

class MerchantBehaviour : public engine::Component, public Interactor::IInteractable {
public:
    static constexpr float CameraGlideSeconds = 0.33f;
    static constexpr float WindowFadeInSeconds = 0.24f;
    static constexpr float WindowFadeOutSeconds = 0.12f;

    std::vector<engine::TransformRef> characterPositions;  // stand points, paired with the camera poses
    std::vector<engine::TransformRef> cameraPositions;     // close-up poses of `cam`
    engine::TransformRef characterLookAt;
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::Group> canvasGroup;
    engine::Handle<ShopCore::ShopScreen> shopScreen;
    int32_t camTweenInd = 1;

    void Interact(PlayerCharacter& playerCharacter) override;
    void OpenStore();
    void SwitchCamera();
    void ResumeGame();
    void ProcessShopCloseButtonClick();

    const engine::Handle<engine::Camera>& OldCamera() const { return oldCamera; }
    const engine::Sequence& CamSequence() const { return camSequence; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool HasPoseAt(const std::vector<engine::TransformRef>& list, const char* field) const;

    engine::Handle<engine::Camera> oldCamera;  // the main camera, taken at creation
    engine::Handle<PlayerCharacter> playerCharacter;
    engine::Sequence camSequence;  // built once, kept, played forth and back
    engine::Tween windowFade;
    bool closeUpLive = false;  // the switch has handed the view to `cam`
};

}  // namespace Merchant
