#pragma once
// The game loop of GameLoopFixture with the moments of a room's end added as the game scene has
// them: the win banner over the pipeline, the camera with its shake, the death flash and the death
// moment over the avatar's death splash.
#include "Scripts/CameraShake.h"
#include "Scripts/DeathMoment.h"
#include "Scripts/UI/ScreenFlash.h"
#include "Scripts/UI/WinBanner.h"
#include "tests/Scripts/GameLoopFixture.h"

namespace gametest {

class MomentsScene : public GameLoopFixture {
protected:
    MomentsScene() {
        engine::SceneObject& bannerObject = scene.CreateObject("WinBanner", &canvas.GetTransform());
        bannerObject.Activate(false);  // its creation sees its fields
        bannerObject.Add<engine::UiRect>();
        bannerGroup = &bannerObject.Add<engine::Group>();
        bannerGroup->SetAlpha(0.0f);
        banner = &bannerObject.Add<UI::WinBanner>();
        banner->pipeline = pipeline;
        banner->group = bannerGroup;
        bannerObject.Activate(true);

        engine::SceneObject& cameraObject = scene.CreateObject("main-camera");
        cameraObject.GetTransform().SetPosition(CameraRest);
        shake = &cameraObject.Add<CameraShake>();

        engine::SceneObject& flashObject = scene.CreateObject("DeathFlash", &canvas.GetTransform());
        flashObject.Add<engine::UiRect>();
        flashGroup = &flashObject.Add<engine::Group>();
        flashGroup->SetAlpha(0.0f);
        flash = &flashObject.Add<UI::ScreenFlash>();
        flash->group = flashGroup;

        engine::SceneObject& momentObject = scene.CreateObject("Moments");
        momentObject.Activate(false);
        moment = &momentObject.Add<DeathMoment>();
        moment->deathEffect = avatar->deathVFX;
        moment->cameraShake = shake;
        moment->flash = flash;
        momentObject.Activate(true);
    }

    static constexpr glm::vec3 CameraRest{0.0f, 36.0f, -13.9f};
    engine::Group* bannerGroup = nullptr;
    UI::WinBanner* banner = nullptr;
    CameraShake* shake = nullptr;
    engine::Group* flashGroup = nullptr;
    UI::ScreenFlash* flash = nullptr;
    DeathMoment* moment = nullptr;
};

}  // namespace gametest
