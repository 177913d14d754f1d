// Every shipped room can be won: each content/rooms/*.replay.json replays headless to the win it
// expects. The replays are recorded from each room's scripted route (straight legs at full stick
// after the reveal); SAWROOMS_WRITE_REPLAYS=<folder> writes the fresh recordings there (how the
// checked-in files are made). A walk straight into a blade of room 1 loses the room, which is
// reloaded from a fresh copy and then won.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ReplayHarness.h"
#include "RoomsCore/Room.h"
#include "app/GameSession.h"
#include "app/Replay.h"
#include "app/ReplayInput.h"
#include "app/ReplayRunner.h"
#include "app/RoomResults.h"
#include "app/StartSave.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/NullTextureStore.h"

namespace {

using replay_testing::ContentFolder;

constexpr float RevealSeconds = 1.3f;  // the fade-out after a load, before the avatar may move
constexpr int FramesPerLeg = 600;      // no leg of a 13 m room takes 10 s at full stick

engine::SceneObject* Avatar(engine::Engine& engine) { return engine.scenes.FindObject("Avatar"); }

Room* CurrentRoom(engine::Engine& engine) {
    engine::Scene* scene = engine.scenes.ActiveScene();
    if (!scene) return nullptr;
    for (engine::SceneObject* root : scene->RootObjects())
        if (Room* room = root->GetComponent<Room>(); room && !root->IsDestroying()) return room;
    return nullptr;
}

// Counts the rooms that came into play during a run (a reload makes a fresh one).
class RoomWatch final : public engine::FrameSystem {
public:
    explicit RoomWatch(engine::Engine& engine, int& rooms) : engine(engine), rooms(rooms) { engine.AddSystem(*this); }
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

struct PlayedRun {
    app::ReplayOutcome outcome;
    int rooms = 0;
};

PlayedRun Play(const app::Replay& replay) {
    PlayedRun run;
    run.outcome = replay_testing::PlayHeadless(
        replay, [&](engine::Engine& engine) { return std::make_unique<RoomWatch>(engine, run.rooms); });
    return run;
}

using Route = std::vector<glm::vec2>;  // waypoints (x, z); the last leg runs on north into the exit

// Steers at full stick (normalized) along straight legs: each leg's direction is set once, from
// where the avatar is when the leg begins to its waypoint, so a leg is one steady stick.
class RouteSteering {
public:
    explicit RouteSteering(Route route) : route(std::move(route)) {}
    // The stick for this position; past the last waypoint it keeps heading the same way.
    glm::vec2 Stick(glm::vec2 position) {
        if (!begun || (next < route.size() && glm::dot(route[next] - position, direction) < Arrived)) {
            if (begun) ++next;
            begun = true;
            if (next < route.size()) direction = glm::normalize(route[next] - position);
        }
        return direction;
    }

private:
    static constexpr float Arrived = 0.05f;  // half a frame's step at 6 m/s
    Route route;
    std::size_t next = 0;
    bool begun = false;
    glm::vec2 direction{0.0f, 1.0f};
};

// A recording session: the game from a fresh save at `levelIndex`, the recorder on, and a script
// that sets the stick each frame.
class Recording {
public:
    explicit Recording(int levelIndex)
        : folder(std::filesystem::temp_directory_path() /
                 ("sawrooms-rooms-" + std::to_string(::getpid()) + "-" + std::to_string(levelIndex))) {
        std::filesystem::remove_all(folder);
        replay.levelIndex = levelIndex;
        replay.seed = engine::RandomStream::kDefaultSeed;
        store = std::make_unique<engine::KeyValueStore>(folder);
        app::WriteFreshSave(*store, {levelIndex, levelIndex + 1});
        engine::Random::Seed(replay.seed);
        runner = std::make_unique<engine::HeadlessRunner>();  // first: it plays the part of the platform
        runner->GetEngine().AddSystem(recorder);
        session = std::make_unique<app::GameSession>(runner->GetEngine(), ContentFolder(), *store, &textures);
        results = std::make_unique<app::RoomResults>();
        started = session->Start() && results->Follow(runner->GetEngine());
        runner->SetInputScript([this](uint64_t, engine::Input& input) {
            if (!stick) return;
            const glm::vec3 p = Avatar(runner->GetEngine())->GetTransform().Position();
            const glm::vec2 s = stick({p.x, p.z});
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
        RouteSteering steering(route);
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
};

struct RoomRoute {
    const char* file;  // under content/rooms/
    int levelIndex;
    Route route;
};

// The rooms' scripted routes, waypoint by waypoint.
const std::vector<RoomRoute>& Routes() {
    static const std::vector<RoomRoute> routes = {
        {"room-00.replay.json", 0, {{4, -1}, {4, 3.6f}, {-4.6f, 4.6f}, {-6, 5}, {-3, 5.5f}, {0, 6.2f}, {0, 7}}},
        {"room-01.replay.json", 1, {{-1.6f, -3.2f}, {-1, -1}, {0, 0}, {1, 1}, {1.6f, 3}, {0, 5.5f}, {0, 7}}},
        {"room-02.replay.json", 2, {{-4.5f, -3.6f}, {-5, -1}, {-6, 0}, {-5, -2.8f}, {-2, -4.7f}, {2, -4.7f},
                                    {5, -2.8f}, {6, 0}, {5, -2.8f}, {1.8f, -3.4f}, {1.6f, -1}, {1, 2}, {0, 5},
                                    {0, 6}, {0, 7}}},
    };
    return routes;
}

std::string WonLine(int levelIndex) { return "won Level " + std::to_string(levelIndex + 1); }

TEST(RoomReplays, EveryRoomsScriptedRouteWinsItAndReplaysToTheSameResult) {
    const char* out = std::getenv("SAWROOMS_WRITE_REPLAYS");
    for (const RoomRoute& room : Routes()) {
        app::Replay recorded;
        {
            Recording recording(room.levelIndex);
            ASSERT_TRUE(recording.started) << room.file;
            EXPECT_TRUE(recording.WalkRoute(room.route, 1)) << room.file << ": the route reaches no end";
            recorded = recording.Finish();
        }
        ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(room.levelIndex)}) << room.file;
        if (out) {
            std::string error;
            EXPECT_TRUE(app::SaveReplay(std::filesystem::path(out) / room.file, recorded, error)) << error;
        }
        const PlayedRun run = Play(recorded);
        EXPECT_EQ(run.outcome.failure, "") << room.file;
        EXPECT_EQ(run.outcome.results, recorded.expected) << room.file;
    }
}

TEST(RoomReplays, EveryCheckedInReplayWinsItsRoom) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "rooms")) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 12 && name.ends_with(".replay.json")) files.push_back(entry.path());
    }
    ASSERT_GE(files.size(), Routes().size()) << "one replay per room at least";
    for (const std::filesystem::path& file : files) {
        std::string error;
        const auto replay = app::LoadReplay(file, error);
        ASSERT_TRUE(replay) << error;
        ASSERT_EQ(replay->expected, std::vector<std::string>{WonLine(replay->levelIndex)})
            << file.filename() << " expects its room's win";
        const PlayedRun run = Play(*replay);
        EXPECT_EQ(run.outcome.failure, "") << file.filename();
        EXPECT_EQ(run.outcome.results, replay->expected) << file.filename();
        EXPECT_EQ(run.outcome.ExitCode(), 0) << file.filename();
    }
}

TEST(RoomReplays, WalkingIntoABladeLosesRoom1WhichReloadsAndCanThenBeWon) {
    app::Replay recorded;
    {
        Recording recording(1);
        ASSERT_TRUE(recording.started);
        // Straight north from the start runs into R6 at (0, -2).
        EXPECT_TRUE(recording.Hold({0.0f, 1.0f}, 1));
        EXPECT_TRUE(recording.WaitForReload());
        EXPECT_TRUE(recording.WalkRoute(Routes()[1].route, 2));
        recorded = recording.Finish();
    }
    EXPECT_EQ(recorded.levelIndex, 1);
    ASSERT_EQ(recorded.expected, (std::vector<std::string>{"lost Level 2", "won Level 2"}))
        << "a loss keeps the room and its number";
    const PlayedRun run = Play(recorded);
    EXPECT_EQ(run.outcome.failure, "");
    EXPECT_EQ(run.outcome.results, recorded.expected);
    EXPECT_EQ(run.rooms, 2) << "room 1, then its fresh copy after the loss (the run ends before room 2 shows)";
}

}  // namespace
