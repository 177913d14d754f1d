// The Mossy Ruins' first rooms (22 to 26) can be won: each room's scripted route, recorded from the
// save the rooms before leave (three Second Lives, and at the merchant the coins of the chests since
// the last one), wins it and replays to the same result; the checked-in replays take every chest
// and never spend a life. SAWROOMS_WRITE_REPLAYS=<folder> writes fresh recordings there. Room 26's
// replay shops: it takes both chests, buys a Second Life from the merchant and wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ReplayHarness.h"
#include "tests/app/RoomRecording.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/BaseSaw.h"
#include "app/Replay.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/KeyValueStore.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"

namespace {

using replay_testing::ContentFolder;
using replay_testing::Recording;
using replay_testing::RoomRoute;
using replay_testing::WonLine;

// Rooms 21 to 26 start with the three Second Lives bought at the merchants before (the purchase plan).
nlohmann::json ThreeSecondLives() {
    return {{"CAAB", {"reincarnation", "reincarnation", "reincarnation"}}};
}

// The bible's routes, waypoint by waypoint. Room 24's waits for arm angles are the times at which
// the arms reach them: the rotors turn from the room's creation, 1.3 s of reveal before the first
// move, so A1 stands at 147.75° and A2 at 295.83° when the route begins.
const std::vector<RoomRoute>& RuinsRoutes() {
    static const std::vector<RoomRoute> routes = {
        {"room-22.replay.json", 22,
         {{{0.5f, -4.5f}}, {{0, -2}}, {{-2.2f, -0.5f}}, {{-2.2f, 1.2f}}, {{-1, 2.6f}}, {{2, 2}}, {{5, 1.4f}},
          {{2, 2}}, {{0.5f, 4.5f}}, {{0, 7}}},
         ThreeSecondLives()},
        {"room-23.replay.json", 23,
         {{{-3, -5.3f}}, {{-6, -5}}, {{-6, -1}}, {{-2.2f, -0.1f}, 8.4f}, {{-0.2f, 0}}, {{0, 1.6f}}, {{1.8f, 2.1f}},
          {{5, 2}}, {{5, 4.5f}}, {{4, 5}}, {{0.5f, 6}}, {{0, 7}}},
         ThreeSecondLives()},
        // A1 between 165° and 195° from 8.38 s, between 90° and 120° from 14.72 s; A2 between 205°
        // and 175° from 16.22 s, between 262° and 235° from 22.28 s.
        {"room-24.replay.json", 24,
         {{{6, -5}}, {{0.8f, -3.6f}, 8.45f}, {{-3, 0}, 14.85f}, {{0.1f, 1}, 16.4f}, {{3.5f, 2.5f}, 22.45f},
          {{0.6f, 5}}, {{0, 6}}, {{0, 7}}},
         ThreeSecondLives()},
        {"room-25.replay.json", 25,
         {{{-3.5f, -5.8f}}, {{-6, -5}}, {{-3, -6}}, {{5.5f, -3.5f}, 3.2f}, {{5.5f, 3.5f}}, {{6, 4.4f}},
          {{5.4f, 3.9f}}, {{0.5f, 3.9f}}, {{0, 4}}, {{0, 7}}},
         ThreeSecondLives()},
    };
    return routes;
}

class RuinsRouteTest : public ::testing::TestWithParam<RoomRoute> {};

TEST_P(RuinsRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    replay_testing::ExpectRouteWinsAndReplays(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RuinsRoutes, RuinsRouteTest, ::testing::ValuesIn(RuinsRoutes()),
                         [](const ::testing::TestParamInfo<RoomRoute>& info) {
                             return "Room" + std::to_string(info.param.levelIndex);
                         });

// What a replay shows: the HUD's balance and effect icons, whether the shop opened, the last save,
// and how near the avatar came to a kill volume (edge to edge, across the floor).
struct RunSeen {
    std::string balance;
    int effectIcons = 0;
    bool shopOpened = false;
    nlohmann::json save;
    float closest = 1e9f;
};

// Routes keep at least this much between the avatar and any blade's kill volume; anything tighter
// is not a fair route on a phone.
constexpr float FairClearance = 0.3f;
constexpr float AvatarRadius = 0.35f;

class RunProbe final : public engine::FrameSystem {
public:
    RunProbe(engine::Engine& engine, RunSeen& seen)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), seen(seen) { engine.AddSystem(*this); }
    ~RunProbe() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        if (engine::SceneObject* amount = engine.scenes.FindObject("Amount"))
            seen.balance = amount->Find<engine::Label>()->Text();
        if (engine::SceneObject* effects = engine.scenes.FindObject("Effects"))
            seen.effectIcons = effects->GetTransform().ChildCount();
        if (engine::Group* window = replay_testing::ShopWindow(engine);
            window && window->Object().IsActivated() && window->alpha == 1.0f)
            seen.shopOpened = true;
        if (engine::KeyValueStore* store = engine.Storage())
            seen.save = nlohmann::json::parse(store->ReadString("p", "{}"), nullptr, false);
        MeasureClearance();
    }

private:
    void MeasureClearance() {
        Room* room = replay_testing::CurrentRoom(engine);
        engine::SceneObject* avatar = replay_testing::Avatar(engine);
        if (!room || !avatar) return;
        if (room != measured.Get()) {
            measured = engine::Handle<Room>(room);
            saws = room->Object().FindAllBelow<Saw::BaseSaw>();
        }
        const glm::vec3 a = avatar->GetTransform().Position();
        for (const Saw::BaseSaw* saw : saws) {
            const auto* volume = saw->Object().Find<engine::SphereCollider>();
            if (!volume || !saw->Object().IsLive()) continue;
            const glm::vec3 d = saw->GetTransform().Position() - a;
            const float reach = AvatarRadius + volume->radius * saw->GetTransform().WorldScale().x;
            seen.closest = std::min(seen.closest, glm::length(glm::vec2(d.x, d.z)) - reach);
        }
    }

    engine::Engine& engine;
    RunSeen& seen;
    engine::Handle<Room> measured;
    std::vector<Saw::BaseSaw*> saws;
};

RunSeen PlayWatched(const app::Replay& replay) {
    RunSeen seen;
    const app::ReplayOutcome outcome = replay_testing::PlayHeadless(
        replay, [&](engine::Engine& engine) { return std::make_unique<RunProbe>(engine, seen); });
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.results, std::vector<std::string>{WonLine(replay.levelIndex)});
    return seen;
}

app::Replay CheckedIn(const std::string& file) {
    std::string error;
    auto replay = app::LoadReplay(ContentFolder() / "rooms" / file, error);
    EXPECT_TRUE(replay) << error;
    return replay ? *replay : app::Replay{};
}

TEST(RuinsReplays, TheCheckedInRoutesStartWithThreeLivesTakeTheChestAndKeepEveryLife) {
    for (const RoomRoute& room : RuinsRoutes()) {
        SCOPED_TRACE(room.file);
        const app::Replay replay = CheckedIn(room.file);
        EXPECT_EQ(replay.levelIndex, room.levelIndex);
        ASSERT_TRUE(replay.save);
        EXPECT_EQ(*replay.save, ThreeSecondLives());
        const RunSeen seen = PlayWatched(replay);
        EXPECT_EQ(seen.save.value("c", -1), 20) << "the room's one chest, saved at the win";
        EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), ThreeSecondLives()["CAAB"]) << "no life spent";
        EXPECT_EQ(seen.save.value("cl", -1), room.levelIndex + 1);
        EXPECT_GE(seen.closest, FairClearance);
        std::printf("%s: closest approach %.2f m\n", room.file, seen.closest);
    }
}

// ---- room 26, the merchant ----

constexpr int Room26Index = 26;
// The coins that rooms 21 to 25 pay: room 21's chest at 15 and one 20-coin chest in each of 22 to 25.
constexpr int CoinsCarried = 15 + 4 * 20;
// Second Life is the Moss Market's second lot (Quick Feet, Second Life, Quicker Feet): one row of
// 190 and the 16 px spacing below the first row's BUY.
const glm::vec2 BuySecondRow = replay_testing::BuyFirstRow + glm::vec2(0.0f, 190.0f + 16.0f);

nlohmann::json Room26Save() {
    nlohmann::json save = ThreeSecondLives();
    save["c"] = CoinsCarried;
    return save;
}

void ExpectSecondLifeBought(const app::Replay& replay) {
    const RunSeen seen = PlayWatched(replay);
    EXPECT_TRUE(seen.shopOpened);
    EXPECT_EQ(seen.balance, "5") << "95 carried + 40 from the two chests - 130 for Second Life";
    EXPECT_EQ(seen.save.value("c", -1), 5) << seen.save.dump();
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()),
              nlohmann::json::array({"reincarnation", "reincarnation", "reincarnation", "reincarnation"}))
        << seen.save.dump();
    EXPECT_EQ(seen.effectIcons, 4) << "a Second Life icon in the HUD for each life";
    EXPECT_EQ(seen.save.value("cl", -1), Room26Index + 1) << "saved at the win";
    EXPECT_GE(seen.closest, FairClearance);
    std::printf("room-26: closest approach %.2f m\n", seen.closest);
}

TEST(RuinsReplays, Room26ScriptedRouteBuysASecondLifeFromTheMerchantAndWins) {
    const char* out = std::getenv("SAWROOMS_WRITE_REPLAYS");
    app::Replay recorded;
    std::string trace;
    {
        Recording recording(Room26Index, Room26Save());
        ASSERT_TRUE(recording.started);
        engine::Engine& engine = recording.GetEngine();
        auto shopOpen = [&] {
            engine::Group* window = replay_testing::ShopWindow(engine);
            return window && window->Object().IsActivated() && window->alpha == 1.0f;
        };
        // The arm stands at 51.33° at the first move: it is between 170° and 195° from 2.97 s; the
        // path saw is west of x = 1 and running west from 4.43 s.
        EXPECT_TRUE(recording.WalkTo({{{6, -6}}, {{5.6f, -4.6f}, 3.2f}, {{2.5f, -1.2f}}, {{5.5f, 0.2f}, 4.5f},
                                      {{4.5f, 3.5f}}, {{-4, 3.6f}}},
                                     shopOpen));
        ASSERT_TRUE(recording.WaitUntil(shopOpen, 300)) << "the merchant never opened his shop";
        recording.WaitUntil([] { return false; }, 30);
        recording.Tap(BuySecondRow);
        recording.WaitUntil([] { return false; }, 40);
        recording.Tap(replay_testing::CloseShop);
        auto shopClosed = [&] { return !replay_testing::ShopWindow(engine)->Object().IsActivated(); };
        ASSERT_TRUE(recording.WaitUntil(shopClosed, 120)) << "the shop never closed";
        recording.WaitUntil([] { return false; }, 30);
        EXPECT_TRUE(recording.WalkOn({{{-2, 5.5f}}, {{0, 6.2f}}, {{0, 7}}}, 1));
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(Room26Index)}) << "the avatar went:\n" << trace;
    if (out) {
        std::string error;
        EXPECT_TRUE(app::SaveReplay(std::filesystem::path(out) / "room-26.replay.json", recorded, error)) << error;
    }
    ExpectSecondLifeBought(recorded);
}

TEST(RuinsReplays, Room26CheckedInReplayBuysASecondLifeAndWins) {
    const app::Replay replay = CheckedIn("room-26.replay.json");
    ASSERT_TRUE(replay.save);
    EXPECT_EQ(*replay.save, Room26Save());
    ExpectSecondLifeBought(replay);
}

}  // namespace
