// Drawing cost in a real GL ES context (SDL's offscreen driver by default), in a 540 x 960 window:
// a room with 200 identical saws and a HUD, drawn with instancing and with one draw call per
// object; then one of the game's shipped rooms, whole frames with shadows and without taking turns.
// Ends with:
//   draw-calls-instanced: calls per frame with instancing (shadow, scene, post and HUD passes)
//   draw-calls-naive: the same frame with one call per object
//   instanced-frame-ratio: instanced frame time divided by naive frame time (below 1: instancing wins)
//   window-frame-ms: the median whole frame of the game's room (BENCH_RENDER_ROOM, 6 by default)
//   shadow-overhead-ratio: that room's frame with shadows over its frame without (each round's
//     medians, frames taking turns; the median over five rounds)
//   shadow-overhead-ratio-spread: how far the rounds' ratios lie apart (a noisy machine shows here)
//   shadow-map-size: texels along each side of the shadow map the window's size chose
//   shadow-map-drawn-share: the median share of its texels a frame draws again (the rest is kept)
//   room-shadow-rects: screen rectangles where a shadow could fall in the last frame with shadows
//   room-draw-calls-no-shadows: calls per frame of that room without shadows
// BENCH_RENDER_SECONDS sets how long the room is measured (10 s by default); BENCH_RENDER_SHADOW_MAP
// fixes the shadow map's size (texels along a side) instead of letting the window choose it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Gles.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"

#ifdef SAWROOMS_CONTENT_DIR
#include "app/GameSession.h"
#include "app/StartSave.h"
#include "app/UiBridge.h"
#include "engine/core/KeyValueStore.h"
#endif

namespace {

using namespace engine;

class Spin : public Component {
public:
    float degreesPerSecond = 240.0f;
    void OnFrame() override { GetTransform().Rotate({0, 1, 0}, degreesPerSecond * Engine::Get().clock.frameDelta); }
};

// A HUD's worth of quads: a caption, two counters, a button with its label, the joystick.
class Hud : public OverlayPainter {
public:
    TextureId glyphs = 0;
    void PaintOverlay(ScreenQuads& q) override {
        for (int i = 0; i < 12; ++i)  // caption letters
            q.AddQuad({150.0f + i * 20.0f, 40.0f}, {166.0f + i * 20.0f, 64.0f}, {0, 0}, {1, 1}, {1, 1, 1, 1}, glyphs, true);
        q.AddQuad({20, 20}, {120, 60}, {0, 0}, {1, 1}, {0.95f, 0.64f, 0.23f, 0.9f});
        q.AddQuad({420, 20}, {520, 60}, {0, 0}, {1, 1}, {0.95f, 0.64f, 0.23f, 0.9f});
        q.AddQuad({200, 860}, {340, 920}, {0, 0}, {1, 1}, {0.2f, 0.2f, 0.25f, 0.8f});
        q.AddQuad({210, 640}, {330, 760}, {0, 0}, {1, 1}, {1, 1, 1, 0.25f});
        q.AddQuad({250, 680}, {290, 720}, {0, 0}, {1, 1}, {1, 1, 1, 0.6f});
    }
};

struct Bench {
    HeadlessRunner runner;
    SdlPlatform* platform = nullptr;
    std::unique_ptr<Renderer> renderer;
    Hud hud;
};
Bench* bench = nullptr;

MeshRenderer& Part(Scene& scene, const char* mesh, std::vector<std::shared_ptr<Material>> materials,
                   const glm::vec3& position, const glm::vec3& scale, Transform* parent) {
    MeshRenderer& r = scene.CreateObject(mesh, parent).Add<MeshRenderer>();
    r.mesh = BuiltInMesh(mesh);
    r.materials = std::move(materials);
    r.GetTransform().SetLocalPosition(position);
    r.GetTransform().SetLocalScale(scale);
    return r;
}

void BuildRoom(Scene& scene) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPose({0, 36, -13.9f}, Transform::FromEuler({70, 0, 0}));
    Camera& camera = cameraObject.Add<Camera>();
    camera.fieldOfView = 40.0f;
    camera.nearPlane = 1.0f;
    camera.farPlane = 80.0f;
    SceneObject& sun = scene.CreateObject("Light");
    sun.GetTransform().SetRotation(Transform::LookRotation({0.35f, -1.0f, 0.45f}));
    sun.Add<Light>();
    Part(scene, "plane", {Material::Make("Floor", {0.85f, 0.73f, 0.55f, 1})}, {0, 0, 0}, {21, 1, 21}, nullptr)
        .castShadows = false;

    const auto steel = Material::Make("Blade", {0.79f, 0.81f, 0.84f, 1});
    const auto teeth = Material::Make("Teeth", {0.91f, 0.93f, 0.95f, 1}, 0.4f);
    const auto hub = Material::Make("Hub", {0.23f, 0.25f, 0.28f, 1});
    for (int i = 0; i < 200; ++i) {
        SceneObject& saw = scene.CreateObject("Saw");
        saw.GetTransform().SetPosition({float(i % 20) * 0.65f - 6.2f, 0.0f, float(i / 20) * 1.3f - 6.0f});
        Part(scene, "cylinder", {hub}, {0, 0.15f, 0}, {0.6f, 0.3f, 0.6f}, &saw.GetTransform());
        Part(scene, "cylinder", {hub}, {0, 0.25f, 0}, {0.3f, 0.5f, 0.3f}, &saw.GetTransform());
        MeshRenderer& blade = Part(scene, "saw-blade", {steel, teeth}, {0, 0.5f, 0}, glm::vec3(0.6f), &saw.GetTransform());
        blade.Object().Add<Spin>().degreesPerSecond = i % 2 ? 240.0f : -240.0f;
    }
}

void Frame(bool instancing) {
    bench->renderer->settings.instancing = instancing;
    bench->runner.RunFrames(1);
    bench->platform->Present();
    gles::glFinish();  // count the GPU's work too, not just the calls
}

// Instanced and one-draw-per-object frames take turns (in alternating order), so a machine whose
// load drifts during the run weighs on both alike.
struct Figures {
    double instancedMs = 0.0, naiveMs = 0.0;
    int instancedCalls = 0, naiveCalls = 0;
} figures;

double TimedFrame(bool instancing) {
    const auto start = std::chrono::steady_clock::now();
    Frame(instancing);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_InstancedAgainstNaive(benchmark::State& state) {
    Frame(true);  // warm: uploads, shader variants
    Frame(false);
    double instanced = 0.0, naive = 0.0;
    int64_t turn = 0;
    for (auto _ : state) {
        const bool instancedFirst = turn++ % 2 == 0;
        for (const bool instancing : {instancedFirst, !instancedFirst}) {
            (instancing ? instanced : naive) += TimedFrame(instancing);
            (instancing ? figures.instancedCalls : figures.naiveCalls) = bench->renderer->Stats().DrawCalls();
        }
    }
    figures.instancedMs = instanced / static_cast<double>(turn);
    figures.naiveMs = naive / static_cast<double>(turn);
    state.counters["instanced-ms"] = figures.instancedMs;
    state.counters["naive-ms"] = figures.naiveMs;
    state.counters["instanced-calls"] = figures.instancedCalls;
    state.counters["naive-calls"] = figures.naiveCalls;
}
BENCHMARK(BM_InstancedAgainstNaive)->Unit(benchmark::kMillisecond)->MinTime(4.0);


double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Processor time of the whole process so far: a loaded machine stretches a frame's wall time
// (the driver's threads wait for a core) far more than the work it takes.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct RoomFigures {
    int level = -1;  // none measured
    double shadowMs = 0.0, plainMs = 0.0;
    double shadowCpuMs = 0.0, plainCpuMs = 0.0;  // processor time of every thread, the GL driver's too
    double ratio = 0.0;        // median over rounds of each round's shadow/plain ratio
    double ratioSpread = 0.0;  // the largest round ratio less the smallest
    double shadowMapDrawnShare = 0.0;  // median share of the map's texels drawn again in a frame
    int drawCalls = 0, plainDrawCalls = 0, instances = 0, shadowMapSize = 0, shadowRects = 0;
};

constexpr int MeasureRounds = 5;

#ifdef SAWROOMS_CONTENT_DIR
// The game's room at this level index, as the window shows it once the room has faded in; frames
// with shadows and without take turns (in alternating order, so drifting load weighs on both).
RoomFigures MeasureRoom(SdlPlatform& platform, int level, double seconds) {
    RoomFigures figures;
    char folder[] = "/tmp/bench_render-XXXXXX";
    if (!mkdtemp(folder)) return figures;
    {
        Engine engine;
        engine.AddSystem(platform);
        Renderer renderer(engine);
        KeyValueStore storage{std::filesystem::path(folder)};
        app::WriteFreshSave(storage, {level, level + 1});
        app::GameSession session(engine, SAWROOMS_CONTENT_DIR, storage, &renderer.Textures());
        app::UiBridge bridge(engine, session.Ui());
        if (const char* texels = std::getenv("BENCH_RENDER_SHADOW_MAP")) Quality::SetShadowMapSize(std::atoi(texels));
        if (session.Start()) {
            std::vector<double> shadowCpu, plainCpu;
            auto frame = [&](bool shadows) {
                Quality::SetShadows(shadows ? ShadowQuality::HardOnly : ShadowQuality::Disable);
                const double cpuStart = ProcessCpuMs();
                const auto start = std::chrono::steady_clock::now();
                platform.PumpEvents();
                engine.Frame(1.0f / 60.0f);
                platform.Present();
                gles::glFinish();
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                (shadows ? shadowCpu : plainCpu).push_back(ProcessCpuMs() - cpuStart);
                return ms;
            };
            // Warm: the caption shows and the fade clears, then both programs' variants and the
            // shadow map are built before anything counts.
            for (int i = 0; i < 120; ++i) frame(true);
            for (int i = 0; i < 20; ++i) frame(i % 2 == 0);
            // Several rounds, each with its own medians: the figures are the medians over rounds, so
            // one round that a neighbour's build slowed does not move them.
            std::vector<double> drawnShares;
            std::vector<double> shadowRounds, plainRounds, shadowCpuRounds, plainCpuRounds, ratioRounds;
            for (int round = 0; round < MeasureRounds; ++round) {
                std::vector<double> shadow, plain;
                shadowCpu.clear();
                plainCpu.clear();
                const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds / MeasureRounds);
                for (int turn = 0; std::chrono::steady_clock::now() < end || turn < 20; ++turn) {
                    const bool shadowsFirst = turn % 2 == 0;
                    for (const bool shadows : {shadowsFirst, !shadowsFirst}) {
                        (shadows ? shadow : plain).push_back(frame(shadows));
                        if (!shadows) figures.plainDrawCalls = renderer.Stats().DrawCalls();
                        if (shadows) {
                            figures.drawCalls = renderer.Stats().DrawCalls();
                            figures.shadowRects = renderer.Stats().shadowRects;
                            figures.instances = renderer.Stats().instances;
                            figures.shadowMapSize = renderer.Stats().shadowMapSize;
                            const double texels = static_cast<double>(figures.shadowMapSize) * figures.shadowMapSize;
                            drawnShares.push_back(texels > 0.0 ? renderer.Stats().shadowTexelsDrawn / texels : 0.0);
                        }
                    }
                }
                shadowRounds.push_back(Median(shadow));
                plainRounds.push_back(Median(plain));
                shadowCpuRounds.push_back(Median(shadowCpu));
                plainCpuRounds.push_back(Median(plainCpu));
                ratioRounds.push_back(plainRounds.back() > 0.0 ? shadowRounds.back() / plainRounds.back() : 0.0);
            }
            figures.ratioSpread = *std::max_element(ratioRounds.begin(), ratioRounds.end()) -
                                  *std::min_element(ratioRounds.begin(), ratioRounds.end());
            figures.ratio = Median(ratioRounds);
            figures.shadowMapDrawnShare = Median(drawnShares);
            figures.level = level;
            figures.shadowMs = Median(shadowRounds);
            figures.plainMs = Median(plainRounds);
            figures.shadowCpuMs = Median(shadowCpuRounds);
            figures.plainCpuMs = Median(plainCpuRounds);
        }
        Quality::SetShadows(ShadowQuality::HardOnly);
        Quality::SetShadowMapSize(0);
        engine.RemoveSystem(platform);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return figures;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    std::string error;
    WindowSettings window;
    window.pauseWhenUnfocused = false;
    window.resizable = false;
    const std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(window, error);
    if (!platform) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    {
        Bench b;
        bench = &b;
        b.platform = platform.get();
        b.renderer = std::make_unique<Renderer>(b.runner.GetEngine());
        const uint8_t coverage[16 * 16] = {};
        b.hud.glyphs = Graphics::Textures().Create(16, 16, 1, coverage);
        Graphics::AddOverlayPainter(b.hud);
        BuildRoom(b.runner.GetEngine().scenes.CreateScene("Room"));

        benchmark::RunSpecifiedBenchmarks();
        Graphics::RemoveOverlayPainter(b.hud);
        bench = nullptr;
    }
    RoomFigures room;
#ifdef SAWROOMS_CONTENT_DIR
    const char* level = std::getenv("BENCH_RENDER_ROOM");
    const char* seconds = std::getenv("BENCH_RENDER_SECONDS");
    room = MeasureRoom(*platform, level ? std::atoi(level) : 6, seconds ? std::max(1.0, std::atof(seconds)) : 10.0);
    if (room.level < 0) std::fprintf(stderr, "bench_render: the game's room could not be loaded\n");
#endif

    std::printf("frame-ms-instanced: %.3f\n", figures.instancedMs);
    std::printf("frame-ms-naive: %.3f\n", figures.naiveMs);
    std::printf("draw-calls-instanced: %d\n", figures.instancedCalls);
    std::printf("draw-calls-naive: %d\n", figures.naiveCalls);
    std::printf("instanced-frame-ratio: %.3f\n", figures.naiveMs > 0.0 ? figures.instancedMs / figures.naiveMs : 0.0);
    if (room.level >= 0) {
        std::printf("room: %d\n", room.level);
        std::printf("room-draw-calls: %d\n", room.drawCalls);
        std::printf("room-draw-calls-no-shadows: %d\n", room.plainDrawCalls);
        std::printf("room-shadow-rects: %d\n", room.shadowRects);
        std::printf("room-instances: %d\n", room.instances);
        std::printf("shadow-map-size: %d\n", room.shadowMapSize);
        std::printf("shadow-map-drawn-share: %.3f\n", room.shadowMapDrawnShare);
        std::printf("window-frame-ms-no-shadows: %.3f\n", room.plainMs);
        std::printf("window-frame-ms: %.3f\n", room.shadowMs);
        std::printf("window-frame-cpu-ms-no-shadows: %.3f\n", room.plainCpuMs);
        std::printf("window-frame-cpu-ms: %.3f\n", room.shadowCpuMs);
        std::printf("shadow-overhead-cpu-ratio: %.3f\n", room.plainCpuMs > 0.0 ? room.shadowCpuMs / room.plainCpuMs : 0.0);
        std::printf("shadow-overhead-ratio-spread: %.3f\n", room.ratioSpread);
        std::printf("shadow-overhead-ratio: %.3f\n", room.ratio);
    }
    return 0;
}
