#pragma once
// One run of the game on an engine: the content with every type registered, the frame systems the
// game needs (physics, tweens, interface, sounds) and the scene build list. Made after the engine (and its
// platform and renderer), destroyed before them.
#include <filesystem>
#include <memory>

#include "engine/audio/SoundSystem.h"
#include "engine/content/Content.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {
class Engine;
class KeyValueStore;
class TextureStore;
}  // namespace engine

namespace app {

class GameSession {
public:
    static constexpr int LoadingSceneIndex = 0;
    static constexpr int GameSceneIndex = 1;
    // What a tap on any button of the interface sounds like (a sound of the sound table).
    static constexpr const char* InterfaceTapSound = "ui-button";

    // The game opens on the loading scene, which loads the game scene beside itself. Recordings and
    // their replays open the game scene directly, so a replay starts where its recording did.
    enum class Opening { LoadingScene, GameScene };

    // `textures` is the renderer's store, or none headless.
    GameSession(engine::Engine& engine, const std::filesystem::path& contentFolder, engine::KeyValueStore& storage,
                engine::TextureStore* textures);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the game scene; false (with the errors logged) when the content fails the start-up
    // check (app/StartCheck.h) or the scene's file cannot be used.
    bool Start(Opening opening = Opening::LoadingScene);

    engine::Content& GetContent() { return content; }
    engine::UiSystem& Ui() { return ui; }
    engine::SoundSystem& Sounds() { return sounds; }

private:
    engine::Engine& engine;
    engine::Content content;
    engine::PhysicsWorld physics;
    engine::TweenSystem tweens;
    engine::UiSystem ui;
    engine::SoundSystem sounds;
};

}  // namespace app
