#pragma once
// What a room replay shows as it plays headless, and the one check every room's replay passes: it
// wins its room from the save it carries, takes every chest (the coins it brings home), keeps the
// abilities it started with plus those it bought (a death, even one that a Second Life absorbs,
// takes one) and keeps its distance from every blade's kill volume.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Scripts/Abilities/Effects/UI/SingleEffectView.h"
#include "Scripts/Missions/CollectMission.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/ASaw.h"
#include "Scripts/Saw/BossHeartSphere.h"
#include "app/Replay.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/KeyValueStore.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/app/ReplayHarness.h"
#include "tests/app/RoomLookups.h"
#include "tests/app/RoomRecording.h"

namespace replay_testing {

// Routes keep at least this much, edge to edge, between the avatar and any blade's kill volume:
// anything tighter is not a fair route on a phone.
constexpr float FairClearance = 0.3f;

// `count` Second Lives, as the player document lists them.
inline nlohmann::json Lives(int count) {
    return nlohmann::json::array_t(static_cast<std::size_t>(count), "reincarnation");
}
// A start save: `lives` Second Lives and, when given, the coins carried in.
inline nlohmann::json SaveWith(int lives, std::optional<int> coins = std::nullopt) {
    nlohmann::json save = {{"CAAB", Lives(lives)}};
    if (coins) save["c"] = *coins;
    return save;
}

// What a run showed, over all its frames or as the last one left it.
struct RunSeen {
    nlohmann::json save;  // the player document as last written
    std::string balance;  // the HUD's coins
    int effectIcons = 0;
    bool iconLost = false;       // an effect icon went at some frame (a Second Life used up, say)
    bool lifeIconShown = false;  // the HUD's one effect icon is Second Life's
    bool shopOpened = false;
    std::string missionLabel;
    int missionLeft = -1;  // a collect mission's items left
    bool exitOpen = false;
    int heartsTaken = 0, heartsSeen = 0;
    bool bossSeen = false, bossGone = false, bossDeathEffect = false;
    float closest = 1e9f;  // the least gap, edge to edge, avatar to a kill volume, across the floor
    std::string closestBlade;
};

// Whether the room holds its boss; none for a room without one.
using BossPresent = bool (*)(Room&);
template <class Boss>
bool BossIn(Room& room) {
    return room.Object().FindBelow<Boss>() != nullptr;
}

class RunProbe final : public engine::FrameSystem {
public:
    RunProbe(engine::Engine& engine, RunSeen& seen, BossPresent boss)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), seen(seen), boss(boss) {
        engine.AddSystem(*this);
        if (const ResourcesLocator* locator = FindInActiveScene<ResourcesLocator>(engine))
            if (const engine::Icon* icon = locator->EffectSprites().ReincarnationIcon.Get())
                lifeIcon = icon->GetSprite().texture;
    }
    ~RunProbe() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        if (engine::KeyValueStore* store = engine.Storage())
            seen.save = nlohmann::json::parse(store->ReadString("p", "{}"), nullptr, false);
        if (engine::SceneObject* amount = engine.scenes.FindObject("Amount"))
            seen.balance = amount->Find<engine::Label>()->Text();
        if (engine::SceneObject* effects = engine.scenes.FindObject("Effects"))
            WatchEffects(effects->GetTransform());
        seen.shopOpened = seen.shopOpened || ShopIsOpen(engine);
        Room* room = CurrentRoom(engine);
        if (!room) return;
        const engine::Transform& root = room->Object().GetTransform();
        if (const engine::Transform* label = root.Find("MissionLabel/Canvas/Text"))
            seen.missionLabel = label->Object().Find<engine::Label>()->Text();
        if (const engine::Transform* mission = root.Find("Mission"))
            if (const auto* collect = mission->Object().Find<Missions::CollectMission>())
                seen.missionLeft = collect->itemsLeft;
        seen.exitOpen = seen.exitOpen || ExitOpen(engine);
        seen.heartsTaken = std::max(seen.heartsTaken, HeartsHeld(engine));
        WatchFight(*room);
        MeasureClearance(*room);
    }

private:
    void WatchEffects(const engine::Transform& row) {
        const int icons = static_cast<int>(row.ChildCount());
        seen.iconLost = seen.iconLost || icons < seen.effectIcons;
        seen.effectIcons = icons;
        const auto* view =
            icons == 1 ? row.ChildAt(0)->Object().FindBelow<Abilities::Effects::UI::SingleEffectView>()
                       : nullptr;
        const engine::Image* image = view ? view->effectIcon.Get() : nullptr;
        seen.lifeIconShown = image && lifeIcon != 0 && image->GetSprite().texture == lifeIcon;
    }
    void WatchFight(Room& room) {
        for (Saw::BossHeartSphere* heart : room.Object().FindAllBelow<Saw::BossHeartSphere>())
            if (std::none_of(hearts.begin(), hearts.end(), [&](const auto& h) { return h.Get() == heart; }))
                hearts.emplace_back(heart);
        seen.heartsSeen = static_cast<int>(hearts.size());
        if (!boss) return;
        const bool there = boss(room);
        seen.bossSeen = seen.bossSeen || there;
        seen.bossGone = seen.bossSeen && !there;
        seen.bossDeathEffect = seen.bossDeathEffect || engine.scenes.FindObject("BossDeath") != nullptr;
    }
    // Every trigger sphere of every live blade counts, while the avatar can be touched.
    void MeasureClearance(Room& room) {
        engine::SceneObject* avatarObject = Avatar(engine);
        const PlayerCharacter* avatar = avatarObject ? avatarObject->Find<PlayerCharacter>() : nullptr;
        if (!avatar || avatar->BlockInteractions()) return;
        const glm::vec3 a = avatarObject->GetTransform().Position();
        for (const Saw::ASaw* saw : room.Object().FindAllBelow<Saw::ASaw>()) {
            if (saw->Object().IsDestroying() || !saw->Object().IsActivated()) continue;
            const glm::vec3 q = saw->GetTransform().Position();
            for (const engine::SphereCollider* volume : saw->Object().FindAll<engine::SphereCollider>()) {
                if (!volume->isTrigger) continue;
                const float gap = glm::length(glm::vec2(q.x - a.x, q.z - a.z)) - AvatarRadius -
                                  volume->radius * saw->GetTransform().WorldScale().x;
                if (gap >= seen.closest) continue;
                seen.closest = gap;
                const engine::Transform* parent = saw->GetTransform().Parent();
                seen.closestBlade = (parent ? parent->Object().Name() + "/" : std::string()) +
                                    saw->Object().Name() + " at frame " +
                                    std::to_string(engine.clock.frameCount);
            }
        }
    }

    engine::Engine& engine;
    RunSeen& seen;
    BossPresent boss;
    engine::TextureId lifeIcon = 0;
    std::vector<engine::Handle<Saw::BossHeartSphere>> hearts;
};

struct WatchedRun {
    app::ReplayOutcome outcome;
    RunSeen seen;
};

inline WatchedRun Watch(const app::Replay& replay, BossPresent boss = nullptr) {
    WatchedRun run;
    run.outcome = PlayHeadless(
        replay, [&](engine::Engine& engine) { return std::make_unique<RunProbe>(engine, run.seen, boss); });
    return run;
}

// One room's replay: what it starts from and what it brings home.
struct RoomCheck {
    const char* file;  // under content/rooms/
    int levelIndex;
    nlohmann::json startSave = nlohmann::json::object();  // the replay's own, exactly (none: fresh)
    int coinsWon = 0;                                     // its chests' coins less what it spent
    std::vector<std::string> bought = {};                 // abilities bought on the way
    float clearance = FairClearance;                      // the least gap it keeps from a kill volume
    BossPresent boss = nullptr;
};

inline void PrintTo(const RoomCheck& room, std::ostream* out) {
    *out << room.file;
}

// Plays the replay and expects the row's win: from its start save to the coins and abilities it
// brings home, with no Second Life used up on the way and its distance kept.
inline RunSeen ExpectWinKeepingEverything(const app::Replay& replay, const RoomCheck& room) {
    SCOPED_TRACE(room.file);
    EXPECT_EQ(replay.levelIndex, room.levelIndex);
    EXPECT_EQ(replay.save.value_or(nlohmann::json::object()), room.startSave) << "the save it starts from";
    const WatchedRun run = Watch(replay, room.boss);
    const RunSeen& seen = run.seen;
    EXPECT_EQ(run.outcome.failure, "");
    EXPECT_EQ(run.outcome.results, std::vector<std::string>{WonLine(room.levelIndex)});
    EXPECT_EQ(seen.save.value("cl", -1), room.levelIndex + 1) << "saved at the win";
    EXPECT_EQ(seen.save.value("c", -1), room.startSave.value("c", 0) + room.coinsWon) << seen.save.dump();
    nlohmann::json abilities = room.startSave.value("CAAB", nlohmann::json::array());
    for (const std::string& item : room.bought) abilities.push_back(item);
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), abilities)
        << "a death takes a Second Life: " << seen.save.dump();
    EXPECT_FALSE(seen.iconLost) << "a Second Life was used up on the way (or after the win)";
    EXPECT_GE(seen.closest, room.clearance) << "closest to " << seen.closestBlade;
    std::printf("%s: closest approach %.2f m\n", room.file, seen.closest);
    return seen;
}

// A boss fight won the whole way: six hearts taken of the six that came (the room's first and five
// spawned), the boss gone with its death effect, the collect mission done and the exit open.
inline void ExpectSixHeartsBeatTheBoss(const RunSeen& seen) {
    EXPECT_EQ(seen.heartsTaken, 6);
    EXPECT_EQ(seen.heartsSeen, 6) << "the room's first heart and five spawned";
    EXPECT_TRUE(seen.bossGone);
    EXPECT_TRUE(seen.bossDeathEffect);
    EXPECT_EQ(seen.missionLeft, 0);
    EXPECT_TRUE(seen.exitOpen);
}

// The same for the checked-in replay of the row's room.
inline RunSeen ExpectCheckedInWins(const RoomCheck& room) {
    const std::optional<app::Replay> replay = CheckedIn(room.file);
    if (!replay) return {};
    return ExpectWinKeepingEverything(*replay, room);
}

// Records the route from the room's start save, expects it to win the room, writes it when asked,
// and replays the recording to the same result with the abilities it started with kept (a death
// that a Second Life absorbs still wins, but costs it).
inline void ExpectRouteWinsAndReplays(const RoomRoute& room) {
    std::optional<app::Replay> recorded =
        RecordWin(room.levelIndex, room.save, room.file, [&](Recording& recording) {
            EXPECT_TRUE(recording.WalkRoute(room.route, 1)) << room.file << ": the route reaches no end";
        });
    ASSERT_TRUE(recorded);
    const WatchedRun run = Watch(*recorded);
    EXPECT_EQ(run.outcome.failure, "") << room.file;
    EXPECT_EQ(run.outcome.results, recorded->expected) << room.file;
    EXPECT_EQ(run.seen.save.value("CAAB", nlohmann::json::array()),
              room.save.value("CAAB", nlohmann::json::array()))
        << room.file << ": a Second Life was spent on the way: " << run.seen.save.dump();
}

// A table of scripted routes, each recorded, won and replayed: a file's suite is this under a name of
// its own (an alias), its cases named by their rooms.
class RouteTest : public ::testing::TestWithParam<RoomRoute> {};

template <class Row>
std::string RoomNamed(const ::testing::TestParamInfo<Row>& info) {
    return "Room" + std::to_string(info.param.levelIndex);
}

}  // namespace replay_testing
