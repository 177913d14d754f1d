// One frame's dispatch cost of the engine against a plain virtual-call loop, routine resumes,
// heap allocations per frame once running, and how teardown grows with the number of objects.
// Each benchmark repeats; the figures are the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

constexpr int Count = 10000;

class FrameTicker final : public engine::Component {
public:
    int counter = 0;
    void OnFrame() override { benchmark::DoNotOptimize(++counter); }
};

class Waiter final : public engine::Component {
public:
    int resumes = 0;
    void OnCreated() override { StartRoutine(Loop()); }
    engine::Routine Loop() {
        while (true) {
            co_await engine::NextFrame();
            benchmark::DoNotOptimize(++resumes);
        }
    }
};

// A torn-down object's usual load: a per-frame callback and a routine waiting on a timer.
class Busy final : public engine::Component {
public:
    void OnCreated() override { StartRoutine(Sleep()); }
    void OnFrame() override { benchmark::DoNotOptimize(this); }
    engine::Routine Sleep() { co_await engine::Seconds(1000.0f); }
};

struct Figures {
    double plainNs = 0, frameNs = 0, routineFrameNs = 0, emptyFrameNs = 0;
    double allocationsPerFrame = 0;
} figures;

template <class T>
std::vector<engine::Component*> Populate(engine::Scene& scene) {
    std::vector<engine::Component*> made;
    for (int i = 0; i < Count; ++i) made.push_back(&scene.CreateObject("o").Add<T>());
    return made;
}

// The baseline: the same objects, the same virtual function, called from a plain loop.
void BM_PlainVirtualLoop(benchmark::State& state) {
    engine::HeadlessRunner runner;
    const std::vector<engine::Component*> objects = Populate<FrameTicker>(runner.GetEngine().scenes.CreateScene("B"));
    for (auto _ : state)
        for (engine::Component* o : objects) o->OnFrame();
}

void BM_EngineFrame(benchmark::State& state) {
    engine::HeadlessRunner runner;
    Populate<FrameTicker>(runner.GetEngine().scenes.CreateScene("Bench"));
    runner.RunFrames(3);
    const long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        runner.RunFrames(1);
        ++frames;
    }
    figures.allocationsPerFrame = double(bench::allocations.load() - before) / double(frames);
}

void BM_EmptyEngineFrame(benchmark::State& state) {
    engine::HeadlessRunner runner;
    runner.GetEngine().scenes.CreateScene("Bench");
    runner.RunFrames(3);
    for (auto _ : state) runner.RunFrames(1);
}

void BM_RoutineResumes(benchmark::State& state) {
    engine::HeadlessRunner runner;
    Populate<Waiter>(runner.GetEngine().scenes.CreateScene("Bench"));
    runner.RunFrames(3);
    for (auto _ : state) runner.RunFrames(1);
}

constexpr int Repetitions = 5;
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_RoutineResumes)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

// Milliseconds to destroy `count` objects in one frame (each queued by Destroy, all carried out
// at the frame's end).
double TeardownOnceMs(int count) {
    using Clock = std::chrono::steady_clock;
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Teardown");
    std::vector<engine::SceneObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& o = scene.CreateObject("o");
        o.Add<Busy>();
        objects.push_back(&o);
    }
    runner.RunFrames(2);
    const Clock::time_point start = Clock::now();
    for (engine::SceneObject* o : objects) engine::Destroy(*o);
    runner.RunFrames(1);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Teardown {
    double smallMs = 0.0, largeMs = 0.0, growth = 0.0;
};

// The two sizes take turns, so a change in the machine's load hits both alike, and the growth is
// the median of each round's own ratio. The first round only warms the heap and the caches up
// (its lists and pages are new) and is not counted.
Teardown MeasureTeardown(int rounds) {
    std::vector<double> small, large, growth;
    for (int round = 0; round <= rounds; ++round) {
        const double s = TeardownOnceMs(2500);
        const double l = TeardownOnceMs(40000);
        if (round == 0) continue;
        small.push_back(s);
        large.push_back(l);
        growth.push_back(l / s);
    }
    return {Median(small), Median(large), Median(growth)};
}

// Collects each run's real time per iteration while still printing the usual table.
class Collector : public benchmark::ConsoleReporter {
public:
    // Plain text: colour codes would end up in front of the figure lines.
    Collector() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const double ns = run.GetAdjustedRealTime() * 1000.0;  // reported in microseconds
            const std::string name = run.benchmark_name();
            if (name.find("PlainVirtualLoop") != std::string::npos) figures.plainNs = ns;
            if (name.find("EmptyEngineFrame") != std::string::npos)
                figures.emptyFrameNs = ns;
            else if (name.find("EngineFrame") != std::string::npos)
                figures.frameNs = ns;
            if (name.find("RoutineResumes") != std::string::npos) figures.routineFrameNs = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    Collector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const Teardown teardown = MeasureTeardown(9);
    std::printf("teardown-ms-2500: %.2f\n", teardown.smallMs);
    std::printf("teardown-ms-40000: %.2f\n", teardown.largeMs);
    // Routine cost per resume: the frame with 10,000 waiting routines minus an empty frame.
    std::printf("dispatch-ratio: %.3f\n", figures.frameNs / figures.plainNs);
    std::printf("routine-resume-ns: %.2f\n", (figures.routineFrameNs - figures.emptyFrameNs) / Count);
    std::printf("allocations-per-frame: %.2f\n", figures.allocationsPerFrame);
    // Linear is 16.
    std::printf("teardown-growth-16x: %.1f\n", teardown.growth);
    return 0;
}
