// Where a run starts in the save, and the fresh save a replay starts from.
#include "app/StartSave.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "Frameworks/Leveling/ProgressHolder.h"
#include "Frameworks/Player/Player.h"
#include "engine/core/KeyValueStore.h"

namespace {

// Each test gets a key-value store in a temporary folder of its own process, where the progress
// document sits under the key "p". One test reads start levels from good and broken documents and
// compares them with what the real player and progress holder load from the same store. The others
// write a start save over older data, then open a second store on the folder to see that it
// reached the disk.
class StartSaveTest : public ::testing::Test {
protected:
    StartSaveTest()
        : folder(std::filesystem::temp_directory_path() / ("sawrooms-startsave-" + std::to_string(::getpid()))),
          store(folder) {}
    ~StartSaveTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    // Must stay declared after the folder, since members are built in declaration order and the
    // store is built from that path.
    engine::KeyValueStore store;
};

TEST_F(StartSaveTest, ReadsTheLevelCounterAndShownNumberOrTheFirstLevel) {
    struct Case {
        const char* document;  // nullptr: no document at all
        int levelIndex, shownLevel;
    };
    // In a document that parses, the two counters fall back separately, cl to 0 and gl to 1. So
    // 4294967300, which is 2^32 + 4, gives 0 and not a wrapped 4 while gl stays 5; 4.0 counts as 4
    // but 4.5 does not. A document that cannot be read, such as the one with 1e999 or the unclosed
    // brackets, loses both.
    const Case cases[] = {
        {nullptr, 0, 1},
        {R"({"cl": 4, "gl": 5, "gameCount": 2})", 4, 5},
        {R"({"cl": 1, "gl": 19})", 1, 19},  // a later pass
        {R"({"cl": "x"})", 0, 1},
        {"not json", 0, 1},
        {"[3]", 0, 1},
        // The same conversions as the game's own load (checked below against the real holder).
        {R"({"cl": 4294967300, "gl": 5})", 0, 5},
        {R"({"cl": 4.0, "gl": 5.0})", 4, 5},
        {R"({"cl": 4.5, "gl": -7})", 0, -7},
        {R"({"cl": 1e999, "gl": 5})", 0, 1},
        {R"({"cl": 3, "x": )" "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", 0, 1},
    };
    for (const Case& c : cases) {
        // The store is shared by all the cases, so the one without a document removes the key to
        // be sure that nothing is left there.
        if (c.document)
            store.WriteString("p", c.document);
        else
            store.Remove("p");
        const app::StartLevel start = app::ReadStartLevel(store);
        EXPECT_EQ(start.levelIndex, c.levelIndex) << (c.document ? c.document : "none");
        EXPECT_EQ(start.shownLevel, c.shownLevel) << (c.document ? c.document : "none");

        // What a recording's header says is where play starts.
        const auto progress = std::make_shared<Quarnel::Leveling::ProgressHolder>(0, 100, 2);
        // A new holder and player for each case, so a value that fails to load shows the default
        // and not the last case's level.
        Quarnel::Player::Player player(store);
        player.AddHolders({progress});
        EXPECT_EQ(progress->CurrentLevel(), start.levelIndex) << (c.document ? c.document : "none");
        EXPECT_EQ(progress->CurrentGlobalLevelIndex(), start.shownLevel) << (c.document ? c.document : "none");
    }
}

TEST_F(StartSaveTest, AFreshSaveHoldsOnlyTheProgressAndIsWritten) {
    // Seeds an ability, a wallet and a second key besides the progress, so that anything the fresh
    // save fails to drop shows up below.
    store.WriteString("p", R"({"cl": 7, "gl": 8, "CAAB": [1], "wallet": 90})");
    store.WriteInt("other", 3);
    app::WriteFreshSave(store, {2, 3});
    EXPECT_FALSE(store.Contains("other"));
    EXPECT_EQ(nlohmann::json::parse(store.ReadString("p")), (nlohmann::json{{"cl", 2}, {"gl", 3}}));
    const engine::KeyValueStore reopened(folder);
    EXPECT_EQ(app::ReadStartLevel(reopened).levelIndex, 2) << "on disk before the session starts";
}

}  // namespace

namespace {

TEST_F(StartSaveTest, ACarriedSaveKeepsItsMembersUnderTheGivenProgress) {
    store.WriteString("other", "kept out");
    // The carried members hold a cl of 0 on purpose: the expected document has 8, so the given
    // progress wins over a carried counter of the same name.
    app::WriteStartSave(store, {8, 9}, {{"c", 100}, {"CAAB", {"speed_up"}}, {"cl", 0}});
    // The "{}" default lets a missing document fail the comparison below instead of throwing in
    // the parser.
    const nlohmann::json document = nlohmann::json::parse(store.ReadString("p", "{}"));
    EXPECT_EQ(document, (nlohmann::json{{"c", 100}, {"CAAB", {"speed_up"}}, {"cl", 8}, {"gl", 9}}));
    EXPECT_FALSE(store.Contains("other")) << "the rest of the store starts empty too";
    engine::KeyValueStore reread(folder);
    EXPECT_EQ(reread.ReadString("p", ""), store.ReadString("p", "")) << "written to the file";
}

}  // namespace
