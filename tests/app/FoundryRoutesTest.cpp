// The Foundry's first rooms (11 to 15) can be won by their checked-in replays, each taking every
// chest of its room and never dying. Rooms 12 to 15 are recorded from their scripted routes;
// room 11's saws bounce at random angles, so a bot steers through it against the seeded
// generator. Every replay starts with the Second Life that the merchant of room 9 sells.
// SAWROOMS_WRITE_REPLAYS=<folder> writes the fresh recordings there.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "app/Replay.h"
#include "tests/app/BotSteering.h"
#include "tests/app/ReplayChecks.h"
#include "tests/app/RoomRecording.h"

namespace foundry_routes {  // named: the file shares a batch with other replay tests
namespace {

using replay_testing::Recording;
using replay_testing::RoomCheck;
using replay_testing::RoomRoute;

constexpr int ChestCoins = 15;  // the Foundry's chest

// What every room from 10 to 16 starts with: the one Second Life bought in room 9.
nlohmann::json StartSave() { return replay_testing::SaveWith(1); }

struct FoundryRoom {
    RoomRoute room;
    int chests;
};

void PrintTo(const FoundryRoom& room, std::ostream* os) { *os << room.room.file; }

const std::vector<FoundryRoom>& Rooms() {
    static const std::vector<FoundryRoom> rooms = {
        {{"room-12.replay.json", 12,
          {{{2, -4.6f}, 1.2f}, {{3, -1.5f}, 2.4f}, {{3.5f, 1.5f}}, {{6, 3}}, {{2, 3}}, {{-6, 3}}, {{-2, 3}},
           {{0, 5.5f}}, {{0, 6}}, {{0, 7}}},
          StartSave()},
         1},
        // The east saw breaks the niche wall without turning back (the broken wall stops blocking
        // before the saw's feeler reaches it) and runs on to the niche's end, so its round comes
        // a second later than the design's: the chest is fetched one round sooner, and the walk
        // west then waits for the west saw.
        {{"room-13.replay.json", 13,
          {{{5.4f, -2.9f}, 2.3f}, {{3, -2.9f}}, {{3, -5.4f}}, {{3, -2.9f}}, {{1.5f, -2.5f}}, {{-2.3f, 0}, 7.7f},
           {{-4, 2.6f}}, {{-4, 4.8f}}, {{-1, 5.6f}}, {{0, 7}}},
          StartSave()},
         1},
        {{"room-14.replay.json", 14,
          {{{-3, -5.8f}}, {{-6, -6}}, {{-5.5f, -3}, 5.3f}, {{0, -3}}, {{0, -2}, 6.6f}, {{1.5f, 0.6f}}, {{5, 0.4f}},
           {{4, 3.6f}}, {{-3, 5}}, {{-5, 5}}, {{-6, 6}}, {{-5, 5}}, {{-3, 5.2f}}, {{0, 6}}, {{0, 7}}},
          StartSave()},
         1},
        {{"room-15.replay.json", 15,
          {{{-3.8f, -2}}, {{-6, 1}}, {{-3.8f, -1}}, {{-3.8f, -2.2f}}, {{3.8f, -2.2f}}, {{6, 1}}, {{3.8f, -1.5f}},
           {{3, -2.5f}}, {{3, -5}}, {{5.6f, -5}}, {{3, -5}}, {{0, -1.5f}, 9.5f}, {{0, 3}, 11.2f}, {{0, 6}}, {{0, 7}}},
          StartSave()},
         2},
    };
    return rooms;
}

class FoundryRouteTest : public ::testing::TestWithParam<FoundryRoom> {};

TEST_P(FoundryRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    replay_testing::ExpectRouteWinsAndReplays(GetParam().room);
}

TEST_P(FoundryRouteTest, CheckedInReplayTakesEveryChestAndNeverDies) {
    const FoundryRoom& room = GetParam();
    replay_testing::ExpectCheckedInWins(
        {room.room.file, room.room.levelIndex, StartSave(), room.chests * ChestCoins});
}

INSTANTIATE_TEST_SUITE_P(FoundryRoutes, FoundryRouteTest, ::testing::ValuesIn(Rooms()),
                         [](const ::testing::TestParamInfo<FoundryRoom>& info) {
                             return "Room" + std::to_string(info.param.room.levelIndex);
                         });

// ---- room 11, two saws bouncing at random angles ----

constexpr int Room11Index = 11;
constexpr int Room11Chests = 2;

// Room 11's steering: to the south-west chest, round the posts to the north-east chest, then
// into the exit, pushed away from each saw.
replay_testing::PingPongDodging LooseBladesSteering(engine::Engine& engine) {
    constexpr float Reached = 0.3f;        // well inside a chest's trigger box
    constexpr float Reach = 0.85f + 1.2f;  // the kill distance and a margin
    // The chests at (-6, -5) and (6, 6), with the posts at (±3, ±3) kept clear on the way; the
    // last point lies in the exit niche.
    static constexpr glm::vec2 Waypoints[] = {{-6, -5}, {-1.5f, 0}, {1.5f, 4.8f}, {6, 6}, {1, 6.2f}, {0, 8}};
    return replay_testing::PingPongDodging(
        engine,
        [next = std::size_t{0}](Room&, glm::vec2 p) mutable {
            if (next + 1 < std::size(Waypoints) && glm::length(Waypoints[next] - p) < Reached) ++next;
            return Waypoints[next];
        },
        [](const Saw::PingPongSaw&) { return Reach; });
}

const RoomCheck Room11{"room-11.replay.json", Room11Index, StartSave(), Room11Chests * ChestCoins};

TEST(FoundryRoutes, Room11BotTakesBothChestsBetweenTheBouncingSawsAndWins) {
    const auto recorded =
        replay_testing::RecordWin(Room11Index, StartSave(), Room11.file, [](Recording& recording) {
            auto steering = LooseBladesSteering(recording.GetEngine());
            EXPECT_TRUE(recording.Steer([&](glm::vec2 p) { return steering.Stick(p); }, 1, 60 * 60));
        });
    ASSERT_TRUE(recorded);
    replay_testing::ExpectWinKeepingEverything(*recorded, Room11);
}

TEST(FoundryRoutes, Room11CheckedInReplayTakesBothChestsAndWins) { replay_testing::ExpectCheckedInWins(Room11); }

}  // namespace
}  // namespace foundry_routes
