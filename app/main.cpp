// The game's entry point: a window (or none, headless), the renderer, the game session, the loop.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Replay.h"
#include "app/ReplayInput.h"
#include "app/ReplayRunner.h"
#include "app/RoomResults.h"
#include "app/StartSave.h"
#include "app/StatsOverlay.h"
#include "app/TemporaryFolder.h"
#include "app/UiBridge.h"
#include "engine/audio/DeviceOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/HostStorage.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/NullTextureStore.h"
#include "engine/render/Renderer.h"
#include "engine/services/Advertising.h"

namespace {

// --content DIR, else content/ beside the working folder, else the one the game was built from.
std::filesystem::path ContentFolder(const app::CommandLine& line) {
    // Returned without a check here: main has already refused a --content value that is not a
    // folder.
    if (!line.contentDir.empty()) return line.contentDir;
    if (std::filesystem::is_directory("content")) return "content";
    return SAWROOMS_CONTENT_DIR;
}

// SDL's per-user folder for the game's data ("~/.local/share/Sawrooms/Sawrooms/" on Linux).
std::filesystem::path UserDataFolder() {
    // SDL returns a string the caller must free, or null on failure, in which case the data goes
    // to .sawrooms under the working folder. The path object holds its own copy, so freeing comes
    // after it is built.
    char* path = SDL_GetPrefPath("Sawrooms", "Sawrooms");
    std::filesystem::path folder = path ? std::filesystem::path(path) : std::filesystem::path(".sawrooms");
    SDL_free(path);
    return folder;
}

// --replay: plays the file back and checks its expected room results.
int PlayBack(const app::CommandLine& line, const app::Replay& replay, engine::Engine& engine,
             engine::Platform& platform, engine::TextureStore* textures) {
    app::ReplayStage stage;
    stage.contentFolder = ContentFolder(line);
    stage.textures = textures;
    // -1 stands for no picture; otherwise the picture's frame is the --frames value.
    stage.pictureFrame = line.screenshot.empty() ? -1 : line.frames;
    stage.screenshotPath = line.screenshot;
    // Flushed line by line, so a script reading through a pipe sees each result as it happens and
    // keeps the earlier ones if the run dies.
    stage.onLine = [](const std::string& result) {
        std::printf("%s\n", result.c_str());
        std::fflush(stdout);
    };
    // Without graphics sessionExtras stays unset, so a headless replay opens no sound device and
    // builds no UI bridge. The engine is captured by reference, which holds because RunReplay
    // returns before main's engine is destroyed.
    if (platform.HasGraphics())
        stage.sessionExtras = [&engine](app::GameSession& session) -> std::unique_ptr<engine::FrameSystem> {
            session.Sounds().SetOutput(engine::OpenDeviceOutput());
            return std::make_unique<app::UiBridge>(engine, session.Ui());
        };
    const app::ReplayOutcome outcome = app::RunReplay(replay, engine, platform, stage);
    // The reason goes to stderr, leaving stdout to the result lines.
    if (!outcome.failure.empty())
        std::fprintf(stderr, "sawrooms: replay %s failed: %s\n", line.replay.c_str(), outcome.failure.c_str());
    return outcome.ExitCode();
}

// Plays (and with --record, records) over the player's own save.
int Play(const app::CommandLine& line, engine::Engine& engine, engine::Platform& platform,
         const engine::Renderer* renderer, engine::TextureStore* textures) {
    const bool recording = !line.record.empty();
    const uint32_t seed = line.seed.value_or(engine::RandomStream::kDefaultSeed);
    // A recording is seeded even without --seed, since the seed is stored in the replay and
    // playback has to start from the same one. A plain run without --seed leaves the generator
    // alone.
    if (line.seed || recording) engine::Random::Seed(seed);

    // A --level run plays over a save of its own, made fresh for that room.
    std::optional<app::TemporaryFolder> scratch;
    // Declared before storage and so destroyed after it: the store's folder must exist for as long
    // as the store does.
    if (line.level) scratch.emplace("level");
    engine::KeyValueStore storage(scratch ? scratch->path
                                          : engine::KeyValueStore::ResolveFolder(line.dataDir, UserDataFolder()));
    engine::KeepWritesLasting(storage);
    // The pair is the level index and the number shown to the player, one higher: index 4 is shown
    // as 5. It has to be written before ReadStartLevel reads the same storage.
    if (line.level) app::WriteFreshSave(storage, {*line.level, *line.level + 1});
    // Read before the session opens, so the replay names the level the run began on, even if play
    // changes the save.
    const app::StartLevel start = app::ReadStartLevel(storage);

    engine::LoopOptions options;
    options.frames = line.frames;
    options.screenshotPath = line.screenshot;
    if (line.headless || !line.screenshot.empty()) options.fixedFrameTime = 1.0f / 60.0f;

    // Stays 1 if the session fails to start, which also keeps a replay from being written below.
    int result = 1;
    // These two live outside the block because the replay is put together after the session and
    // the loop are gone.
    std::vector<std::string> roomResults;
    app::InputRecorder recorder;
    {
        // The loop goes first: the platform's input is read before any system of the game uses it,
        // and the recorder sees it in between.
        engine::GameLoop loop(engine, platform);
        if (recording) engine.AddSystem(recorder);
        {
            app::GameSession session(engine, ContentFolder(line), storage, textures);
            std::unique_ptr<app::UiBridge> bridge;
            std::unique_ptr<app::StatsOverlay> stats;
            if (platform.HasGraphics()) {
                bridge = std::make_unique<app::UiBridge>(engine, session.Ui());
                session.Sounds().SetOutput(engine::OpenDeviceOutput());
            }
            // The overlay reads the renderer's own figures, so it exists only where there is a
            // renderer.
            if (renderer) stats = std::make_unique<app::StatsOverlay>(engine, renderer->Stats(), session.Ui(), line.stats);
            app::RoomResults results;  // what the recording will expect
            // A recording opens where its replay will: on the game scene.
            if (session.Start(recording ? app::GameSession::Opening::GameScene
                                        : app::GameSession::Opening::LoadingScene)) {
                if (recording) results.Follow(engine);
                result = loop.Run(options);
                if (line.headless)
                    engine::Log::Info("Ran " + std::to_string(loop.FramesRun()) + " frames headless");
            } else {
                engine::Log::Error("The game scene could not be loaded");
            }
            // Taken out here because results ends with this scope.
            roomResults = results.Lines();
        }
        // The engine belongs to main and outlives this function, while the recorder does not, so
        // it must be unregistered before it goes out of scope.
        if (recording) engine.RemoveSystem(recorder);
    }
    // Comes before the returns below, so the save is flushed after a failed run too.
    storage.Flush();
    if (!recording || result != 0) return result;

    app::Replay replay;
    replay.levelIndex = start.levelIndex;
    // Stored only when it differs from the usual index + 1: for index 4 a shown level of 5 is left
    // out, a shown level of 12 is kept.
    if (start.shownLevel != start.levelIndex + 1) replay.shownLevel = start.shownLevel;
    replay.seed = seed;
    replay.expected = std::move(roomResults);
    replay.frames = recorder.Frames();
    std::string error;
    // A replay that cannot be saved turns a good run into exit code 1.
    if (!app::SaveReplay(line.record, replay, error)) {
        std::fprintf(stderr, "sawrooms: %s\n", error.c_str());
        return 1;
    }
    engine::Log::Info("Recorded " + std::to_string(recorder.FrameCount()) + " frames into " + line.record);
    return 0;
}

}  // namespace

// Settles everything that can be refused (options, content folder, replay file) with exit code 2
// before the log is opened or a window made. After that it builds the engine, platform and
// renderer in that order, so they are torn down in reverse, and passes them to PlayBack or Play,
// whose result becomes the exit code.
int main(int argc, char** argv) {
    std::string error;
    auto line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    // Conflicts can be checked only on a line that parsed; either kind of error ends up in the
    // same string and the same message.
    if (line) error = app::ConflictingOptions(*line);
    if (!line || !error.empty()) {
        std::fprintf(stderr, "sawrooms: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    // Help that was asked for goes to stdout with code 0, unlike the usage text after an error.
    if (line->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (!line->contentDir.empty() && !std::filesystem::is_directory(line->contentDir)) {
        std::fprintf(stderr, "sawrooms: --content: '%s' is not a folder\n", line->contentDir.c_str());
        return 2;
    }
    // A file that is no replay is refused before any window opens.
    std::optional<app::Replay> replay;
    if (!line->replay.empty()) {
        replay = app::LoadReplay(line->replay, error);
        if (!replay) {
            std::fprintf(stderr, "sawrooms: %s\n", error.c_str());
            return 2;
        }
    }

    // Warnings and errors on the console; everything in the data folder's log file.
    engine::Log::SetConsoleLevel(line->verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    {
        // Resolved as in Play, so the log lies beside the player's save. A --level run moves only
        // its save to a temporary folder; its log still goes here.
        const std::filesystem::path folder = engine::KeyValueStore::ResolveFolder(line->dataDir, UserDataFolder());
        // The error_code overload does not throw for a file system error, so a folder that cannot
        // be made does not stop the game here.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        engine::Log::OpenFile(folder / "sawrooms.log");
    }

    engine::Engine engine;
    engine.clock.targetFrameRate = 60;
    std::unique_ptr<engine::Platform> platform;
    if (line->headless) {
        platform = std::make_unique<engine::NullPlatform>();
    } else {
        engine::WindowSettings window;
        window.width = line->windowWidth;
        window.height = line->windowHeight;
        // A picture run must not wait for a focus it may never get.
        window.pauseWhenUnfocused = line->screenshot.empty();
        platform = engine::SdlPlatform::Create(window, error);
        if (!platform) {
            engine::Log::Error(error);
            return 1;
        }
    }
    std::unique_ptr<engine::Renderer> renderer;
    // Made even when a renderer exists, so the textures pointer below has a target in both cases
    // and is never null. It must live until Play or PlayBack returns.
    engine::NullTextureStore nullTextures;
    if (platform->HasGraphics()) renderer = std::make_unique<engine::Renderer>(engine);
    // The casts give both branches one pointer type, which the conditional operator needs.
    engine::TextureStore* textures = renderer ? static_cast<engine::TextureStore*>(&renderer->Textures())
                                              : static_cast<engine::TextureStore*>(&nullTextures);

    // Installed ahead of the branch below, so it is in place for playing and for playback.
    if (line->demoAdverts) engine::Advertising::Install(std::make_shared<engine::LocalAdvertising>(true));
    if (replay) return PlayBack(*line, *replay, engine, *platform, textures);
    return Play(*line, engine, *platform, renderer.get(), textures);
}
