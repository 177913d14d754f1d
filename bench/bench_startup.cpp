// The game's start in a real window (SDL's offscreen driver unless a display is given), set up as
// the game itself does it. Ends with:
//   process-to-main-ms: from the process's start (as the kernel tells it) to main()
//   first-presented-frame-ms: from the process's start to the loading picture's first frame on screen
//   first-room-frame-ms: to the first frame that drew room 0 (behind the loading picture)
//   first-playable-frame-ms: to the first frame after which room 0's avatar may move
//   plus where that time went, and on the room with the most shadow casters the frame time with
//   the shadow pass and without it (tier 1 and tier 2):
//   shadow-room, frame-ms-shadows, frame-ms-no-shadows, no-shadow-frame-ratio
#include <SDL.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Scripts/InterLevelLoadScreen.h"
#include "Scripts/RoomsCore/Room.h"
#include "app/GameSession.h"
#include "app/StartSave.h"
#include "app/UiBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds since the process began, from the kernel's start time in clock ticks since boot.
double ProcessAgeMs() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {}
    const double startTicks = std::stod(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::filesystem::path ContentFolder() {
    if (std::filesystem::is_directory("content")) return "content";
    return SAWROOMS_CONTENT_DIR;
}

struct TempFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("sawrooms-bench-startup-" + std::to_string(::getpid()));
    TempFolder() { std::filesystem::remove_all(path); }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

Room* FindRoom(engine::Engine& engine) {
    engine::Scene* scene = engine.scenes.FindByBuildIndex(app::GameSession::GameSceneIndex);
    if (!scene) return nullptr;
    for (engine::SceneObject* root : scene->RootObjects())
        if (Room* room = root->Find<Room>()) return room;
    return nullptr;
}

class Game {
public:
    Game(engine::Engine& engine, engine::Platform& platform, engine::KeyValueStore& store, engine::Renderer& renderer)
        : engine(engine), platform(platform), session(engine, ContentFolder(), store, &renderer.Textures()),
          bridge(engine, session.Ui()) {}
    // One frame as the game's loop runs it, with the real time since the last.
    void Frame() {
        const Clock::time_point now = Clock::now();
        const float delta = started ? std::chrono::duration<float>(now - last).count() : 1.0f / 60.0f;
        started = true;
        last = now;
        platform.PumpEvents();
        engine.Frame(std::min(delta, 0.1f));
        platform.Present();
    }
    app::GameSession& Session() { return session; }

private:
    engine::Engine& engine;
    engine::Platform& platform;
    app::GameSession session;
    app::UiBridge bridge;
    bool started = false;
    Clock::time_point last;
};

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main() {
    const double processToMain = ProcessAgeMs();
    const Clock::time_point mainAt = Clock::now();
    auto sinceProcess = [&](Clock::time_point t) { return processToMain + Ms(mainAt, t); };
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Log::SetEcho(false);
    engine::LogCapture quiet;

    TempFolder folder;
    engine::Engine engine;
    std::string error;
    engine::WindowSettings window;
    window.pauseWhenUnfocused = false;
    auto platform = engine::SdlPlatform::Create(window, error);
    if (!platform) {
        std::fprintf(stderr, "bench_startup: %s\n", error.c_str());
        return 1;
    }
    const Clock::time_point windowAt = Clock::now();
    auto renderer = std::make_unique<engine::Renderer>(engine);
    engine::KeyValueStore store(folder.path / "start");

    double firstPresented = 0, sessionMs = 0, firstFrameMs = 0, gameSceneFrameMs = 0, firstRoom = 0, playable = 0;
    {
        Game game(engine, *platform, store, *renderer);
        const Clock::time_point sessionAt = Clock::now();
        if (!game.Session().Start()) {
            std::fprintf(stderr, "bench_startup: the loading scene does not load\n");
            return 1;
        }
        const Clock::time_point startedAt = Clock::now();
        sessionMs = Ms(windowAt, startedAt);
        game.Frame();
        const Clock::time_point presentedAt = Clock::now();
        firstPresented = sinceProcess(presentedAt);
        firstFrameMs = Ms(startedAt, presentedAt);
        (void)sessionAt;
        game.Frame();  // the game scene is built at its end
        gameSceneFrameMs = Ms(presentedAt, Clock::now());
        for (int i = 0; i < 600; ++i) {
            game.Frame();
            Room* room = FindRoom(engine);
            if (room && firstRoom == 0) firstRoom = sinceProcess(Clock::now());
            const engine::SceneObject* canvas = engine.scenes.FindObject("MainCanvas");
            const auto* panel = canvas ? canvas->FindBelow<InterLevelLoadScreen>(true) : nullptr;
            if (room && panel && panel->fadeOutCount >= 1) {
                playable = sinceProcess(Clock::now());
                break;
            }
        }
        std::printf("window-and-context-ms: %.1f\n", Ms(mainAt, windowAt));
        std::printf("session-and-loading-scene-ms: %.1f\n", sessionMs);
        std::printf("first-frame-draw-ms: %.1f\n", firstFrameMs);
        std::printf("game-scene-build-frame-ms: %.1f\n", gameSceneFrameMs);
    }

    // The frame cost with and without the shadow pass, on the room with the most shadow draw calls.
    int heaviest = 0, mostCalls = -1;
    auto runRoom = [&](int levelIndex, int frames, bool shadows, double& frameMs) {
        engine::Quality::SetShadows(shadows ? engine::ShadowQuality::HardOnly : engine::ShadowQuality::Disable);
        engine::KeyValueStore roomStore(folder.path / ("room-" + std::to_string(levelIndex)));
        app::WriteFreshSave(roomStore, {levelIndex, levelIndex + 1});
        Game game(engine, *platform, roomStore, *renderer);
        game.Session().Start(app::GameSession::Opening::GameScene);
        for (int i = 0; i < 90; ++i) game.Frame();  // the reveal is over
        const Clock::time_point from = Clock::now();
        for (int i = 0; i < frames; ++i) game.Frame();
        frameMs = Ms(from, Clock::now()) / frames;
        return renderer->Stats().shadowDrawCalls;
    };
    double ignored = 0;
    for (int level = 0; level < 8; ++level) {
        const int calls = runRoom(level, 2, true, ignored);
        if (calls > mostCalls) {
            mostCalls = calls;
            heaviest = level;
        }
    }
    double withShadows = 0, without = 0;
    runRoom(heaviest, 120, true, withShadows);
    runRoom(heaviest, 120, false, without);
    engine::Quality::SetShadows(engine::ShadowQuality::HardOnly);

    std::printf("shadow-room: %d\n", heaviest);
    std::printf("shadow-draw-calls: %d\n", mostCalls);
    std::printf("frame-ms-shadows: %.2f\n", withShadows);
    std::printf("frame-ms-no-shadows: %.2f\n", without);
    std::printf("no-shadow-frame-ratio: %.3f\n", withShadows > 0 ? without / withShadows : 0.0);
    std::printf("process-to-main-ms: %.1f\n", processToMain);
    std::printf("first-presented-frame-ms: %.1f\n", firstPresented);
    std::printf("first-room-frame-ms: %.1f\n", firstRoom);
    std::printf("first-playable-frame-ms: %.1f\n", playable);
    return 0;
}
