#pragma once
// The whole run: the game played from a fresh save through the catalogue's rooms in turn, each
// with its checked-in replay, over one store carried from room to room (a replay's own start save
// is never written), and every room checked against what the run showed: won under the caption the
// progress gives, coins before + chests opened - purchases = the wallet and the saved coins, every
// BUY affordable, the abilities owned = those owned before + those bought, keys per room (none
// held as a room begins, the HUD row keeping the unspent ones after the win). On the first pass a
// replay whose own start save owns other abilities than the run brings to its room fails, naming
// the room: it was recorded for another run (later passes bring what the whole game bought, and a
// room's one replay serves every pass). Failures name the room; Table() tells the run.
#include <filesystem>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Frameworks/Leveling/Levels.h"
#include "Frameworks/Leveling/ProgressHolder.h"
#include "Frameworks/Player/Player.h"
#include "Scripts/MasterInjector.h"
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"
#include "Scripts/UI/BiomeProgressText.h"
#include "app/AllTypes.h"
#include "app/Replay.h"
#include "app/ReplayRunner.h"
#include "app/StartCheck.h"
#include "app/TemporaryFolder.h"
#include "engine/content/Content.h"
#include "engine/core/KeyValueStore.h"
#include "tests/app/RoomLedger.h"

namespace whole_run {

using Document = nlohmann::json;

// One room as the run played it.
struct RoomPlayed {
    int room = -1;                    // its index in the catalogue
    int shownLevel = 0;               // the caption's number
    std::string file;                 // the replay played
    std::optional<Document> ownSave;  // the replay's own start save
    Document before, after;           // the saved player document around the room
    RoomLedger ledger;
    app::ReplayOutcome outcome;

    int CoinsBefore() const { return before.value("c", 0); }
    int CoinsAfter() const { return after.value("c", 0); }
};

inline std::vector<std::string> Abilities(const Document& document) {
    const auto it = document.find("CAAB");
    return it != document.end() && it->is_array() ? it->get<std::vector<std::string>>()
                                                  : std::vector<std::string>{};
}
inline int Total(const std::map<std::string, int>& counts) {
    int sum = 0;
    for (const auto& [type, count] : counts) sum += count;
    return sum;
}
// "[reincarnation x2, speed_up]": copies in a row counted, so five lives still fit a table's column.
inline std::string Listed(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0, run = 1; i < items.size(); i += run) {
        run = 1;
        while (i + run < items.size() && items[i + run] == items[i]) ++run;
        text += (i ? ", " : "") + items[i] + (run > 1 ? " x" + std::to_string(run) : "");
    }
    return text + "]";
}

class WholeRun {
public:
    explicit WholeRun(std::filesystem::path contentFolder)
        : contentFolder(std::move(contentFolder)), folder("whole-run"), store(folder.path) {
        content = std::make_unique<engine::Content>(this->contentFolder);
        app::RegisterAllTypes(content->types);
        if (const auto* scene = content->assets.Load<engine::SceneAsset>(app::GameScenePath).Get())
            for (const engine::SceneObject* root : scene->Roots()) {
                if (const auto* locator = root->FindBelow<ResourcesLocator>(true))
                    levels = locator->LevelsAsset();
                if (const auto* injector = root->FindBelow<MasterInjector>(true))
                    skipLevels = injector->skipLevels;
            }
        for (const auto& entry : std::filesystem::directory_iterator(this->contentFolder / "rooms")) {
            if (!entry.path().filename().string().ends_with(".replay.json")) continue;
            std::string error;
            auto replay = app::LoadReplay(entry.path(), error);
            EXPECT_TRUE(replay) << error;
            if (replay) replays.emplace(replay->levelIndex, std::make_pair(entry.path(), std::move(*replay)));
        }
    }

    // The game's own catalogue and the rooms it skips after the first pass, from the game scene.
    bool Ready() const { return levels != nullptr && skipLevels >= 0; }
    int LevelCount() const { return levels ? levels->TotalCount() : 0; }
    int SkipLevels() const { return skipLevels; }
    const std::vector<RoomPlayed>& Played() const { return played; }

    // The room the saved progress leads to and its caption's number, as the game reckons them.
    std::pair<int, int> NextRoom() const {
        Quarnel::Leveling::ProgressHolder progress(0, LevelCount(), skipLevels);
        progress.ApplyData(Quarnel::Player::Json::parse(SavedDocument().dump()));
        return {progress.GetCurrentLevel(), progress.CurrentGlobalLevelIndex()};
    }

    // Plays the next room with its checked-in replay over the run's store and checks it; false (a
    // failure) when it has no replay or is not won: the run cannot go on.
    bool PlayNext() {
        RoomPlayed step;
        std::tie(step.room, step.shownLevel) = NextRoom();
        step.before = SavedDocument();
        const auto found = replays.find(step.room);
        if (found == replays.end()) {
            ADD_FAILURE() << Name(step) << " has no checked-in replay yet: the whole run stops there";
            return false;
        }
        step.file = found->second.first.filename().string();
        app::Replay replay = found->second.second;
        step.ownSave = replay.save;
        // The run's own caption: on later passes a room comes back under a higher number.
        replay.expected = {"won Level " + std::to_string(step.shownLevel)};
        const bool firstPass = step.shownLevel <= LevelCount();
        const std::vector<std::string> ownAbilities =
            Abilities(replay.save ? *replay.save : Document::object());
        if (firstPass) {
            EXPECT_EQ(ownAbilities, Abilities(step.before))
                << Name(step) << ": its replay " << step.file << " starts with the abilities "
                << Listed(ownAbilities) << " but the run brings " << Listed(Abilities(step.before))
                << "; record it from the save the run brings to this room";
        }
        bool complete = false;
        step.outcome =
            app::RunReplayHeadlessOnStore(replay, store, contentFolder, [&](engine::Engine& engine) {
                auto probe = std::make_unique<RoomLedgerProbe>(engine, step.ledger);
                complete = probe->Complete();
                return probe;
            });
        step.after = SavedDocument();
        EXPECT_TRUE(complete) << Name(step) << ": the game scene lacks a part the run reads";
        const bool won = step.ledger.ended && step.ledger.won && step.outcome.failure.empty();
        if (won)
            Check(step);
        else
            ADD_FAILURE() << Name(step) << " (" << step.file << ") is not won: " << step.outcome.failure;
        played.push_back(std::move(step));
        return won;
    }

    // room | caption | coins before, chests (+), bought (-), after (wallet / saved) | abilities | keys
    // picked and spent, the HUD row at the win (and as a run in one sitting would carry it)
    std::string Table() const {
        std::ostringstream out;
        out << "room  caption    coins: before  +chests  -bought  = wallet/saved  abilities after   keys "
               "+picked -spent "
               "= row (carried)\n";
        int carried = 0;
        for (const RoomPlayed& step : played) {
            carried += Total(step.ledger.keyRow);
            std::string bought;
            for (const Purchase& p : step.ledger.presses)
                bought += (bought.empty() ? "" : ", ") + p.item + " " + std::to_string(p.price) + " with " +
                          std::to_string(p.balanceBefore) + (p.bought ? "" : " REFUSED");
            out << std::setw(4) << step.room << "  " << std::left << std::setw(10)
                << ("Level " + std::to_string(step.shownLevel)) << std::right << std::setw(14)
                << step.CoinsBefore() << std::setw(9)
                << ("+" + std::to_string(step.ledger.Paid()) + "(" +
                    std::to_string(step.ledger.chestsPaid.size()) + ")")
                << std::setw(9) << ("-" + std::to_string(step.ledger.Spent())) << std::setw(9)
                << step.ledger.wallet << "/" << std::left << std::setw(6) << step.CoinsAfter()
                << std::setw(20) << Listed(Abilities(step.after)) << std::right << std::setw(4)
                << ("+" + std::to_string(Total(step.ledger.keysPicked))) << std::setw(4)
                << ("-" + std::to_string(Total(step.ledger.keysSpent))) << " = " << Total(step.ledger.keyRow)
                << " (" << carried << ")";
            if (!bought.empty()) out << "  shop: " << bought;
            if (step.ownSave && step.ownSave->contains("c"))
                out << "  replay's own save: c " << step.ownSave->value("c", 0);
            if (!step.outcome.failure.empty()) out << "  " << step.outcome.failure;
            out << "\n";
        }
        return out.str();
    }

private:
    static std::string Name(const RoomPlayed& step) {
        return "room " + std::to_string(step.room) + " (Level " + std::to_string(step.shownLevel) + ")";
    }

    Document SavedDocument() const {
        std::string problem;
        const auto document = Quarnel::Player::Player::ParseDocument(
            store.ReadString(Quarnel::Player::Player::DocumentKey, "{}"), problem);
        return document ? Document::parse(document->dump()) : Document::object();
    }

    void Check(const RoomPlayed& step) const {
        const std::string name = Name(step);
        const RoomLedger& seen = step.ledger;
        const std::string caption = "Level " + std::to_string(step.shownLevel);
        EXPECT_EQ(seen.caption, caption) << name;
        EXPECT_EQ(seen.biomeLine, UI::BiomeProgressText(*levels, step.room))
            << name << ": another room was played";
        EXPECT_EQ(step.after.value("cl", -1), step.before.value("cl", 0) + 1)
            << name << ": the win advances the progress";
        EXPECT_EQ(step.after.value("gl", -1), step.shownLevel + 1) << name;
        // Coins: the chests opened pay, the purchases made take.
        EXPECT_EQ(seen.chestCounter, static_cast<int>(seen.chestsPaid.size()))
            << name << ": chests counted by the avatar and chests gone from the room";
        for (const Purchase& press : seen.presses)
            EXPECT_TRUE(press.bought) << name << ": " << press.item << " for " << press.price
                                      << " was refused at a balance of " << press.balanceBefore;
        const int coins = step.CoinsBefore() + seen.Paid() - seen.Spent();
        EXPECT_EQ(seen.wallet, coins)
            << name << ": " << step.CoinsBefore() << " + " << seen.Paid() << " from "
            << seen.chestsPaid.size() << " chests - " << seen.Spent() << " spent";
        EXPECT_EQ(step.CoinsAfter(), coins) << name << ": the coins saved at the win";
        // Abilities: those owned before and those bought here, in that order.
        std::vector<std::string> owned = Abilities(step.before);
        for (const std::string& item : seen.Bought()) owned.push_back(item);
        EXPECT_EQ(Abilities(step.after), owned) << name << ": the abilities saved at the win";
        EXPECT_EQ(seen.abilities, owned) << name << ": the abilities owned as the room ended";
        // Keys are the room's own; the HUD row keeps the unspent ones after the win.
        EXPECT_EQ(seen.keysHeldAtStart, 0) << name << ": the avatar begins the room with keys";
        for (const std::string& type : KeyTypes) {
            const auto count = [&](const std::map<std::string, int>& m) {
                const auto it = m.find(type);
                return it == m.end() ? 0 : it->second;
            };
            const int unspent = count(seen.keysPicked) - count(seen.keysSpent);
            EXPECT_EQ(count(seen.keysHeld), unspent) << name << ": " << type << " held at the win";
            EXPECT_EQ(count(seen.keyRow), unspent)
                << name << ": " << type << " slots in the HUD row at the win";
            EXPECT_EQ(count(seen.keyRowAtLastFrame), unspent)
                << name << ": the win emptied the " << type << " slots";
        }
    }

    std::filesystem::path contentFolder;
    std::unique_ptr<engine::Content> content;
    const Quarnel::Leveling::Levels* levels = nullptr;
    int skipLevels = -1;
    std::map<int, std::pair<std::filesystem::path, app::Replay>> replays;  // by level index
    app::TemporaryFolder folder;
    engine::KeyValueStore store;
    std::vector<RoomPlayed> played;
};

}  // namespace whole_run
