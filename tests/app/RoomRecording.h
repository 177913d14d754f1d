#pragma once
// Recording a room's play from a scripted route, for the room replay tests: the game from a fresh
// save at a room, the recorder on, and a stick set each frame along straight legs with waits.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/BaseSaw.h"
#include "app/GameSession.h"
#include "app/ReferenceCanvas.h"
#include "app/Replay.h"
#include "app/ReplayInput.h"
#include "app/RoomResults.h"
#include "app/StartSave.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullTextureStore.h"
#include "tests/app/ReplayHarness.h"
#include "tests/app/RoomLookups.h"

namespace replay_testing {

constexpr float RevealSeconds = 1.3f;  // the fade-out after a load, before the avatar may move
constexpr int FramesPerLeg = 600;      // no leg of a 13 m room takes 10 s at full stick

inline std::string WonLine(int levelIndex) { return "won Level " + std::to_string(levelIndex + 1); }

// Counts the rooms that came into play during a run (a reload makes a fresh one).
class RoomWatch final : public engine::FrameSystem {
public:
    explicit RoomWatch(engine::Engine& engine, int& rooms)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), rooms(rooms) { engine.AddSystem(*this); }
    ~RoomWatch() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        Room* room = CurrentRoom(engine);
        if (room && room != shown.Get()) {
            shown = engine::Handle<Room>(room);
            ++rooms;
        }
    }

private:
    engine::Engine& engine;
    int& rooms;
    engine::Handle<Room> shown;
};

// "frame x z  nearest-saw sx sz": where the avatar is and the saw closest to it.
inline std::string TraceLine(engine::Engine& engine, uint64_t frame, const glm::vec3& avatar) {
    std::string line = std::to_string(frame) + " " + std::to_string(avatar.x) + " " + std::to_string(avatar.z);
    Room* room = CurrentRoom(engine);
    const Saw::BaseSaw* nearest = nullptr;
    float best = 1e9f;
    if (room)
        for (const Saw::BaseSaw* saw : room->Object().FindAllBelow<Saw::BaseSaw>()) {
            const glm::vec3 d = saw->GetTransform().Position() - avatar;
            if (const float distance = glm::length(glm::vec2(d.x, d.z)); distance < best) {
                best = distance;
                nearest = saw;
            }
        }
    if (nearest) {
        const glm::vec3 q = nearest->GetTransform().Position();
        line += "  " + nearest->Object().Name() + " " + std::to_string(q.x) + " " + std::to_string(q.z);
    }
    return line + "\n";
}

// One straight leg to a waypoint (x, z), then, if `waitUntil` is later, the stick let go until
// that time (seconds since the first move).
struct Leg {
    glm::vec2 to;
    float waitUntil = 0.0f;
};
using Route = std::vector<Leg>;  // the last leg runs on north into the exit

// Steers at full stick (normalized) along straight legs: each leg's direction is set once, from
// where the avatar is when the leg begins to its waypoint, so a leg is one steady stick.
class RouteSteering {
public:
    RouteSteering(Route route, float frameTime) : route(std::move(route)), frameTime(frameTime) {}
    // Every waypoint reached.
    bool Done() const { return next >= route.size(); }
    // The stick for this frame; past the last waypoint it keeps heading the same way.
    glm::vec2 Stick(glm::vec2 position) {
        if (begun) time += frameTime;
        if (waiting) {
            if (time + TimeTolerance < route[next - 1].waitUntil) return {0.0f, 0.0f};
            waiting = false;
            StartLeg(position);
        }
        if (!begun) {
            begun = true;
            StartLeg(position);
        } else if (next < route.size() && glm::dot(route[next].to - position, direction) < Arrived) {
            ++next;
            if (route[next - 1].waitUntil > time + TimeTolerance) {
                waiting = true;
                return {0.0f, 0.0f};
            }
            StartLeg(position);
        }
        return direction;
    }

private:
    static constexpr float Arrived = 0.05f;  // half a frame's step at 6 m/s
    static constexpr float TimeTolerance = 1e-4f;
    void StartLeg(glm::vec2 position) {
        if (next < route.size()) direction = glm::normalize(route[next].to - position);
    }
    Route route;
    float frameTime;
    float time = 0.0f;  // since the first move
    std::size_t next = 0;
    bool begun = false;
    bool waiting = false;
    glm::vec2 direction{0.0f, 1.0f};
};

// A recording session: the game from a save at `levelIndex` (fresh, or the player document given),
// the recorder on, and a script that sets the stick and the touches each frame.
class Recording {
public:
    explicit Recording(int levelIndex, const nlohmann::json& save = nlohmann::json::object())
        : folder(std::filesystem::temp_directory_path() /
                 ("sawrooms-rooms-" + std::to_string(::getpid()) + "-" + std::to_string(levelIndex))) {
        std::filesystem::remove_all(folder);
        replay.levelIndex = levelIndex;
        replay.seed = engine::RandomStream::kDefaultSeed;
        if (!save.empty()) replay.save = save;
        store = std::make_unique<engine::KeyValueStore>(folder);
        app::WriteStartSave(*store, {levelIndex, levelIndex + 1}, save);
        engine::Random::Seed(replay.seed);
        runner = std::make_unique<engine::HeadlessRunner>();  // first: it plays the part of the platform
        runner->GetEngine().AddSystem(recorder);
        session = std::make_unique<app::GameSession>(runner->GetEngine(), ContentFolder(), *store, &textures);
        results = std::make_unique<app::RoomResults>();
        started = session->Start(app::GameSession::Opening::GameScene) && results->Follow(runner->GetEngine());
        runner->SetInputScript([this](uint64_t frame, engine::Input& input) {
            input.pointerEvents.insert(input.pointerEvents.end(), touches.begin(), touches.end());
            touches.clear();
            if (!stick) return;
            const glm::vec3 p = Avatar(runner->GetEngine())->GetTransform().Position();
            const glm::vec2 s = stick({p.x, p.z});
            if (frame % 6 == 0) trace += TraceLine(runner->GetEngine(), frame, p);
            input.horizontal = s.x;
            input.vertical = s.y;
        });
    }
    ~Recording() {
        results.reset();
        session.reset();
        runner->GetEngine().RemoveSystem(recorder);
        runner.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // Waits for the reveal, then walks the route until `lines` room results have come.
    bool WalkRoute(const Route& route, std::size_t lines) {
        runner->RunSeconds(RevealSeconds);
        RouteSteering steering(route, runner->FrameTime());
        stick = [&](glm::vec2 p) { return steering.Stick(p); };
        const bool ended = RunUntilResults(lines, FramesPerLeg * static_cast<int>(route.size()));
        stick = nullptr;
        return ended;
    }
    // Waits for the reveal, then holds the stick one way until `lines` room results have come.
    bool Hold(glm::vec2 direction, std::size_t lines) {
        runner->RunSeconds(RevealSeconds);
        stick = [direction](glm::vec2) { return direction; };
        const bool ended = RunUntilResults(lines, FramesPerLeg);
        stick = nullptr;
        return ended;
    }
    // Waits for the reveal, then lets `steer` set the stick each frame (from where the avatar is)
    // until `lines` room results have come or `maxFrames` have passed.
    bool Steer(std::function<glm::vec2(glm::vec2)> steer, std::size_t lines, int maxFrames) {
        runner->RunSeconds(RevealSeconds);
        stick = std::move(steer);
        const bool ended = RunUntilResults(lines, maxFrames);
        stick = nullptr;
        return ended;
    }
    // From where the avatar stands (no reveal), lets `steer` set the stick each frame until `until`
    // holds or `maxFrames` have passed; then lets go of the stick.
    bool SteerUntil(std::function<glm::vec2(glm::vec2)> steer, const std::function<bool()>& until, int maxFrames) {
        stick = std::move(steer);
        const bool ended = runner->RunUntil(until, maxFrames);
        stick = nullptr;
        runner->SetAxes(0.0f, 0.0f);
        return ended;
    }
    // Waits for the reveal, then walks the route to its last waypoint (or until `until` holds).
    bool WalkTo(const Route& route, const std::function<bool()>& until) {
        runner->RunSeconds(RevealSeconds);
        RouteSteering steering(route, runner->FrameTime());
        stick = [&](glm::vec2 p) { return steering.Stick(p); };
        const bool ended = runner->RunUntil([&] { return steering.Done() || until(); },
                                            FramesPerLeg * static_cast<int>(route.size()));
        stick = nullptr;
        runner->SetAxes(0.0f, 0.0f);
        return ended;
    }
    // With the stick let go, until `condition` holds.
    bool WaitUntil(const std::function<bool()>& condition, int maxFrames = FramesPerLeg) {
        return runner->RunUntil(condition, maxFrames);
    }
    // A finger's tap at a point of the reference canvas: down for one frame, up on the next.
    void Tap(glm::vec2 canvasPoint) {
        const glm::vec2 pixel = app::ReferenceCanvas::ToScreen(canvasPoint, static_cast<float>(engine::Screen::Width()));
        touches = {{0, engine::PointerPhase::Down, pixel}};
        runner->RunFrames(1);
        touches = {{0, engine::PointerPhase::Up, pixel}};
        runner->RunFrames(1);
    }
    // From where the avatar stands, the route until `lines` room results have come (no reveal).
    bool WalkOn(const Route& route, std::size_t lines) {
        RouteSteering steering(route, runner->FrameTime());
        stick = [&](glm::vec2 p) { return steering.Stick(p); };
        const bool ended = RunUntilResults(lines, FramesPerLeg * static_cast<int>(route.size()));
        stick = nullptr;
        return ended;
    }
    engine::Engine& GetEngine() { return runner->GetEngine(); }

    // Lets go of the stick until a fresh copy of the room is in play.
    bool WaitForReload() {
        engine::Handle<Room> old(CurrentRoom(runner->GetEngine()));
        return runner->RunUntil([&] { return !old && CurrentRoom(runner->GetEngine()) != nullptr; }, 300);
    }
    // The recording so far, expecting the results it produced; a few still frames end it.
    app::Replay Finish() {
        runner->RunSeconds(0.2f);
        replay.expected = results->Lines();
        replay.frames = recorder.Frames();
        return replay;
    }

    // Where the avatar was every tenth of a second while steered: "frame x z" lines.
    const std::string& Trace() const { return trace; }

    bool started = false;

private:
    bool RunUntilResults(std::size_t lines, int frames) {
        return runner->RunUntil([&] { return results->Lines().size() >= lines; }, frames);
    }

    std::filesystem::path folder;
    app::Replay replay;
    engine::NullTextureStore textures;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::HeadlessRunner> runner;
    app::InputRecorder recorder;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<app::RoomResults> results;
    std::function<glm::vec2(glm::vec2)> stick;
    std::vector<engine::PointerEvent> touches;  // for the next frame, in screen pixels
    std::string trace;
};

// ---- recording a room's win ----

// Writes the recording to SAWROOMS_WRITE_REPLAYS=<folder>/`file` when that is set (how the
// checked-in files are made).
inline void WriteIfAsked(const app::Replay& recorded, const std::string& file) {
    if (const char* out = std::getenv("SAWROOMS_WRITE_REPLAYS")) {
        std::string error;
        EXPECT_TRUE(app::SaveReplay(std::filesystem::path(out) / file, recorded, error)) << error;
    }
}

// Records `play` in the room from `save`, expects it to win the room and writes it when asked; a
// recording that does not win fails, showing where the avatar went.
inline std::optional<app::Replay> RecordWin(int levelIndex, const nlohmann::json& save,
                                            const std::string& file,
                                            const std::function<void(Recording&)>& play) {
    app::Replay recorded;
    std::string trace;
    {
        Recording recording(levelIndex, save);
        if (!recording.started) {
            ADD_FAILURE() << file << ": the game did not start";
            return std::nullopt;
        }
        play(recording);
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    if (recorded.expected != std::vector<std::string>{WonLine(levelIndex)}) {
        ADD_FAILURE() << file << " is not won: " << ::testing::PrintToString(recorded.expected)
                      << "; the avatar went (t x z):\n"
                      << trace;
        return std::nullopt;
    }
    WriteIfAsked(recorded, file);
    return recorded;
}

// The checked-in replay content/rooms/`file`.
inline std::optional<app::Replay> CheckedIn(const std::string& file) {
    std::string error;
    auto replay = app::LoadReplay(ContentFolder() / "rooms" / file, error);
    EXPECT_TRUE(replay) << error;
    return replay;
}

// ---- the merchant ----

// At the stall: waits for the shop window, taps BUY on `row`, closes the window and waits a moment.
inline ::testing::AssertionResult BuyAtTheStall(Recording& recording, glm::vec2 row) {
    engine::Engine& engine = recording.GetEngine();
    if (!recording.WaitUntil([&] { return ShopIsOpen(engine); }, 300))
        return ::testing::AssertionFailure() << "the merchant never opened his shop";
    recording.WaitUntil([] { return false; }, 30);
    recording.Tap(row);
    recording.WaitUntil([] { return false; }, 40);
    recording.Tap(CloseShop);
    if (!recording.WaitUntil([&] { return !ShopWindow(engine)->Object().IsActivated(); }, 120))
        return ::testing::AssertionFailure() << "the shop never closed";
    recording.WaitUntil([] { return false; }, 30);
    return ::testing::AssertionSuccess();
}

// A merchant room's visit after the reveal: `toStall` (cut short as the window opens), BUY on
// `row`, then `on` into the exit.
inline void ShopOnTheWay(Recording& recording, const Route& toStall, glm::vec2 row, const Route& on) {
    engine::Engine& engine = recording.GetEngine();
    EXPECT_TRUE(recording.WalkTo(toStall, [&] { return ShopIsOpen(engine); }));
    ASSERT_TRUE(BuyAtTheStall(recording, row));
    EXPECT_TRUE(recording.WalkOn(on, 1));
}

// ---- scripted routes ----

struct RoomRoute {
    const char* file;  // under content/rooms/
    int levelIndex;
    Route route;
    nlohmann::json save = nlohmann::json::object();  // the player document it starts from; fresh if empty
};

}  // namespace replay_testing
