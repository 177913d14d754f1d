#pragma once
// A dark room's handler: at the player's first move the lights flicker (0.4, 0.3, 0.2, 0.1 s) and go
// out, the camera's post effect darkening everything but a lit circle that follows the avatar.
// `Disable` or the room's end brings normal light back (contrast 0, post effect off).
#include "Scripts/RoomsCore/AbstractHandlerComponent.h"
#include "engine/content/TransformRef.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

class PlayerCharacter;

namespace engine {
class PostEffect;
}

namespace GameplayMisc {

class LightsOff : public AbstractHandlerComponent {
public:
    static constexpr float DarkenTime = 1.0f;

    engine::TransformRef viewSphere;           // the lit area; follows the avatar
    engine::Handle<engine::SceneObject> mask;  // the darkness overlay
    // Received through injection.
    engine::Handle<engine::PostEffect> darkenPP;
    engine::Handle<PlayerCharacter> playerCharacter;

    void Inject(PlayerCharacter* playerCharacter, engine::PostEffect* darkenPP);
    void Handle() override;
    void Disable();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine OffLightAnim();
    void SetMask(bool dark);
    // Contrast 0 and the post effect off.
    void RestoreLight();

    engine::RoutineHandle offLight;
    engine::Tween darkening;
};

}  // namespace GameplayMisc
