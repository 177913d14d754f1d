// The Foundry's rooms 16 to 21 can be won: each one's checked-in replay plays headless to its win.
// Rooms with a scripted route in the bible are recorded from it; the rooms whose saws bounce at
// random, the two merchants and the Evil Cube are recorded by a bot or a scripted visit against the
// seeded generator, and their tests check what matters (the purchase, the timer, the hearts, the
// open exit). SAWROOMS_WRITE_REPLAYS=<folder> writes the fresh recordings there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ReplayHarness.h"
#include "tests/app/RoomRecording.h"
#include "app/Replay.h"

namespace foundry_replays {  // named: the file may share a batch with other room tests

using replay_testing::RoomRoute;

// The abilities a run brings into a room: one Second Life bought at every merchant so far (rooms 9
// and 16 before room 17, 20 as well before room 21).
nlohmann::json Lives(int count) {
    return {{"CAAB", std::vector<std::string>(static_cast<std::size_t>(count), "reincarnation")}};
}

// The bible's scripted routes, waypoint by waypoint (waits are times since the first move).
const std::vector<RoomRoute>& Routes() {
    static const std::vector<RoomRoute> routes = {
        {"room-17.replay.json", 17, {{{6, -6}}, {{6, 6}}, {{-6, 6}}, {{-6, -3}, 7.95f}, {{-2, -3.4f}}, {{0, 6}},
                                     {{0, 7}}},
         Lives(2)},
        {"room-19.replay.json", 19, {{{6, -5}}, {{5.5f, -1.5f}, 3.5f}, {{3, 2}}, {{0, 4.5f}, 8.0f}, {{-3, 2}, 9.0f},
                                     {{-5.5f, -1.5f}}, {{-6, -5}}, {{-5.5f, -1}}, {{-1, 5}}, {{0, 6}}, {{0, 7}}},
         Lives(2)},
    };
    return routes;
}

class FoundryRouteTest : public ::testing::TestWithParam<RoomRoute> {};

TEST_P(FoundryRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    replay_testing::ExpectRouteWinsAndReplays(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FoundryReplays, FoundryRouteTest, ::testing::ValuesIn(Routes()),
                         [](const ::testing::TestParamInfo<RoomRoute>& info) {
                             return "Room" + std::to_string(info.param.levelIndex);
                         });

}  // namespace foundry_replays
