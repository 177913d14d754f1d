// sawrooms-demo: the drawing layer's demo room in a window (or headless).
//   sawrooms-demo [--frames N] [--screenshot FILE] [--headless] [--multisamples N]
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/demo/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "app/UiBridge.h"
#include "engine/ui/UiSystem.h"

// Builds an engine, a platform and a UI system, fills one scene and hands control to the game loop
// until it returns. The options are read first because they decide which platform is made and how
// time advances. The order of the locals matters: they are destroyed in reverse, so the loop,
// bridge and UI go before the engine they were given. The exit code is 2 for a bad command line, 1
// if no window could be made, else the loop's own result.
int main(int argc, char** argv) {
    engine::LoopOptions options;
    bool headless = false;
    int multisamples = 0;
    // An option that takes a value matches only if another argument follows, so a trailing
    // "--frames" falls through to the usage message. The ++i consumes the value, which is then not
    // parsed as an option.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
        } else if (arg == "--multisamples" && i + 1 < argc) {
            multisamples = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshotPath = argv[++i];
        } else {
            std::fprintf(stderr, "usage: sawrooms-demo [--frames N] [--screenshot FILE] [--headless] [--multisamples N]\n");
            return 2;
        }
    }
    // With a screenshot path a negative frame count becomes 60, while an explicit "--frames 10"
    // stays 10.
    if (!options.screenshotPath.empty() && options.frames < 0) options.frames = 60;

    engine::Engine engine;
    engine.clock.targetFrameRate = 60;
    std::unique_ptr<engine::Platform> platform;
    if (headless) {
        platform = std::make_unique<engine::NullPlatform>();
        options.fixedFrameTime = 1.0f / 60.0f;
    } else {
        engine::WindowSettings window;
        window.title = "Sawrooms demo";
        window.multisamples = multisamples;
        // A picture run must not wait for a focus it may never get.
        window.pauseWhenUnfocused = options.screenshotPath.empty();
        std::string error;
        platform = engine::SdlPlatform::Create(window, error);
        if (!platform) {
            engine::Log::Error(error);
            return 1;
        }
        // Same step as the headless run, so the game time at a given frame does not depend on how
        // fast the machine draws.
        if (!options.screenshotPath.empty()) options.fixedFrameTime = 1.0f / 60.0f;
    }
    std::unique_ptr<engine::Renderer> renderer;
    if (platform->HasGraphics()) renderer = std::make_unique<engine::Renderer>(engine);

    engine::UiSystem ui(engine, &engine::Graphics::Textures());
    app::UiBridge bridge(engine, ui);
    demo::BuildDemoScene(engine.scenes.CreateScene("Demo"));
    engine::GameLoop loop(engine, *platform);
    const int result = loop.Run(options);
    // The engine was declared before the UI and the bridge, so its own destructor would come too
    // late: the scenes would outlive both.
    engine.scenes.UnloadAll();  // before the interface goes
    engine::Log::Info("Demo ran " + std::to_string(loop.FramesRun()) + " frames");
    return result;
}
