// Copying a 200-object template into a scene against building the same hierarchy directly in
// code, in the same run. Both sides end with the scene adopting the hierarchy (creation callbacks
// included); taking it down again is left out of the timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/Copy.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using namespace engine;

constexpr int Saws = 49;  // root + 49 saws of 4 objects + 3 walls = 200 objects

class Blade final : public Component {
public:
    Handle<SceneObject> dirt;
    float radius = 0.5f;
    int created = 0;
    // DoNotOptimize keeps the compiler from dropping the increment, so both benchmarks pay for a
    // real creation callback on each saw.
    void OnCreated() override { benchmark::DoNotOptimize(++created); }
};

class Rotor final : public Component {
public:
    TransformRef target;
    float angularSpeed = 360.0f;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
};

class Trigger final : public Component {
public:
    float radius = 0.5f;
    std::string tagFilter = "Player";
};

// The type and field names here must match the JSON in RoomFiles. Rotor's axis is registered but
// not set by that JSON, and Blade's created counter is left unregistered because it is run-time
// state.
void RegisterBenchTypes(TypeRegistry& types) {
    types.BeginModule("bench");
    types.Component<Blade>("Bench.Blade").Field("dirt", &Blade::dirt).Field("radius", &Blade::radius);
    types.Component<Rotor>("Bench.Rotor")
        .Field("target", &Rotor::target)
        .Field("angularSpeed", &Rotor::angularSpeed)
        .Field("axis", &Rotor::axis);
    types.Component<Trigger>("Bench.Trigger")
        .Field("radius", &Trigger::radius)
        .Field("tagFilter", &Trigger::tagFilter);
}

// The room as content: a saw template instanced 49 times with its own speed, plus three walls.
std::shared_ptr<MemoryFiles> RoomFiles() {
    auto files = std::make_shared<MemoryFiles>();
    // The values "Dirt" and "Disc" name children of the saw; BuildRoomInCode sets the same two
    // references by pointer.
    files->Add("saw.json", R"({"name": "Saw", "tag": "Saw",
      "components": [{"type": "Bench.Blade", "fields": {"dirt": "Dirt", "radius": 0.5}},
                     {"type": "Bench.Rotor", "fields": {"target": "Disc", "angularSpeed": 360}}],
      "children": [{"name": "Disc", "position": [0, 0.5, 0]}, {"name": "Dirt", "active": false},
                   {"name": "Kill", "components": [{"type": "Bench.Trigger", "fields": {"radius": 0.5}}]}]})");
    std::string room = R"({"name": "Room", "children": [)";
    // Lays the saws out in a 7 by 7 grid with a speed for each: saw 10 stands at x 3, z 1 and
    // turns at 310. The comma after each saw is valid JSON because the walls follow.
    for (int i = 0; i < Saws; ++i)
        room += R"({"instance": "saw.json", "name": "Saw)" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(i % 7) + ", 0, " + std::to_string(i / 7) +
                R"(], "overrides": {".": {"Bench.Rotor": {"angularSpeed": )" + std::to_string(300 + i) +
                "}}}},";
    // The last wall gets no comma, since JSON allows none before the closing bracket.
    for (int i = 0; i < 3; ++i)
        room +=
            R"({"name": "Wall", "tag": "Wall", "components": [{"type": "Bench.Trigger", "fields": {"tagFilter": ""}}]})" +
            std::string(i < 2 ? "," : "");
    // The comma operator runs Add first, drops its result and returns files. The added "]}" closes
    // the children list and the room object.
    return files->Add("room.json", room + "]}"), files;
}

// The same hierarchy, written out in code.
std::unique_ptr<SceneObject> BuildRoomInCode() {
    // Must stay in step with RoomFiles: the same names, tags, positions, components and speeds, or
    // the two timings no longer compare equal work.
    auto root = SceneObject::CreateDetached("Room");
    for (int i = 0; i < Saws; ++i) {
        auto saw = SceneObject::CreateDetached("Saw" + std::to_string(i));
        saw->SetTag("Saw");
        saw->GetTransform().SetLocalPosition({float(i % 7), 0.0f, float(i / 7)});
        auto disc = SceneObject::CreateDetached("Disc");
        disc->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        auto dirt = SceneObject::CreateDetached("Dirt");
        dirt->Activate(false);
        auto kill = SceneObject::CreateDetached("Kill");
        kill->Add<Trigger>().radius = 0.5f;
        Blade& blade = saw->Add<Blade>();
        // The raw pointers to dirt and disc are taken before the std::move calls below, which
        // leave these local owners empty.
        blade.dirt = dirt.get();
        blade.radius = 0.5f;
        Rotor& rotor = saw->Add<Rotor>();
        rotor.target = &disc->GetTransform();
        rotor.angularSpeed = float(300 + i);
        saw->GetTransform().AdoptChild(std::move(disc));
        saw->GetTransform().AdoptChild(std::move(dirt));
        saw->GetTransform().AdoptChild(std::move(kill));
        root->GetTransform().AdoptChild(std::move(saw));
    }
    for (int i = 0; i < 3; ++i) {
        auto wall = SceneObject::CreateDetached("Wall");
        wall->SetTag("Wall");
        wall->Add<Trigger>().tagFilter = "";
        root->GetTransform().AdoptChild(std::move(wall));
    }
    return root;
}

// Filled by Collector during the run and read by main afterwards; a global because the benchmark
// library makes the calls in between.
struct Figures {
    double codeNs = 0, copyNs = 0;
} figures;

// Times building the hierarchy and handing it to the scene. Each room is destroyed with the clock
// paused, so the scene does not grow from one iteration to the next.
void BM_BuildInCode(benchmark::State& state) {
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Bench");
    for (auto _ : state) {
        SceneObject& room = scene.Adopt(BuildRoomInCode());
        state.PauseTiming();
        runner.GetEngine().lifecycle.DestroyNow(room);
        state.ResumeTiming();
    }
}

void BM_CopyTemplate(benchmark::State& state) {
    Content content(RoomFiles());
    RegisterBenchTypes(content.types);
    // Loaded once, ahead of the loop, so reading and parsing the JSON stays out of the timing and
    // only the copying is measured.
    AssetRef<Template> room = content.assets.Load<Template>("room.json");
    if (!room) {
        state.SkipWithError("room.json did not load");
        return;
    }
    HeadlessRunner runner;
    // CreateCopy is given no scene, so this one is made beforehand for the copies to go into.
    runner.GetEngine().scenes.CreateScene("Bench");
    for (auto _ : state) {
        SceneObject* copy = CreateCopy(*room);
        state.PauseTiming();
        runner.GetEngine().lifecycle.DestroyNow(*copy);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_BuildInCode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyTemplate)->Unit(benchmark::kMicrosecond);

// Collects each run's time while printing the usual table (without colour codes, so that the
// figure line below starts clean for the scripts that read it).
class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The time comes in the unit set at registration, so the factor depends on
            // kMicrosecond there: 250 becomes 250000 ns.
            const double ns = run.GetAdjustedRealTime() * 1000.0;  // reported in microseconds
            // Matches on part of the function name, so renaming a benchmark means changing the
            // text here. If several runs match, the last one counts.
            if (run.benchmark_name().find("BuildInCode") != std::string::npos) figures.codeNs = ns;
            if (run.benchmark_name().find("CopyTemplate") != std::string::npos) figures.copyNs = ns;
        }
        // The base class prints the table; without this call the run would show no results.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    Collector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Below 1 the template copy is the faster side: 300 us against 400 us prints 0.750.
    std::printf("instancing-ratio: %.3f\n", figures.copyNs / figures.codeNs);
    return 0;
}
