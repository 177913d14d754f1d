// The game's entry point.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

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
    if (line->seed) engine::Random::Seed(*line->seed);

    // The window arrives with the drawing layer; until then every run is headless.
    if (!line->headless) engine::Log::Info("No window yet: running headless");
    const int frames = line->frames >= 0 ? line->frames : 600;
    engine::HeadlessRunner runner;
    runner.GetEngine().scenes.CreateScene("Game");
    runner.RunFrames(frames);
    engine::Log::Info("Ran " + std::to_string(frames) + " frames headless");
    return 0;
}
