// The Mossy Ruins' first rooms (22 to 26) can be won: each room's scripted route, recorded from the
// save the rooms before leave (three Second Lives, and at the merchant the coins of the chests since
// the last one), wins it and replays to the same result; the checked-in replays take every chest
// and never spend a life. SAWROOMS_WRITE_REPLAYS=<folder> writes fresh recordings there. Room 26's
// replay shops: it takes both chests, buys a Second Life from the merchant and wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Replay.h"
#include "tests/app/ReplayChecks.h"
#include "tests/app/RoomRecording.h"

namespace ruins_routes {  // named: the file shares a batch with other replay tests
namespace {

using replay_testing::Recording;
using replay_testing::RoomCheck;
using replay_testing::RoomRoute;
using replay_testing::RunSeen;

// Rooms 21 to 26 start with the three Second Lives bought at the merchants before (the purchase plan).
//
// The bible's routes, waypoint by waypoint. Room 24's waits for arm angles are the times at which
// the arms reach them: the rotors turn from the room's creation, 1.3 s of reveal before the first
// move, so A1 stands at 147.75° and A2 at 295.83° when the route begins.
const std::vector<RoomRoute>& RuinsRoutes() {
    static const std::vector<RoomRoute> routes = {
        {"room-22.replay.json", 22,
         {{{0.5f, -4.5f}}, {{0, -2}}, {{-2.2f, -0.5f}}, {{-2.2f, 1.2f}}, {{-1, 2.6f}}, {{2, 2}}, {{5, 1.4f}},
          {{2, 2}}, {{0.5f, 4.5f}}, {{0, 7}}},
         replay_testing::SaveWith(3)},
        {"room-23.replay.json", 23,
         {{{-3, -5.3f}}, {{-6, -5}}, {{-6, -1}}, {{-2.2f, -0.1f}, 8.4f}, {{-0.2f, 0}}, {{0, 1.6f}}, {{1.8f, 2.1f}},
          {{5, 2}}, {{5, 4.5f}}, {{4, 5}}, {{0.5f, 6}}, {{0, 7}}},
         replay_testing::SaveWith(3)},
        // A1 between 165° and 195° from 8.38 s, between 90° and 120° from 14.72 s; A2 between 205°
        // and 175° from 16.22 s, between 262° and 235° from 22.28 s.
        {"room-24.replay.json", 24,
         {{{6, -5}}, {{0.8f, -3.6f}, 8.45f}, {{-3, 0}, 14.85f}, {{0.1f, 1}, 16.4f}, {{3.5f, 2.5f}, 22.45f},
          {{0.6f, 5}}, {{0, 6}}, {{0, 7}}},
         replay_testing::SaveWith(3)},
        {"room-25.replay.json", 25,
         {{{-3.5f, -5.8f}}, {{-6, -5}}, {{-3, -6}}, {{5.5f, -3.5f}, 3.2f}, {{5.5f, 3.5f}}, {{6, 4.4f}},
          {{5.4f, 3.9f}}, {{0.5f, 3.9f}}, {{0, 4}}, {{0, 7}}},
         replay_testing::SaveWith(3)},
    };
    return routes;
}

using RuinsRouteTest = replay_testing::RouteTest;

TEST_P(RuinsRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    replay_testing::ExpectRouteWinsAndReplays(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RuinsRoutes, RuinsRouteTest, ::testing::ValuesIn(RuinsRoutes()),
                         replay_testing::RoomNamed<RoomRoute>);

TEST(RuinsReplays, TheCheckedInRoutesStartWithThreeLivesTakeTheChestAndKeepEveryLife) {
    for (const RoomRoute& room : RuinsRoutes()) {
        // The room's one chest, saved at the win.
        replay_testing::ExpectCheckedInWins(
            {room.file, room.levelIndex, replay_testing::SaveWith(3), 20, {}, replay_testing::FairClearance});
    }
}

// ---- room 26, the merchant ----

constexpr int Room26Index = 26;
// The coins that rooms 21 to 25 pay: room 21's chest at 15 and one 20-coin chest in each of 22 to 25.
constexpr int CoinsCarried = 15 + 4 * 20;
// Second Life is the Moss Market's second lot (Quick Feet, Second Life, Quicker Feet).
// 95 carried + 40 from the two chests - 130 for Second Life.
const RoomCheck Room26{"room-26.replay.json", Room26Index, replay_testing::SaveWith(3, CoinsCarried), 40 - 130,
                       {"reincarnation"}, replay_testing::FairClearance};

void ExpectSecondLifeBought(const app::Replay& replay) {
    const RunSeen seen = replay_testing::ExpectWinKeepingEverything(replay, Room26);
    EXPECT_TRUE(seen.shopOpened);
    EXPECT_EQ(seen.balance, "5") << "95 carried + 40 from the two chests - 130 for Second Life";
    EXPECT_EQ(seen.save.value("c", -1), 5) << seen.save.dump();
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), replay_testing::Lives(4)) << seen.save.dump();
    EXPECT_EQ(seen.effectIcons, 4) << "a Second Life icon in the HUD for each life";
}

TEST(RuinsReplays, Room26ScriptedRouteBuysASecondLifeFromTheMerchantAndWins) {
    const auto recorded =
        replay_testing::RecordWin(Room26Index, Room26.startSave, Room26.file, [](Recording& recording) {
            // The arm stands at 51.33° at the first move: it is between 170° and 195° from 2.97 s; the
            // path saw is west of x = 1 and running west from 4.43 s.
            replay_testing::ShopOnTheWay(recording,
                                         {{{6, -6}}, {{5.6f, -4.6f}, 3.2f}, {{2.5f, -1.2f}}, {{5.5f, 0.2f}, 4.5f},
                                          {{4.5f, 3.5f}}, {{-4, 3.6f}}},
                                         replay_testing::BuySecondRow, {{{-2, 5.5f}}, {{0, 6.2f}}, {{0, 7}}});
        });
    ASSERT_TRUE(recorded);
    ExpectSecondLifeBought(*recorded);
}

TEST(RuinsReplays, Room26CheckedInReplayBuysASecondLifeAndWins) {
    const auto replay = replay_testing::CheckedIn(Room26.file);
    ASSERT_TRUE(replay);
    ExpectSecondLifeBought(*replay);
}

}  // namespace
}  // namespace ruins_routes
