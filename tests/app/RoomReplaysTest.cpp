// Every shipped room can be won: each content/rooms/*.replay.json replays headless to the win it
// expects. The replays are recorded from each room's scripted route (straight legs at full stick
// after the reveal); SAWROOMS_WRITE_REPLAYS=<folder> writes the fresh recordings there (how the
// checked-in files are made). A walk straight into a blade of room 1 loses the room, which is
// reloaded from a fresh copy and then won.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/ReplayHarness.h"
#include "tests/app/RoomRecording.h"
#include "Scripts/RoomsCore/Room.h"
#include "Frameworks/Leveling/Levels.h"
#include "app/AllTypes.h"
#include "app/Replay.h"
#include "app/ReplayRunner.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/ui/Label.h"

namespace {

using replay_testing::ContentFolder;
using replay_testing::CurrentRoom;
using replay_testing::Recording;
using replay_testing::RoomWatch;
using replay_testing::Route;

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

TEST(RoomReplays, EveryRoomHasExactlyOneCheckedInReplayAndEachWinsItsRoom) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "rooms")) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 12 && name.ends_with(".replay.json")) files.push_back(entry.path());
    }
    // Exactly one replay per room of the catalogue: levels 0 ... N-1, each once.
    engine::Content content(ContentFolder());
    app::RegisterAllTypes(content.types);
    const auto levels = content.assets.Load<Quarnel::Leveling::Levels>("levels/levels.json");
    ASSERT_TRUE(levels.Get());
    std::vector<int> replaysOfLevel(static_cast<std::size_t>(levels.Get()->TotalCount()), 0);
    ASSERT_EQ(files.size(), replaysOfLevel.size()) << "one replay per room";
    for (const std::filesystem::path& file : files) {
        std::string error;
        const auto replay = app::LoadReplay(file, error);
        ASSERT_TRUE(replay) << error;
        ASSERT_LT(replay->levelIndex, static_cast<int>(replaysOfLevel.size())) << file.filename() << " plays no room";
        EXPECT_EQ(++replaysOfLevel[static_cast<std::size_t>(replay->levelIndex)], 1)
            << file.filename() << ": a second replay of level " << replay->levelIndex;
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
            if (seen.rooms == 2) seen.caption = engine.scenes.FindObject("Text")->Find<engine::Label>()->text;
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
