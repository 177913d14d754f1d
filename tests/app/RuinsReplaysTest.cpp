// The second half of the Mossy Ruins, rooms 27 to 32, can each be won by its checked-in replay.
// Rooms with a scripted route record it and replay it; every replay starts from the save the
// purchase plan gives it (four Second Lives in rooms 27 to 31, five in room 32), takes every chest
// of its room and loses no life on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ReplayHarness.h"
#include "tests/app/RoomRecording.h"
#include "app/Replay.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/KeyValueStore.h"

namespace ruins_replays {
namespace {

using replay_testing::ContentFolder;
using replay_testing::RoomRoute;
using replay_testing::WonLine;

// The player document a room's replay starts from: `lives` Second Lives and the coins carried.
nlohmann::json StartSave(int lives, int coins = -1) {
    nlohmann::json save = {{"CAAB", std::vector<std::string>(static_cast<std::size_t>(lives), "reincarnation")}};
    if (coins >= 0) save["c"] = coins;
    return save;
}
constexpr int LivesBeforeTheBoss = 4;  // rooms 27 to 31: bought at rooms 9, 16, 20 and 26
constexpr int ChestCoins = 20;         // the Ruins' chest

// The rooms' scripted routes, waypoint by waypoint (a wait holds the stick still after arriving).
const std::vector<RoomRoute>& Routes() {
    static const std::vector<RoomRoute> routes = {
        {"room-29.replay.json", 29,
         {{{-3, -5.2f}}, {{-6, -5}}, {{-5.5f, -1.5f}, 6.1f}, {{-3.5f, 2.5f}, 7.68f}, {{-0.5f, 3.8f}}, {{5.5f, 4.2f}},
          {{6, 6}}, {{6, 1.5f}, 12.22f}, {{3.5f, -1.5f}, 13.13f}, {{6, -2}, 14.3f}, {{6, -6}}, {{2, -5.8f}}, {{0, -2}},
          {{0, 4}}, {{0, 6}}, {{0, 7}}},
         StartSave(LivesBeforeTheBoss)},
    };
    return routes;
}

class RuinsRouteTest : public ::testing::TestWithParam<RoomRoute> {};

TEST_P(RuinsRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    replay_testing::ExpectRouteWinsAndReplays(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RuinsReplays, RuinsRouteTest, ::testing::ValuesIn(Routes()),
                         [](const ::testing::TestParamInfo<RoomRoute>& info) {
                             return "Room" + std::to_string(info.param.levelIndex);
                         });

// The player document as the run left it.
class SaveProbe final : public engine::FrameSystem {
public:
    SaveProbe(engine::Engine& engine, nlohmann::json& save)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), save(save) { engine.AddSystem(*this); }
    ~SaveProbe() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        if (engine::KeyValueStore* store = engine.Storage())
            save = nlohmann::json::parse(store->ReadString("p", "{}"), nullptr, false);
    }

private:
    engine::Engine& engine;
    nlohmann::json& save;
};

struct CheckedIn {
    const char* file;
    int levelIndex;
    int lives;        // Second Lives it starts with
    int coins;        // carried in
    int chests;       // of its room, all taken
    int bought;       // Second Lives bought from the merchant
    int spent;        // on them
};

class RuinsCheckedInTest : public ::testing::TestWithParam<CheckedIn> {};

// Started from the plan's save, the replay wins, takes every chest and keeps every life (a death
// would cost one Second Life): the save it leaves has the coins and the abilities the chain needs.
TEST_P(RuinsCheckedInTest, WinsFromThePlansSaveTakingEveryChestAndLosingNoLife) {
    const CheckedIn& room = GetParam();
    std::string error;
    const auto replay = app::LoadReplay(ContentFolder() / "rooms" / room.file, error);
    ASSERT_TRUE(replay) << error;
    ASSERT_TRUE(replay->save) << room.file << " carries no start save";
    EXPECT_EQ(*replay->save, StartSave(room.lives, room.coins)) << room.file;
    nlohmann::json save;
    const app::ReplayOutcome outcome = replay_testing::PlayHeadless(
        *replay, [&](engine::Engine& engine) { return std::make_unique<SaveProbe>(engine, save); });
    EXPECT_EQ(outcome.failure, "") << room.file;
    EXPECT_EQ(outcome.results, std::vector<std::string>{WonLine(room.levelIndex)}) << room.file;
    EXPECT_EQ(save.value("c", -1), std::max(room.coins, 0) + room.chests * ChestCoins - room.spent)
        << room.file << ": " << save.dump();
    EXPECT_EQ(save.value("CAAB", nlohmann::json()), StartSave(room.lives + room.bought)["CAAB"])
        << room.file << ": " << save.dump();
}

INSTANTIATE_TEST_SUITE_P(RuinsReplays, RuinsCheckedInTest,
                         ::testing::Values(CheckedIn{"room-29.replay.json", 29, LivesBeforeTheBoss, -1, 5, 0, 0}),
                         [](const ::testing::TestParamInfo<CheckedIn>& info) {
                             return "Room" + std::to_string(info.param.levelIndex);
                         });

}  // namespace
}  // namespace ruins_replays
