#include "Scripts/LoadscreenScene.h"

#include <algorithm>

#include "Scripts/InterLevelLoadScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {
constexpr float HandOverSeconds = 2.0f;  // the game scene's first seconds, behind the picture
constexpr float FadeSeconds = 0.5f;      // between the panel's fade-in and its fade-out
}  // namespace

void LoadscreenScene::OnFirstFrame() { StartRoutine(Load()); }

void LoadscreenScene::OnFrame() {
    // Not wrapped back: the texture repeats, so the scroll has no end.
    const float step = speed * GetEngine().clock.frameDelta;
    for (const engine::Handle<engine::TextureImage>& image : images)
        if (engine::TextureImage* raw = image.Get()) {
            engine::TextureRect uv = raw->UvRect();
            uv.y += step;
            raw->SetUvRect(uv);
        }
}

engine::Routine LoadscreenScene::Load() {
    engine::Engine& engine = GetEngine();
    engine::SceneManager& scenes = engine.scenes;

    const engine::AsyncOperationPtr loading = scenes.Load(GameSceneIndex, engine::LoadMode::Additive);
    co_await *loading;
    // Resumed as the load finishes, before the game scene's first frame: the rooms its pipeline
    // makes then belong to it.
    if (engine::Scene* game = scenes.FindByBuildIndex(GameSceneIndex))
        scenes.MakeActive(*game);
    else
        engine::Log::Error("The game scene did not load");

    engine::Advertising::Current().Initialize();

    co_await engine::Seconds(HandOverSeconds);

    // The panel may be inactive: the search takes inactive objects below the canvas too.
    screen = {};
    if (engine::SceneObject* canvas = scenes.FindObject("MainCanvas"))
        screen = engine::Handle<InterLevelLoadScreen>(canvas->FindBelow<InterLevelLoadScreen>(true));
    isScreenFound = static_cast<bool>(screen);
    if (isScreenFound) {
        // Until now the picture hid the game scene's start, its opaque panel included; the dip of
        // the panel now covers the picture.
        const engine::Canvas* panelCanvas = screen->Object().FindAbove<engine::Canvas>();
        if (engine::Canvas* picture = canvas.Get(); picture && panelCanvas)
            picture->SetSortOrder(std::min(picture->SortOrder(), panelCanvas->SortOrder() - 1));
        screen->Show(true, nullptr);
    }

    co_await engine::Seconds(FadeSeconds);

    if (isScreenFound)
        if (InterLevelLoadScreen* panel = screen.Get()) panel->Show(false, nullptr);

    // Not waited for: this component goes with its scene.
    scenes.Unload(LoadingSceneIndex);
}
