// The game's entry point: a window (or none, headless), the renderer, the game session, the loop.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/UiBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/NullTextureStore.h"
#include "engine/render/Renderer.h"

namespace {

std::filesystem::path ContentFolder() {
    if (std::filesystem::is_directory("content")) return "content";
    return SAWROOMS_CONTENT_DIR;
}

// SDL's per-user folder for the game's data ("~/.local/share/Sawrooms/Sawrooms/" on Linux).
std::filesystem::path UserDataFolder() {
    char* path = SDL_GetPrefPath("Sawrooms", "Sawrooms");
    std::filesystem::path folder = path ? std::filesystem::path(path) : std::filesystem::path(".sawrooms");
    SDL_free(path);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "sawrooms: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (line->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (!line->record.empty() || !line->replay.empty()) {
        std::fprintf(stderr, "sawrooms: recording and replaying are not part of this build yet\n");
        return 2;
    }
    if (line->seed) engine::Random::Seed(*line->seed);

    engine::KeyValueStore storage(engine::KeyValueStore::ResolveFolder(line->dataDir, UserDataFolder()));
    engine::Engine engine;
    engine.clock.targetFrameRate = 60;

    engine::LoopOptions options;
    options.frames = line->frames;
    options.screenshotPath = line->screenshot;
    std::unique_ptr<engine::Platform> platform;
    if (line->headless) {
        platform = std::make_unique<engine::NullPlatform>();
        options.fixedFrameTime = 1.0f / 60.0f;
    } else {
        engine::WindowSettings window;
        // A picture run must not wait for a focus it may never get.
        window.pauseWhenUnfocused = line->screenshot.empty();
        platform = engine::SdlPlatform::Create(window, error);
        if (!platform) {
            engine::Log::Error(error);
            return 1;
        }
        if (!line->screenshot.empty()) options.fixedFrameTime = 1.0f / 60.0f;
    }
    std::unique_ptr<engine::Renderer> renderer;
    engine::NullTextureStore nullTextures;
    if (platform->HasGraphics()) renderer = std::make_unique<engine::Renderer>(engine);
    engine::TextureStore* textures = renderer ? static_cast<engine::TextureStore*>(&renderer->Textures())
                                              : static_cast<engine::TextureStore*>(&nullTextures);

    int result = 1;
    {
        app::GameSession session(engine, ContentFolder(), storage, textures);
        app::UiBridge bridge(engine, session.Ui());
        if (session.Start()) {
            engine::GameLoop loop(engine, *platform);
            result = loop.Run(options);
            if (line->headless) engine::Log::Info("Ran " + std::to_string(loop.FramesRun()) + " frames headless");
        } else {
            engine::Log::Error("The game scene could not be loaded");
        }
    }
    storage.Flush();
    return result;
}
