// The Foundry's rooms 16 to 21 can be won: each one's checked-in replay plays headless to its win.
// Rooms with a scripted route in the bible are recorded from it; the rooms whose saws bounce at
// random, the two merchants and the Evil Cube are recorded by a bot or a scripted visit against the
// seeded generator, and their tests check what matters (the purchase, the timer, the hearts, the
// open exit). SAWROOMS_WRITE_REPLAYS=<folder> writes the fresh recordings there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/PlayerCharacter.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/BaseSaw.h"
#include "Scripts/Saw/BossHeartSphere.h"
#include "Scripts/Saw/EvilCubeBoss.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "app/Replay.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/KeyValueStore.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "tests/app/ReplayHarness.h"
#include "tests/app/RoomRecording.h"

namespace foundry_replays {  // named: the file may share a batch with other room tests

using replay_testing::ContentFolder;
using replay_testing::Recording;
using replay_testing::RoomRoute;
using replay_testing::WonLine;

// The abilities a run brings into a room: one Second Life bought at every merchant so far (rooms 9
// and 16 before room 17, 20 as well before room 21).
nlohmann::json Lives(int count) {
    return {{"CAAB", std::vector<std::string>(static_cast<std::size_t>(count), "reincarnation")}};
}

// The bible's scripted routes, waypoint by waypoint (waits are times since the first move). Room 19
// takes the east ring's key from (3.1, 2.5), the eye's north side, rather than its centre: our rings
// and lunges differ from the bible's by a frame here and there, and from the centre the way out
// passed a blade at 0.15 m; from there the route keeps 0.29 m (the bible's own figure is 0.26 m).
const std::vector<RoomRoute>& Routes() {
    static const std::vector<RoomRoute> routes = {
        {"room-17.replay.json",
         17,
         {{{6, -6}}, {{6, 6}}, {{-6, 6}}, {{-6, -3}, 7.95f}, {{-2, -3.4f}}, {{0, 6}}, {{0, 7}}},
         Lives(2)},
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

// Writes the recording to SAWROOMS_WRITE_REPLAYS=<folder> when that is set.
void WriteIfAsked(const app::Replay& recorded, const char* file) {
    if (const char* out = std::getenv("SAWROOMS_WRITE_REPLAYS")) {
        std::string error;
        EXPECT_TRUE(app::SaveReplay(std::filesystem::path(out) / file, recorded, error)) << error;
    }
}

app::Replay CheckedIn(const char* file) {
    std::string error;
    auto replay = app::LoadReplay(ContentFolder() / "rooms" / file, error);
    EXPECT_TRUE(replay) << error;
    return replay ? *replay : app::Replay{};
}

// ---- bots against the seeded generator ----

// The radius of a blade's kill volume (its trigger sphere) as it stands, so a swelling targeting saw
// grows with it; 0 for a saw without one (the Evil Cube's body locks its ring instead).
float KillRadius(const Saw::BaseSaw& saw) {
    for (const auto& component : saw.Object().Components())
        if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(component.get());
            sphere && sphere->isTrigger)
            return sphere->radius * saw.GetTransform().WorldScale().x;
    return 0.0f;
}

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
            const float reach = Avatar + KillRadius(*saw) + margin;
            for (float ahead : {0.0f, 0.15f, 0.3f, 0.45f}) {
                const glm::vec2 away = p - (at + velocity * ahead);
                const float d = glm::length(away);
                if (d < reach && d > 1e-4f) push += away / d * (reach - d) / reach * 3.0f;
            }
        }
        last = std::move(now);
        const glm::vec2 s = want + push;
        return glm::length(s) > 0.05f ? glm::normalize(s) : glm::vec2(0.0f);
    }

private:
    static constexpr float Avatar = 0.35f;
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

// ---- the merchants: rooms 16 and 20 each sell one Second Life ----

struct MerchantRoom {
    int levelIndex;
    const char* file;
    int coins;        // carried in: every chest since the last merchant room, nothing left over
    int chests;       // the room's own, taken on the way
    int lifePrice;    // the Second Life lot, the shop's first row
    int livesBefore;  // the Second Lives bought at the merchants before
};

const MerchantRoom Room16{16, "room-16.replay.json", 10 + 7 * 15, 2 * 15, 105, 1};
const MerchantRoom Room20{20, "room-20.replay.json", 3 * 15 + 2 * 15 + 2 * 15, 2 * 15, 100, 2};

nlohmann::json StartSave(const MerchantRoom& room) {
    nlohmann::json save = Lives(room.livesBefore);
    save["c"] = room.coins;
    return save;
}

bool ShopIsOpen(engine::Engine& engine) {
    engine::Group* window = replay_testing::ShopWindow(engine);
    return window && window->Object().IsActivated() && window->alpha == 1.0f;
}

// What a run shows: the HUD's balance and effect icons, the shop window, the mission label, the exit,
// the hearts taken, the boss, and the last save written.
struct RunSeen {
    std::string balance;
    int effectIcons = 0;
    bool shopOpened = false;
    std::string missionLabel;
    bool exitOpen = false;
    int hearts = 0;
    bool cubeSeen = false, cubeGone = false;
    float closest = 1e9f;  // edge to edge, avatar to any blade's kill volume, over the whole run
    std::string closestBlade;
    nlohmann::json save;
};

class RunProbe final : public engine::FrameSystem {
public:
    RunProbe(engine::Engine& engine, RunSeen& seen)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), seen(seen) {
        engine.AddSystem(*this);
    }
    ~RunProbe() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        ++frame;
        if (engine::SceneObject* amount = engine.scenes.FindObject("Amount"))
            seen.balance = amount->Find<engine::Label>()->Text();
        if (engine::SceneObject* effects = engine.scenes.FindObject("Effects"))
            seen.effectIcons = effects->GetTransform().ChildCount();
        if (ShopIsOpen(engine)) seen.shopOpened = true;
        if (engine::KeyValueStore* store = engine.Storage())
            seen.save = nlohmann::json::parse(store->ReadString("p", "{}"), nullptr, false);
        Room* room = replay_testing::CurrentRoom(engine);
        if (!room) return;
        const engine::Transform& root = room->Object().GetTransform();
        if (const engine::Transform* label = root.Find("MissionLabel/Canvas/Text"))
            seen.missionLabel = label->Object().Find<engine::Label>()->Text();
        if (const engine::Transform* end = root.Find("EndTrigger"))
            seen.exitOpen = seen.exitOpen || end->Object().IsActivated();
        if (engine::SceneObject* avatar = replay_testing::Avatar(engine))
            if (auto* character = avatar->Find<PlayerCharacter>())
                seen.hearts = std::max(seen.hearts, character->GetCount("boss_heart"));
        if (engine::SceneObject* avatar = replay_testing::Avatar(engine)) {
            const glm::vec3 a = avatar->GetTransform().Position();
            for (const Saw::BaseSaw* saw : room->Object().FindAllBelow<Saw::BaseSaw>()) {
                if (saw->Object().IsDestroying() || !saw->Object().IsActivated()) continue;
                const float reach = KillRadius(*saw);
                if (reach <= 0.0f) continue;
                const glm::vec3 q = saw->GetTransform().Position();
                const float edge = glm::length(glm::vec2(q.x - a.x, q.z - a.z)) - 0.35f - reach;
                if (edge < seen.closest) {
                    seen.closest = edge;
                    const engine::Transform* parent = saw->GetTransform().Parent();
                    seen.closestBlade = (parent ? parent->Object().Name() + "/" : std::string()) +
                                        saw->Object().Name() + " at frame " + std::to_string(frame);
                }
            }
        }
        const bool cube = room->Object().FindBelow<Saw::EvilCubeBoss>() != nullptr;
        seen.cubeSeen = seen.cubeSeen || cube;
        seen.cubeGone = seen.cubeSeen && !cube;
    }

private:
    engine::Engine& engine;
    RunSeen& seen;
    int frame = 0;
};

// Plays the replay to its room's win, never closer to a blade than `clearance` (edge to edge).
RunSeen PlayAndWatch(const app::Replay& replay, int levelIndex, float clearance = 0.3f) {
    RunSeen seen;
    const app::ReplayOutcome outcome = replay_testing::PlayHeadless(
        replay, [&](engine::Engine& engine) { return std::make_unique<RunProbe>(engine, seen); });
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.results, std::vector<std::string>{WonLine(levelIndex)});
    EXPECT_EQ(seen.save.value("cl", -1), levelIndex + 1) << "saved at the win";
    EXPECT_GE(seen.closest, clearance) << "closest approach, edge to edge: " << seen.closestBlade;
    return seen;
}

// ---- what the routed rooms' checked-in replays bring home ----

struct RoutedRoom {
    const char* file;
    int levelIndex;
    const char* balance;       // every chest of the room
    const char* missionLabel;  // as the mission completes
    float clearance;           // the route's closest approach to a blade, edge to edge, at least
};

void PrintTo(const RoutedRoom& c, std::ostream* out) {
    *out << c.file;
}

class FoundryRoutedRoom : public ::testing::TestWithParam<RoutedRoom> {};

TEST_P(FoundryRoutedRoom, CheckedInReplayTakesEveryChestCompletesTheMissionAndSpendsNoLife) {
    const RoutedRoom& c = GetParam();
    const app::Replay replay = CheckedIn(c.file);
    ASSERT_TRUE(replay.save);
    EXPECT_EQ(*replay.save, Lives(2));
    const RunSeen seen = PlayAndWatch(replay, c.levelIndex, c.clearance);
    EXPECT_EQ(seen.balance, c.balance);
    EXPECT_EQ(seen.missionLabel, c.missionLabel);
    EXPECT_TRUE(seen.exitOpen);
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), Lives(2)["CAAB"]) << "no Second Life spent";
}

INSTANTIATE_TEST_SUITE_P(
    FoundryReplays, FoundryRoutedRoom,
    ::testing::Values(RoutedRoom{"room-17.replay.json", 17, "45",
                                 "collect<color=white>\n0</color>\n<size=28> chests", 0.3f},
                      RoutedRoom{"room-19.replay.json", 19, "30",
                                 "collect<color=white>\n0</color>\n<size=28> keys", 0.28f}),
    [](const ::testing::TestParamInfo<RoutedRoom>& info) {
        return "Room" + std::to_string(info.param.levelIndex);
    });

void ExpectSecondLifeBought(const app::Replay& replay, const MerchantRoom& room) {
    ASSERT_TRUE(replay.save);
    EXPECT_EQ(*replay.save, StartSave(room)) << "the save the chain brings";
    const RunSeen seen = PlayAndWatch(replay, room.levelIndex);
    EXPECT_TRUE(seen.shopOpened);
    const int left = room.coins + room.chests - room.lifePrice;
    EXPECT_EQ(seen.balance, std::to_string(left)) << "carried + the room's chests - one Second Life";
    EXPECT_EQ(seen.effectIcons, room.livesBefore + 1) << "a Second Life icon for each one owned";
    EXPECT_EQ(seen.save.value("c", -1), left) << seen.save.dump();
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), Lives(room.livesBefore + 1)["CAAB"])
        << seen.save.dump();
}

// At the stall with the shop open: buy the first row (Second Life), close the window, wait a moment.
void BuyFirstRowAndClose(Recording& recording) {
    engine::Engine& engine = recording.GetEngine();
    ASSERT_TRUE(recording.WaitUntil([&] { return ShopIsOpen(engine); }, 300))
        << "the merchant never opened his shop";
    recording.WaitUntil([] { return false; }, 30);
    recording.Tap(replay_testing::BuyFirstRow);
    recording.WaitUntil([] { return false; }, 40);
    recording.Tap(replay_testing::CloseShop);
    ASSERT_TRUE(
        recording.WaitUntil([&] { return !replay_testing::ShopWindow(engine)->Object().IsActivated(); }, 120))
        << "the shop never closed";
    recording.WaitUntil([] { return false; }, 30);
}

// Room 20 follows the bible's route, split around the shop.
TEST(FoundryReplays, Room20ScriptedRouteBuysASecondLifeFromTheMerchantAndWins) {
    app::Replay recorded;
    std::string trace;
    {
        Recording recording(Room20.levelIndex, StartSave(Room20));
        ASSERT_TRUE(recording.started);
        engine::Engine& engine = recording.GetEngine();
        // The south-east chest, across the shuttle's lane behind it, the ring's eye, past R2 to the stall.
        EXPECT_TRUE(recording.WalkTo({{{6, -6}},
                                      {{5, -5}, 2.38f},
                                      {{0.5f, -1.5f}},
                                      {{-3, 0}, 4.37f},
                                      {{0, 1.5f}},
                                      {{3.5f, 3.5f}},
                                      {{5, 3.7f}}},
                                     [&] { return ShopIsOpen(engine); }));
        BuyFirstRowAndClose(recording);
        EXPECT_TRUE(recording.WalkOn({{{2, 5.5f}}, {{0, 6.2f}}, {{0, 7}}}, 1));
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(Room20.levelIndex)}) << "the avatar went:\n"
                                                                                       << trace;
    WriteIfAsked(recorded, Room20.file);
    ExpectSecondLifeBought(recorded, Room20);
}

TEST(FoundryReplays, Room20CheckedInReplayBuysASecondLifeAndWins) {
    ExpectSecondLifeBought(CheckedIn(Room20.file), Room20);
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
    app::Replay recorded;
    std::string trace;
    {
        Recording recording(Room16.levelIndex, StartSave(Room16));
        ASSERT_TRUE(recording.started);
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
                                         [&] { return ShopIsOpen(engine); }, 60 * 40))
            << "never reached the merchant; the avatar went:\n"
            << recording.Trace();
        BuyFirstRowAndClose(recording);
        EXPECT_TRUE(recording.WalkOn({{{-1.5f, 3.8f}}, {{-1.2f, 5.6f}}, {{0, 6.2f}}, {{0, 7}}}, 1));
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(Room16.levelIndex)}) << "the avatar went:\n"
                                                                                       << trace;
    WriteIfAsked(recorded, Room16.file);
    ExpectSecondLifeBought(recorded, Room16);
}

TEST(FoundryReplays, Room16CheckedInReplayBuysASecondLifeAndWins) {
    ExpectSecondLifeBought(CheckedIn(Room16.file), Room16);
}

// ---- room 18, the timer ----

constexpr int Room18Index = 18;

bool ExitOpen(engine::Engine& engine) {
    Room* room = replay_testing::CurrentRoom(engine);
    const engine::Transform* end = room ? room->Object().GetTransform().Find("EndTrigger") : nullptr;
    return end && end->Object().IsActivated();
}

// The timer ran out with the avatar alive: the label counted down to zero, the door opened, both
// chests paid, and the two Second Lives it came with are still there.
void ExpectTimerOutlasted(const app::Replay& replay) {
    ASSERT_TRUE(replay.save);
    EXPECT_EQ(*replay.save, Lives(2));
    const RunSeen seen = PlayAndWatch(replay, Room18Index);
    EXPECT_EQ(seen.missionLabel, "stay alive<color=white>\n0.0\n</color><size=28>sec");
    EXPECT_TRUE(seen.exitOpen);
    EXPECT_EQ(seen.balance, "30") << "both chests";
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), Lives(2)["CAAB"]) << "no Second Life spent";
}

// Room 18: the south-east chest, up the east band to the north-west chest, then dodging in the
// north-west until the door opens, and out.
TEST(FoundryReplays, Room18BotSurvivesTheTimerTakesBothChestsAndWins) {
    app::Replay recorded;
    std::string trace;
    {
        Recording recording(Room18Index, Lives(2));
        ASSERT_TRUE(recording.started);
        engine::Engine& engine = recording.GetEngine();
        Waypoints chests({{{6, -6}}, {{5.6f, 5.2f}}, {{-5.6f, 5.6f}}, {{-5, 4.8f}}});
        Waypoints out({{{-1.2f, 5.8f}}, {{0, 6.4f}}, {{0, 8}}});
        DodgingSteering bot(
            engine, [&](glm::vec2 p) { return ExitOpen(engine) ? out(p) : chests(p); }, 1.3f);
        EXPECT_TRUE(recording.Steer([&](glm::vec2 p) { return bot.Stick(p); }, 1, 60 * 30));
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(Room18Index)}) << "the avatar went:\n"
                                                                                 << trace;
    WriteIfAsked(recorded, "room-18.replay.json");
    ExpectTimerOutlasted(recorded);
}

TEST(FoundryReplays, Room18CheckedInReplayOutlastsTheTimerWithBothChestsAndNoLifeSpent) {
    ExpectTimerOutlasted(CheckedIn("room-18.replay.json"));
}

// ---- room 21, the Evil Cube ----

constexpr int Room21Index = 21;

int HeartsHeld(engine::Engine& engine) {
    engine::SceneObject* avatar = replay_testing::Avatar(engine);
    const PlayerCharacter* character = avatar ? avatar->Find<PlayerCharacter>() : nullptr;
    return character ? character->GetCount("boss_heart") : 0;
}

// The nearest heart on show, if any.
std::optional<glm::vec2> NearestHeart(engine::Engine& engine, glm::vec2 p) {
    Room* room = replay_testing::CurrentRoom(engine);
    if (!room) return std::nullopt;
    std::optional<glm::vec2> nearest;
    for (const Saw::BossHeartSphere* heart : room->Object().FindAllBelow<Saw::BossHeartSphere>()) {
        if (heart->Object().IsDestroying()) continue;
        const glm::vec3 h = heart->GetTransform().Position();
        if (!nearest || glm::length(glm::vec2(h.x, h.z) - p) < glm::length(*nearest - p))
            nearest = glm::vec2(h.x, h.z);
    }
    return nearest;
}

// Six hearts taken, the cube gone, the gate paid and the exit door open; the chest paid, and the
// three Second Lives it came with are still there.
void ExpectCubeBeaten(const app::Replay& replay) {
    ASSERT_TRUE(replay.save);
    EXPECT_EQ(*replay.save, Lives(3));
    const RunSeen seen = PlayAndWatch(replay, Room21Index);
    EXPECT_EQ(seen.hearts, 6);
    EXPECT_TRUE(seen.cubeGone);
    EXPECT_TRUE(seen.exitOpen);
    EXPECT_EQ(seen.balance, "15") << "the chest";
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), Lives(3)["CAAB"]) << "no Second Life spent";
}

// Room 21: the chest, then each heart as it comes, keeping clear of the ring's blades (the cube itself
// only fixes the ring); with six, the gate and out through the door it opens.
TEST(FoundryReplays, Room21FightBeatsTheEvilCubeWithSixHeartsAndWins) {
    app::Replay recorded;
    std::string trace;
    {
        Recording recording(Room21Index, Lives(3));
        ASSERT_TRUE(recording.started);
        engine::Engine& engine = recording.GetEngine();
        Waypoints chest({{{5.6f, -5.6f}}});
        Waypoints out({{{0, 5.4f}}, {{0, 8}}});
        bool allHearts = false;
        DodgingSteering bot(engine, [&](glm::vec2 p) -> std::optional<glm::vec2> {
            allHearts = allHearts || HeartsHeld(engine) >= 6;
            if (allHearts) return out(p);
            if (!chest.Done()) return chest(p);
            return NearestHeart(engine, p);
        });
        bot.ignore = [](const Saw::BaseSaw& saw) {
            return dynamic_cast<const Saw::EvilCubeBoss*>(&saw) != nullptr;
        };
        EXPECT_TRUE(recording.Steer([&](glm::vec2 p) { return bot.Stick(p); }, 1, 60 * 120));
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(Room21Index)}) << "the avatar went:\n"
                                                                                 << trace;
    WriteIfAsked(recorded, "room-21.replay.json");
    ExpectCubeBeaten(recorded);
}

TEST(FoundryReplays, Room21CheckedInReplayBeatsTheEvilCubeAndWins) {
    ExpectCubeBeaten(CheckedIn("room-21.replay.json"));
}

}  // namespace foundry_replays
