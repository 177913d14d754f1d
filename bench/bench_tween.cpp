// Update cost of 10,000 running float tweens against tweeny stepping the same tweens in the same
// run, and heap allocations: per frame once the tweens run, and per tween started.
#include <algorithm>
#include <atomic>
#include <cstdint>  // before tweeny, whose headers use the fixed-width types without including it
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int Count = 10000;
constexpr float FrameTime = 1.0f / 60.0f;
// tweeny keeps durations in 16-bit milliseconds: a minute is about its longest. The frames of one
// measurement cover less than that, so no tween of either library ends while measured.
constexpr float Duration = 60.0f;
constexpr int Frames = 2000;
constexpr const char* Ours = "BM_TweenSystem";
constexpr const char* Theirs = "BM_Tweeny";

float EndValue(int i) {
    return float(1 + i % 7);
}

struct Figures {
    double allocationsPerFrame = 0.0;
    double allocationsPerStart = 0.0;
} figures;

void BM_TweenSystem(benchmark::State& state) {
    engine::Engine engine;
    engine::TweenSystem system(engine);
    std::vector<float> values(Count);
    const long long beforeStart = bench::allocations.load();
    for (int i = 0; i < Count; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        engine::Tweens::FromTo(0.0f, EndValue(i), Duration, [value](float v) {
            *value = v;
        }).Easing(engine::Ease::OutQuad);
    }
    figures.allocationsPerStart = double(bench::allocations.load() - beforeStart) / Count;
    system.Advance(FrameTime, FrameTime);

    const long long before = bench::allocations.load();
    for (auto _ : state) {
        system.Advance(FrameTime, FrameTime);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    const double perFrame = double(bench::allocations.load() - before) / double(state.iterations());
    figures.allocationsPerFrame = std::max(figures.allocationsPerFrame, perFrame);  // the worst repetition
    state.counters["allocations/frame"] = perFrame;
    state.counters["allocations/start"] = figures.allocationsPerStart;
}

// The baseline: the same tweens (0 to the same end values, quadratic ease-out) stepped one by one.
void BM_Tweeny(benchmark::State& state) {
    std::vector<tweeny::tween<float>> list;
    list.reserve(Count);
    for (int i = 0; i < Count; ++i)
        list.push_back(tweeny::from(0.0f)
                           .to(EndValue(i))
                           .during(static_cast<uint32_t>(Duration * 1000.0f))
                           .via(tweeny::easing::quadraticOut));
    std::vector<float> values(Count);
    const auto stepMs = static_cast<int32_t>(FrameTime * 1000.0f);
    for (auto _ : state) {
        for (std::size_t i = 0; i < list.size(); ++i) values[i] = list[i].step(stepMs);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
}

// Many short repetitions, interleaved at random, and the fastest of each kept: other work on the
// machine only ever slows a repetition down, so the minimum is the steadiest figure of the two.
constexpr int Repetitions = 15;
BENCHMARK(BM_TweenSystem)->Unit(benchmark::kMicrosecond)->Iterations(Frames)->Repetitions(Repetitions);
BENCHMARK(BM_Tweeny)->Unit(benchmark::kMicrosecond)->Iterations(Frames)->Repetitions(Repetitions);

// Keeps the fastest repetition of each benchmark, in nanoseconds per iteration (one frame).
class FastestRecorder : public benchmark::ConsoleReporter {
public:
    // Plain text: colour codes would end up in front of the figure lines.
    FastestRecorder() : ConsoleReporter(OO_Tabular) {}
    std::map<std::string, double> fastestNs;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const double ns =
                run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto [it, added] = fastestNs.emplace(run.run_name.function_name, ns);
            if (!added && ns < it->second) it->second = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    FastestRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    const double ours = recorder.fastestNs[Ours], theirs = recorder.fastestNs[Theirs];
    std::printf("tween-update-ns: %.0f\n", ours);
    std::printf("tween-vs-tweeny-ratio: %.3f\n", theirs > 0.0 ? ours / theirs : 0.0);
    std::printf("tween-allocations-per-frame: %g\n", figures.allocationsPerFrame);
    return 0;
}
