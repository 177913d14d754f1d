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
#include "Saw/BaseSaw.h"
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
#include "engine/ui/Label.h"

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

// "frame x z  nearest-saw sx sz": where the avatar is and the saw closest to it.
std::string TraceLine(engine::Engine& engine, uint64_t frame, const glm::vec3& avatar) {
    std::string line = std::to_string(frame) + " " + std::to_string(avatar.x) + " " + std::to_string(avatar.z);
    Room* room = CurrentRoom(engine);
    const Saw::BaseSaw* nearest = nullptr;
    float best = 1e9f;
    if (room)
        for (const Saw::BaseSaw* saw : room->Object().GetComponentsBelow<Saw::BaseSaw>()) {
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
        runner->SetInputScript([this](uint64_t frame, engine::Input& input) {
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
    std::string trace;
};

struct RoomRoute {
    const char* file;  // under content/rooms/
    int levelIndex;
    Route route;
};

// The rooms' scripted routes, waypoint by waypoint.
const std::vector<RoomRoute>& Routes() {
    static const std::vector<RoomRoute> routes = {
        {"room-00.replay.json", 0, {{{4, -1}}, {{4, 3.6f}}, {{-4.6f, 4.6f}}, {{-6, 5}}, {{-3, 5.5f}}, {{0, 6.2f}},
                                    {{0, 7}}}},
        {"room-01.replay.json", 1, {{{-1.6f, -3.2f}}, {{-1, -1}}, {{0, 0}}, {{1, 1}}, {{1.6f, 3}}, {{0, 5.5f}},
                                    {{0, 7}}}},
        {"room-02.replay.json", 2, {{{-4.5f, -3.6f}}, {{-5, -1}}, {{-6, 0}}, {{-5, -2.8f}}, {{-2, -4.7f}},
                                    {{2, -4.7f}}, {{5, -2.8f}}, {{6, 0}}, {{5, -2.8f}}, {{1.8f, -3.4f}},
                                    {{1.6f, -1}}, {{1, 2}}, {{0, 5}}, {{0, 6}}, {{0, 7}}}},
        {"room-03.replay.json", 3, {{{-3, -4.6f}, 0.9f}, {{-3, -1.5f}}, {{3, -1.5f}}, {{3, 1.4f}}, {{5, 1.4f}},
                                    {{4.5f, 4.6f}}, {{0, 6.2f}}, {{0, 7}}}},
        {"room-04.replay.json", 4, {{{-4.6f, -5}}, {{-5.4f, -5.6f}}, {{-6, -6}}, {{-4.6f, -4.6f}}, {{-4.6f, -1.3f}},
                                    {{-3, -1.1f}}, {{-3, 1.1f}}, {{-4.6f, 1.4f}}, {{-4.6f, 4.6f}}, {{5, 4.7f}},
                                    {{6, 4}}, {{4.5f, 5.2f}}, {{0.5f, 6.2f}}, {{0, 7}}}},
        {"room-05.replay.json", 5, {{{-5.4f, -5.6f}}, {{-6, -6}}, {{-1, -5}, 3.25f}, {{0, -0.3f}, 5.75f}, {{0, 5}},
                                    {{0, 7}}}},
        {"room-06.replay.json", 6, {{{0, -5}, 0.5f}, {{0, 0}, 6.0f}, {{0, 5.5f}}, {{-4, 5}}, {{-6, 5}},
                                    {{-2, 5.5f}}, {{0, 6}}, {{0, 7}}}},
        {"room-07.replay.json", 7, {{{-5, -5}}, {{-5, -2}}, {{-6, -2}}, {{-3.3f, -2.05f}}, {{-1.15f, -2.05f}, 3.52f},
                                    {{3.4f, -2.05f}}, {{5, 2}}, {{5.5f, 3.8f}}, {{6, 4}}, {{1, 6.3f}}, {{0, 7}}}},
    };
    return routes;
}

std::string WonLine(int levelIndex) { return "won Level " + std::to_string(levelIndex + 1); }

class RoomRouteTest : public ::testing::TestWithParam<RoomRoute> {};

TEST_P(RoomRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    const RoomRoute& room = GetParam();
    const char* out = std::getenv("SAWROOMS_WRITE_REPLAYS");
    app::Replay recorded;
    std::string trace;
    {
        Recording recording(room.levelIndex);
        ASSERT_TRUE(recording.started) << room.file;
        EXPECT_TRUE(recording.WalkRoute(room.route, 1)) << room.file << ": the route reaches no end";
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(room.levelIndex)})
        << room.file << "; the avatar went (t x z):\n" << trace;
    if (out) {
        std::string error;
        EXPECT_TRUE(app::SaveReplay(std::filesystem::path(out) / room.file, recorded, error)) << error;
    }
    const PlayedRun run = Play(recorded);
    EXPECT_EQ(run.outcome.failure, "") << room.file;
    EXPECT_EQ(run.outcome.results, recorded.expected) << room.file;
}

INSTANTIATE_TEST_SUITE_P(RoomReplays, RoomRouteTest, ::testing::ValuesIn(Routes()),
                         [](const ::testing::TestParamInfo<RoomRoute>& info) {
                             return "Room" + std::to_string(info.param.levelIndex);
                         });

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

// After the last room of the catalogue the game goes on with room 3 (the first three are played
// once), numbering on: the room after "Level 8" is room 3's layout under "Level 9".
TEST(RoomReplays, WinningTheLastRoomLeadsBackToRoom3UnderTheNextNumber) {
    std::string error;
    auto replay = app::LoadReplay(ContentFolder() / "rooms" / "room-07.replay.json", error);
    ASSERT_TRUE(replay) << error;
    app::ReplayFrame idle;
    idle.count = 180;  // the fade, the load and the reveal of the next room
    replay->frames.push_back(idle);

    struct Seen {
        int rooms = 0;
        bool nextIsRoom3 = false;
        std::string caption;
    } seen;
    class NextRoomWatch final : public engine::FrameSystem {
    public:
        NextRoomWatch(engine::Engine& engine, Seen& seen) : engine(engine), seen(seen) { engine.AddSystem(*this); }
        ~NextRoomWatch() override { engine.RemoveSystem(*this); }
        void Draw(engine::Engine&) override {
            Room* room = CurrentRoom(engine);
            if (room && room != shown.Get()) {
                shown = engine::Handle<Room>(room);
                // Room 3 is the one with the three rails.
                if (++seen.rooms == 2) seen.nextIsRoom3 = room->Object().GetTransform().Find("RailMiddle") != nullptr;
            }
            // The caption as the next room shows (it is set as the room is revealed).
            if (seen.rooms == 2) seen.caption = engine.scenes.FindObject("Text")->GetComponent<engine::Label>()->text;
        }

    private:
        engine::Engine& engine;
        Seen& seen;
        engine::Handle<Room> shown;
    };
    const app::ReplayOutcome outcome = replay_testing::PlayHeadless(
        *replay, [&](engine::Engine& engine) { return std::make_unique<NextRoomWatch>(engine, seen); });
    EXPECT_EQ(outcome.failure, "");
    ASSERT_EQ(seen.rooms, 2) << "room 7, then the next room";
    EXPECT_TRUE(seen.nextIsRoom3);
    EXPECT_EQ(seen.caption, "Level 9");
}

}  // namespace
