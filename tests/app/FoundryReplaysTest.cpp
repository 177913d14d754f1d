// The Foundry's rooms 16 to 21 can be won: each one's checked-in replay plays headless to its win.
// Rooms with a scripted route in the bible are recorded from it; the rooms whose saws bounce at
// random, the two merchants and the Evil Cube are recorded by a bot or a scripted visit against the
// seeded generator, and their tests check what matters (the purchase, the timer, the hearts, the
// open exit). SAWROOMS_WRITE_REPLAYS=<folder> writes the fresh recordings there.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/BaseSaw.h"
#include "Scripts/Saw/EvilCubeBoss.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "app/Replay.h"
#include "engine/core/Engine.h"
#include "tests/app/BotSteering.h"
#include "tests/app/ReplayChecks.h"
#include "tests/app/RoomLookups.h"
#include "tests/app/RoomRecording.h"

namespace foundry_replays {  // named: the file may share a batch with other room tests

using replay_testing::KillRadius;
using replay_testing::Lives;
using replay_testing::Recording;
using replay_testing::RoomCheck;
using replay_testing::RoomRoute;
using replay_testing::RunSeen;
using replay_testing::SaveWith;

// A room's start save holds one Second Life bought at every merchant so far (rooms 9 and 16 before
// room 17, 20 as well before room 21).
//
// The bible's scripted routes, waypoint by waypoint (waits are times since the first move). Room 19
// takes the east ring's key from (3.1, 2.5), the eye's north side, rather than its centre: our rings
// and lunges differ from the bible's by a frame here and there, and from the centre the way out
// passed a blade at 0.15 m; from there the route keeps 0.29 m (the bible's own figure is 0.26 m).
const std::vector<RoomRoute>& Routes() {
    static const std::vector<RoomRoute> routes = {
        {"room-17.replay.json",
         17,
         {{{6, -6}}, {{6, 6}}, {{-6, 6}}, {{-6, -3}, 7.95f}, {{-2, -3.4f}}, {{0, 6}}, {{0, 7}}},
         SaveWith(2)},
        {"room-19.replay.json",
         19,
         {{{6, -5}},
          {{5.5f, -1.5f}, 3.5f},
          {{3.1f, 2.5f}},
          {{0, 4.5f}, 8.0f},
          {{-3, 2}, 9.0f},
          {{-5.5f, -1.5f}},
          {{-6, -5}},
          {{-5.5f, -1}},
          {{-1, 5}},
          {{0, 6}},
          {{0, 7}}},
         SaveWith(2)},
    };
    return routes;
}

using FoundryRouteTest = replay_testing::RouteTest;

TEST_P(FoundryRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    replay_testing::ExpectRouteWinsAndReplays(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FoundryReplays, FoundryRouteTest, ::testing::ValuesIn(Routes()),
                         replay_testing::RoomNamed<RoomRoute>);

// ---- bots against the seeded generator ----

// Steers for a goal and away from every blade in the room, judged where each blade will be a moment
// ahead from how far it moved since the last frame (bouncing, ringing or lunging alike). With no goal
// it stands still unless a blade comes near.
class DodgingSteering {
public:
    using Goal = std::function<std::optional<glm::vec2>(glm::vec2 avatar)>;
    DodgingSteering(engine::Engine& engine, Goal goal, float margin = 0.9f)
        : engine(engine), goal(std::move(goal)), margin(margin) {}

    // Blades this one ignores (the Evil Cube's body locks its ring rather than kills).
    std::function<bool(const Saw::BaseSaw&)> ignore = [](const Saw::BaseSaw&) { return false; };

    glm::vec2 Stick(glm::vec2 p) {
        Room* room = replay_testing::CurrentRoom(engine);
        if (!room) return {0.0f, 0.0f};
        glm::vec2 want(0.0f);
        if (const std::optional<glm::vec2> to = goal(p)) {
            const glm::vec2 d = *to - p;
            if (glm::length(d) > 0.05f) want = glm::normalize(d);
        }
        glm::vec2 push(0.0f);
        std::unordered_map<const Saw::BaseSaw*, glm::vec2> now;
        for (const Saw::BaseSaw* saw : room->Object().FindAllBelow<Saw::BaseSaw>()) {
            if (saw->Object().IsDestroying() || !saw->Object().IsActivated() || ignore(*saw)) continue;
            const glm::vec3 at3 = saw->GetTransform().Position();
            const glm::vec2 at(at3.x, at3.z);
            now[saw] = at;
            const auto before = last.find(saw);
            const glm::vec2 velocity =
                before == last.end() ? glm::vec2(0.0f) : (at - before->second) / FrameTime;
            const float reach = replay_testing::AvatarRadius + KillRadius(*saw) + margin;
            replay_testing::PushAwayAhead(push, p, at, velocity, reach);
        }
        last = std::move(now);
        const glm::vec2 s = want + push;
        return glm::length(s) > 0.05f ? glm::normalize(s) : glm::vec2(0.0f);
    }

private:
    static constexpr float FrameTime = 1.0f / 60.0f;

    engine::Engine& engine;
    Goal goal;
    float margin;
    std::unordered_map<const Saw::BaseSaw*, glm::vec2> last;
};

// Waypoints in turn, each reached within 0.3 m; a waypoint may wait for a moment of its own.
class Waypoints {
public:
    struct Stop {
        glm::vec2 at;
        std::function<bool()> goWhen = [] { return true; };  // checked before heading for it
    };
    explicit Waypoints(std::vector<Stop> stops) : stops(std::move(stops)) {}
    std::optional<glm::vec2> operator()(glm::vec2 p) {
        while (next < stops.size() && released == next && glm::length(stops[next].at - p) < 0.3f) ++next;
        if (next >= stops.size())
            return stops.empty() ? std::nullopt : std::optional<glm::vec2>(stops.back().at);
        if (released != next) {
            if (!stops[next].goWhen()) return next > 0 ? stops[next - 1].at : p;  // hold where it stands
            released = next;
        }
        return stops[next].at;
    }
    bool Done() const { return next >= stops.size(); }

private:
    std::vector<Stop> stops;
    std::size_t next = 0;
    std::size_t released = static_cast<std::size_t>(-1);  // the stop it may head for
};

// ---- what the routed rooms' checked-in replays bring home ----

struct RoutedRoom {
    RoomCheck room;            // every chest of the room, no Second Life spent
    const char* balance;       // every chest of the room
    const char* missionLabel;  // as the mission completes
};

void PrintTo(const RoutedRoom& c, std::ostream* out) { *out << c.room.file; }

class FoundryRoutedRoom : public ::testing::TestWithParam<RoutedRoom> {};

TEST_P(FoundryRoutedRoom, CheckedInReplayTakesEveryChestCompletesTheMissionAndSpendsNoLife) {
    const RoutedRoom& c = GetParam();
    const RunSeen seen = replay_testing::ExpectCheckedInWins(c.room);
    EXPECT_EQ(seen.balance, c.balance);
    EXPECT_EQ(seen.missionLabel, c.missionLabel);
    EXPECT_TRUE(seen.exitOpen);
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), Lives(2)) << "no Second Life spent";
}

// The clearance is the route's closest approach to a blade, edge to edge, at least.
INSTANTIATE_TEST_SUITE_P(
    FoundryReplays, FoundryRoutedRoom,
    ::testing::Values(RoutedRoom{{"room-17.replay.json", 17, SaveWith(2), 45, {}, 0.3f}, "45",
                                 "collect<color=white>\n0</color>\n<size=28> chests"},
                      RoutedRoom{{"room-19.replay.json", 19, SaveWith(2), 30, {}, 0.28f}, "30",
                                 "collect<color=white>\n0</color>\n<size=28> keys"}),
    [](const ::testing::TestParamInfo<RoutedRoom>& info) {
        return "Room" + std::to_string(info.param.room.levelIndex);
    });

// ---- the merchants: rooms 16 and 20 each sell one Second Life ----

struct MerchantRoom {
    int levelIndex;
    const char* file;
    int coins;        // carried in: every chest since the last merchant room, nothing left over
    int chests;       // the room's own, taken on the way
    int lifePrice;    // the Second Life lot, the shop's first row
    int livesBefore;  // the Second Lives bought at the merchants before

    // The save the chain brings; what the visit takes home.
    RoomCheck Check() const {
        return {file, levelIndex, SaveWith(livesBefore, coins), chests - lifePrice, {"reincarnation"},
                replay_testing::FairClearance};
    }
};

const MerchantRoom Room16{16, "room-16.replay.json", 10 + 7 * 15, 2 * 15, 105, 1};
const MerchantRoom Room20{20, "room-20.replay.json", 3 * 15 + 2 * 15 + 2 * 15, 2 * 15, 100, 2};

void ExpectSecondLifeBought(const app::Replay& replay, const MerchantRoom& room) {
    const RunSeen seen = replay_testing::ExpectWinKeepingEverything(replay, room.Check());
    EXPECT_TRUE(seen.shopOpened);
    const int left = room.coins + room.chests - room.lifePrice;
    EXPECT_EQ(seen.balance, std::to_string(left)) << "carried + the room's chests - one Second Life";
    EXPECT_EQ(seen.effectIcons, room.livesBefore + 1) << "a Second Life icon for each one owned";
    EXPECT_EQ(seen.save.value("c", -1), left) << seen.save.dump();
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), Lives(room.livesBefore + 1)) << seen.save.dump();
}

// Room 20 follows the bible's route, split around the shop.
TEST(FoundryReplays, Room20ScriptedRouteBuysASecondLifeFromTheMerchantAndWins) {
    const auto recorded = replay_testing::RecordWin(
        Room20.levelIndex, SaveWith(Room20.livesBefore, Room20.coins), Room20.file, [](Recording& recording) {
            // The south-east chest, across the shuttle's lane behind it, the ring's eye, past R2 to the stall.
            replay_testing::ShopOnTheWay(recording,
                                         {{{6, -6}},
                                          {{5, -5}, 2.38f},
                                          {{0.5f, -1.5f}},
                                          {{-3, 0}, 4.37f},
                                          {{0, 1.5f}},
                                          {{3.5f, 3.5f}},
                                          {{5, 3.7f}}},
                                         replay_testing::BuyFirstRow, {{{2, 5.5f}}, {{0, 6.2f}}, {{0, 7}}});
        });
    ASSERT_TRUE(recorded);
    ExpectSecondLifeBought(*recorded, Room20);
}

TEST(FoundryReplays, Room20CheckedInReplayBuysASecondLifeAndWins) {
    const auto replay = replay_testing::CheckedIn(Room20.file);
    ASSERT_TRUE(replay);
    ExpectSecondLifeBought(*replay, Room20);
}

// The room's saw of that name.
template <class T>
const T* SawNamed(engine::Engine& engine, const char* name) {
    Room* room = replay_testing::CurrentRoom(engine);
    engine::Transform* found = room ? room->Object().GetTransform().Find(name) : nullptr;
    return found ? found->Object().template Find<T>() : nullptr;
}

// Room 16: the south-east chest; at the pen's south gap, wait for the saw to head off into the east
// half; the pen's chest, across the pen to the north gap dodging the saw, and on to the stall.
TEST(FoundryReplays, Room16BotCrossesThePenBuysASecondLifeFromTheMerchantAndWins) {
    const auto recorded = replay_testing::RecordWin(
        Room16.levelIndex, SaveWith(Room16.livesBefore, Room16.coins), Room16.file, [](Recording& recording) {
            engine::Engine& engine = recording.GetEngine();
            EXPECT_TRUE(recording.WalkTo({{{6, -5}}, {{-4, -4.3f}}}, [] { return false; }));
            auto sawGoesEast = [&] {
                const Saw::PingPongSaw* saw = SawNamed<Saw::PingPongSaw>(engine, "Z");
                return saw && saw->GetTransform().Position().x > 1.0f && saw->currentDirection.x > 0.0f;
            };
            DodgingSteering bot(engine, Waypoints({{{-4, -3}, sawGoesEast},
                                                   {{-4, -2}},
                                                   {{-5.6f, -2}},
                                                   {{3, 1}},
                                                   {{3, 2.6f}},
                                                   {{3, 3.3f}},
                                                   {{-3, 3.7f}}}));
            EXPECT_TRUE(recording.SteerUntil([&](glm::vec2 p) { return bot.Stick(p); },
                                             [&] { return replay_testing::ShopIsOpen(engine); }, 60 * 40))
                << "never reached the merchant; the avatar went:\n"
                << recording.Trace();
            ASSERT_TRUE(replay_testing::BuyAtTheStall(recording, replay_testing::BuyFirstRow));
            EXPECT_TRUE(recording.WalkOn({{{-1.5f, 3.8f}}, {{-1.2f, 5.6f}}, {{0, 6.2f}}, {{0, 7}}}, 1));
        });
    ASSERT_TRUE(recorded);
    ExpectSecondLifeBought(*recorded, Room16);
}

TEST(FoundryReplays, Room16CheckedInReplayBuysASecondLifeAndWins) {
    const auto replay = replay_testing::CheckedIn(Room16.file);
    ASSERT_TRUE(replay);
    ExpectSecondLifeBought(*replay, Room16);
}

// ---- room 18, the timer ----

// Both chests paid, and the two Second Lives it came with are still there.
const RoomCheck Room18{"room-18.replay.json", 18, SaveWith(2), 2 * 15, {}, replay_testing::FairClearance};

// The timer ran out with the avatar alive: the label counted down to zero, the door opened, both
// chests paid, and the two Second Lives it came with are still there.
void ExpectTimerOutlasted(const app::Replay& replay) {
    const RunSeen seen = replay_testing::ExpectWinKeepingEverything(replay, Room18);
    EXPECT_EQ(seen.missionLabel, "stay alive<color=white>\n0.0\n</color><size=28>sec");
    EXPECT_TRUE(seen.exitOpen);
    EXPECT_EQ(seen.balance, "30") << "both chests";
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), Lives(2)) << "no Second Life spent";
}

// Room 18: the south-east chest, up the east band to the north-west chest, then dodging in the
// north-west until the door opens, and out.
TEST(FoundryReplays, Room18BotSurvivesTheTimerTakesBothChestsAndWins) {
    const auto recorded =
        replay_testing::RecordWin(Room18.levelIndex, Room18.startSave, Room18.file, [](Recording& recording) {
            engine::Engine& engine = recording.GetEngine();
            Waypoints chests({{{6, -6}}, {{5.6f, 5.2f}}, {{-5.6f, 5.6f}}, {{-5, 4.8f}}});
            Waypoints out({{{-1.2f, 5.8f}}, {{0, 6.4f}}, {{0, 8}}});
            DodgingSteering bot(
                engine, [&](glm::vec2 p) { return replay_testing::ExitOpen(engine) ? out(p) : chests(p); }, 1.3f);
            EXPECT_TRUE(recording.Steer([&](glm::vec2 p) { return bot.Stick(p); }, 1, 60 * 30));
        });
    ASSERT_TRUE(recorded);
    ExpectTimerOutlasted(*recorded);
}

TEST(FoundryReplays, Room18CheckedInReplayOutlastsTheTimerWithBothChestsAndNoLifeSpent) {
    const auto replay = replay_testing::CheckedIn(Room18.file);
    ASSERT_TRUE(replay);
    ExpectTimerOutlasted(*replay);
}

// ---- room 21, the Evil Cube ----

// The chest paid, and the three Second Lives it came with are still there.
const RoomCheck Room21{"room-21.replay.json", 21, SaveWith(3), 15, {}, replay_testing::FairClearance,
                       &replay_testing::BossIn<Saw::EvilCubeBoss>};

// Six hearts taken, the cube gone, the gate paid and the exit door open; the chest paid, and the
// three Second Lives it came with are still there.
void ExpectCubeBeaten(const app::Replay& replay) {
    const RunSeen seen = replay_testing::ExpectWinKeepingEverything(replay, Room21);
    EXPECT_EQ(seen.heartsTaken, 6);
    EXPECT_TRUE(seen.bossGone);
    EXPECT_TRUE(seen.exitOpen);
    EXPECT_EQ(seen.balance, "15") << "the chest";
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), Lives(3)) << "no Second Life spent";
}

// Room 21: the chest, then each heart as it comes, keeping clear of the ring's blades (the cube itself
// only fixes the ring); with six, the gate and out through the door it opens.
TEST(FoundryReplays, Room21FightBeatsTheEvilCubeWithSixHeartsAndWins) {
    const auto recorded =
        replay_testing::RecordWin(Room21.levelIndex, Room21.startSave, Room21.file, [](Recording& recording) {
            engine::Engine& engine = recording.GetEngine();
            Waypoints chest({{{5.6f, -5.6f}}});
            Waypoints out({{{0, 5.4f}}, {{0, 8}}});
            bool allHearts = false;
            DodgingSteering bot(engine, [&](glm::vec2 p) -> std::optional<glm::vec2> {
                allHearts = allHearts || replay_testing::HeartsHeld(engine) >= 6;
                if (allHearts) return out(p);
                if (!chest.Done()) return chest(p);
                Room* room = replay_testing::CurrentRoom(engine);
                return room ? replay_testing::NearestHeart(*room, p) : std::nullopt;
            });
            bot.ignore = [](const Saw::BaseSaw& saw) {
                return dynamic_cast<const Saw::EvilCubeBoss*>(&saw) != nullptr;
            };
            EXPECT_TRUE(recording.Steer([&](glm::vec2 p) { return bot.Stick(p); }, 1, 60 * 120));
        });
    ASSERT_TRUE(recorded);
    ExpectCubeBeaten(*recorded);
}

TEST(FoundryReplays, Room21CheckedInReplayBeatsTheEvilCubeAndWins) {
    const auto replay = replay_testing::CheckedIn(Room21.file);
    ASSERT_TRUE(replay);
    ExpectCubeBeaten(*replay);
}

}  // namespace foundry_replays
