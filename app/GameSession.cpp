#include "app/GameSession.h"

#include "app/AllTypes.h"
#include "app/StartCheck.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"

namespace app {

GameSession::GameSession(engine::Engine& engine, const std::filesystem::path& contentFolder,
                         engine::KeyValueStore& storage, engine::TextureStore* textures)
    : engine(engine), content(contentFolder), physics(engine), tweens(engine), ui(engine, textures), sounds(engine) {
    RegisterAllTypes(content.types);
    engine.SetStorage(&storage);
    // A window's bridge paints the interface into the renderer's overlay; without a window nothing
    // would ever look at the quads, so nothing paints them.
    ui.SetPaintsInDrawStep(false);
    // What would be heard is written down (and logged) until a window puts the device in its place.
    sounds.SetOutput(std::make_unique<engine::RecordingOutput>(engine.clock));
    sounds.Load(contentFolder);
    ui.WhenButtonTapped([this] { sounds.Play(InterfaceTapSound); });
}

GameSession::~GameSession() {
    // The scenes go first: their components still talk to physics, tweens and the interface.
    engine.scenes.UnloadAll();
    engine.SetStorage(nullptr);
}

bool GameSession::Start(Opening opening) {
    // Content the game cannot start on is refused here, with every reason, before any of it runs.
    const std::vector<engine::ContentError> problems = StartProblems(content);
    for (const engine::ContentError& problem : problems) engine::Log::Error(problem.ToString());
    if (!problems.empty()) return false;
    const std::shared_ptr<const engine::SceneAsset> loading =
        content.assets.Load<engine::SceneAsset>("scenes/loading.json").Shared();
    const std::shared_ptr<const engine::SceneAsset> game =
        content.assets.Load<engine::SceneAsset>(GameScenePath).Shared();
    if (!loading || !game) return false;
    std::vector<engine::SceneDefinition> list(GameSceneIndex + 1);
    list[LoadingSceneIndex] = engine::MakeSceneDefinition(content.types, loading);
    list[GameSceneIndex] = engine::MakeSceneDefinition(content.types, game);
    engine.scenes.SetBuildList(std::move(list));
    engine.scenes.Load(opening == Opening::LoadingScene ? LoadingSceneIndex : GameSceneIndex);
    return engine.scenes.ActiveScene() != nullptr;
}

}  // namespace app
