// The game's own cost per frame: every shipped room's replay played headless (simulation, physics,
// tweens, interface; no drawing, which bench_render measures), timing each frame and counting its
// heap allocations. A frame is measured from one end of the frame's systems to the next.
// Allocations are counted at the C allocator, so Bullet's and stb's count as well as operator new.
// A second pass paints the interface each frame as a window would: the retained paint (only
// what changed) against a full paint of the same frame (every graphic placed anew).
// BENCH_GAME_TRACE=1 lists the walking frames that allocate (a chest's pay-out, and the wallet's
// count-up baking each digit the first time it shows, are the expected ones).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/MallocCounter.h"
#include "app/Replay.h"
#include "app/ReplayRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

namespace {

using Clock = std::chrono::steady_clock;

struct FrameCost {
    double microseconds;
    long long allocations;
};

// Stamps the end of every frame (the last frame system to draw).
class FrameProbe final : public engine::FrameSystem {
public:
    explicit FrameProbe(std::vector<FrameCost>& costs) : FrameSystem(engine::FrameSlot::Observer), costs(costs) { costs.reserve(4096); }
    void Draw(engine::Engine&) override {
        const Clock::time_point now = Clock::now();
        const long long count = bench::allocations.load();
        if (started)
            costs.push_back({std::chrono::duration<double, std::micro>(now - last).count(), count - lastCount});
        started = true;
        last = Clock::now();
        lastCount = bench::allocations.load();
    }

private:
    std::vector<FrameCost>& costs;
    bool started = false;
    Clock::time_point last;
    long long lastCount = 0;
};

class ProbeHolder final : public engine::FrameSystem {
public:
    ProbeHolder(engine::Engine& engine, std::vector<FrameCost>& costs)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), probe(costs) {
        engine.AddSystem(probe);
    }
    ~ProbeHolder() override { engine.RemoveSystem(probe); }

private:
    engine::Engine& engine;
    FrameProbe probe;
};

// Paints the interface at the end of each frame, timing the retained paint and then a full one
// (a screen a pixel wider moves every rectangle, so every graphic paints again).
class UiProbe final : public engine::FrameSystem {
public:
    UiProbe(engine::Engine& engine, std::vector<double>& retained, std::vector<double>& full)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), retained(retained), full(full) {
        engine.AddSystem(*this);
    }
    ~UiProbe() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        engine::UiSystem* ui = engine::UiSystem::Current();
        if (!ui) return;
        const engine::ScreenMetrics screen = ui->Screen();
        const long long before = ui->Repaints();
        Clock::time_point start = Clock::now();
        ui->Paint();
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        ++frames;
        if (ui->Repaints() != before)
            ++repaintedFrames;
        else
            unchanged.push_back(us);
        retained.push_back(us);
        engine::ScreenMetrics wider = screen;
        wider.size.x += 1.0f;
        ui->SetScreen(wider);
        start = Clock::now();
        ui->Paint();
        full.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        ui->SetScreen(screen);
        ui->Paint();  // back to this frame's quads, so the next retained paint starts from them
    }

    static inline long long frames = 0, repaintedFrames = 0;
    static inline std::vector<double> unchanged;  // retained paints of frames where nothing changed

private:
    engine::Engine& engine;
    std::vector<double>& retained;
    std::vector<double>& full;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

std::filesystem::path ContentFolder() {
    if (std::filesystem::is_directory("content")) return "content";
    return SAWROOMS_CONTENT_DIR;
}

}  // namespace

int main() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "rooms"))
        if (entry.path().filename().string().ends_with(".replay.json")) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "bench_game: no replays under %s\n", (ContentFolder() / "rooms").string().c_str());
        return 1;
    }
    // The game's log lines (a room's save at its start, say) stay off the console, errors aside.
    // Not by a capture: it would copy every line, and those allocations are the capture's own.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);

    std::vector<double> all;
    double allocationSum = 0.0;
    std::size_t steadyFrames = 0, steadyWithoutAllocation = 0;
    for (const std::filesystem::path& file : files) {
        std::string error;
        const auto replay = app::LoadReplay(file, error);
        if (!replay) {
            std::fprintf(stderr, "bench_game: %s\n", error.c_str());
            return 1;
        }
        std::vector<FrameCost> costs;
        const app::ReplayOutcome outcome = app::RunReplayHeadless(*replay, ContentFolder(), [&](engine::Engine& engine) {
            return std::make_unique<ProbeHolder>(engine, costs);
        });
        if (!outcome.failure.empty()) {
            std::fprintf(stderr, "bench_game: %s: %s\n", file.filename().c_str(), outcome.failure.c_str());
            return 1;
        }
        std::vector<double> times;
        long long allocations = 0;
        for (const FrameCost& c : costs) {
            times.push_back(c.microseconds);
            allocations += c.allocations;
        }
        // Steady frames: the second half of the room's frames after its reveal, the part spent
        // walking among the hazards (pick-ups and the win make a few allocating frames).
        for (std::size_t i = costs.size() / 4; i < costs.size(); ++i) {
            ++steadyFrames;
            if (costs[i].allocations == 0) ++steadyWithoutAllocation;
            else if (std::getenv("BENCH_GAME_TRACE")) std::printf("  frame %zu: %lld\n", i, costs[i].allocations);
        }
        allocationSum += static_cast<double>(allocations);
        all.insert(all.end(), times.begin(), times.end());
        std::printf("%-22s frames %5zu  median %7.1f us  p99 %7.1f us  max %8.1f us  allocations/frame %6.2f\n",
                    file.filename().c_str(), times.size(), Percentile(times, 0.5), Percentile(times, 0.99),
                    Percentile(times, 1.0), static_cast<double>(allocations) / static_cast<double>(costs.size()));
    }
    std::vector<double> retained, full;
    for (const std::filesystem::path& file : files) {
        std::string error;
        const auto replay = app::LoadReplay(file, error);
        const app::ReplayOutcome outcome = app::RunReplayHeadless(*replay, ContentFolder(), [&](engine::Engine& engine) {
            return std::make_unique<UiProbe>(engine, retained, full);
        });
        if (!outcome.failure.empty()) {
            std::fprintf(stderr, "bench_game: %s: %s\n", file.filename().c_str(), outcome.failure.c_str());
            return 1;
        }
    }
    std::printf("headless-frame-us: %.2f\n", Percentile(all, 0.5));
    std::printf("ui-paint-retained-us: %.2f\n", Percentile(retained, 0.5));
    std::printf("ui-paint-full-us: %.2f\n", Percentile(full, 0.5));
    // The interface's cost per frame kept against painting it all afresh, as every frame did.
    std::printf("ui-frames-repainted-percent: %.1f\n",
                100.0 * static_cast<double>(UiProbe::repaintedFrames) / static_cast<double>(std::max(1LL, UiProbe::frames)));
    // The interface's cost in a frame where nothing changed against painting it all afresh, as
    // every frame did; then the same over all frames (fades and count-ups included).
    std::printf("ui-paint-unchanged-us: %.2f\n", Percentile(UiProbe::unchanged, 0.5));
    std::printf("ui-frame-ratio: %.3f\n", Percentile(UiProbe::unchanged, 0.5) / Percentile(full, 0.5));
    std::printf("ui-frame-ratio-all-frames: %.3f\n", Percentile(retained, 0.5) / Percentile(full, 0.5));
    std::printf("game-frame-us-median: %.1f\n", Percentile(all, 0.5));
    std::printf("game-frame-us-p99: %.1f\n", Percentile(all, 0.99));
    std::printf("game-allocations-per-frame: %.2f\n", allocationSum / static_cast<double>(all.size()));
    std::printf("game-steady-frames-without-allocation-percent: %.1f\n",
                100.0 * static_cast<double>(steadyWithoutAllocation) / static_cast<double>(steadyFrames));
    return 0;
}
