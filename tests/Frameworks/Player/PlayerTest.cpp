#include "Frameworks/Player/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Frameworks/Player/PlayerDataHolder.h"
#include "tests/Frameworks/SaveStoreFixture.h"

using engine::LogLevel;
using Quarnel::Player::Json;
using Quarnel::Player::JsonHelper;
using Quarnel::Player::Player;
using Quarnel::Player::PlayerDataHolder;

namespace {

// Integer keys written in the order given, each with its default.
class CounterHolder : public PlayerDataHolder {
public:
    explicit CounterHolder(std::vector<std::pair<std::string, int>> defaults)
        : defaults(std::move(defaults)) {
        for (const auto& [key, value] : this->defaults) values.push_back(value);
    }
    int Get(const std::string& key) const { return values[IndexOf(key)]; }
    // Changes the value in memory only.
    void Set(const std::string& key, int value) { values[IndexOf(key)] = value; }
    void Change(const std::string& key, int value) {
        Set(key, value);
        FireValueChangeEvent();
    }
    void SerializeInto(Json& token) override {
        for (std::size_t i = 0; i < defaults.size(); ++i)
            JsonHelper::Add(token, defaults[i].first, values[i]);
    }
    void ApplyData(const Json& token) override {
        ++loads;
        for (std::size_t i = 0; i < defaults.size(); ++i)
            values[i] = JsonHelper::TryParse(token, defaults[i].first, defaults[i].second);
    }
    int loads = 0;

private:
    std::size_t IndexOf(const std::string& key) const {
        for (std::size_t i = 0; i < defaults.size(); ++i)
            if (defaults[i].first == key) return i;
        throw std::out_of_range(key);
    }
    std::vector<std::pair<std::string, int>> defaults;
    std::vector<int> values;
};

class DerivedCounterHolder : public CounterHolder {
public:
    using CounterHolder::CounterHolder;
};

// A list of ids under one key, as the held abilities are saved.
class IdsHolder : public PlayerDataHolder {
public:
    void SerializeInto(Json& token) override { JsonHelper::Add(token, "CAAB", ids); }
    void ApplyData(const Json& token) override {
        ids = JsonHelper::TryParse(token, "CAAB", std::vector<std::string>{});
    }
    std::vector<std::string> ids;
};

class ThrowingHolder : public PlayerDataHolder {
public:
    void SerializeInto(Json&) override {}
    void ApplyData(const Json&) override { throw std::runtime_error("holder broke"); }
};

// A document the game writes: its holders' keys in registration order, indented.
const std::string gameDocument = R"({
  "cl": 12,
  "gl": 13,
  "gameCount": 0,
  "CAAB": [
    "speed",
    "reincarnation"
  ],
  "c": 340,
  "subs": 0
})";

// The game's three holders, in the game's order of registration.
class PlayerTest : public frameworks_testing::SaveStoreFixture {
protected:
    void Register() { player.AddHolders({progress, abilities, wallet}); }

    std::shared_ptr<CounterHolder> progress = std::make_shared<CounterHolder>(
        std::vector<std::pair<std::string, int>>{{"cl", 0}, {"gl", 1}, {"gameCount", 0}});
    std::shared_ptr<IdsHolder> abilities = std::make_shared<IdsHolder>();
    std::shared_ptr<CounterHolder> wallet =
        std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"c", 0}, {"subs", 0}});
    Player player{*storage};
};

TEST_F(PlayerTest, FirstStartLogsAnEmptyDocumentGivesDefaultsAndWritesNothing) {
    Register();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading player: \n{}"));
    EXPECT_EQ(progress->Get("cl"), 0);
    EXPECT_EQ(progress->Get("gl"), 1);
    EXPECT_TRUE(abilities->ids.empty());
    EXPECT_EQ(wallet->Get("c"), 0);
    EXPECT_FALSE(storage->Contains("p"));
}

TEST_F(PlayerTest, ADocumentWrittenByTheGameSavesBackWithTheSameKeysOrderAndValues) {
    storage->WriteString("p", gameDocument);
    Register();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading player: \n" + gameDocument));
    EXPECT_EQ(abilities->ids, (std::vector<std::string>{"speed", "reincarnation"}));

    wallet->Change("c", 340);  // a change that saves, with nothing different
    EXPECT_EQ(StoredDocument(), gameDocument);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Saving Player: \n" + gameDocument));
}

TEST_F(PlayerTest, MissingAndNullKeysGiveTheHoldersDefaultsWithoutAWord) {
    struct Case {
        const char* document;
        int cl, gl, c;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {R"({"c": 250})", 0, 1, 250, {}},
        {R"({"cl": null, "gl": 4, "CAAB": null, "c": null})", 0, 4, 0, {}},
        {R"({"unknown": 3, "CAAB": ["speed"]})", 0, 1, 0, {"speed"}},
        {R"({"subs": 2, "cl": 5})", 5, 1, 0, {}},
    };
    Register();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        storage->WriteString("p", c.document);
        player.LoadAll();
        EXPECT_EQ(progress->Get("cl"), c.cl);
        EXPECT_EQ(progress->Get("gl"), c.gl);
        EXPECT_EQ(wallet->Get("c"), c.c);
        EXPECT_EQ(abilities->ids, c.ids);
    }
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(PlayerTest, AnUnreadableDocumentIsKeptAsideAndPlayStartsFromTheDefaults) {
    const char* texts[] = {"not json", R"({"c": 5)", "", "[1, 2]", "42", R"("text")", "null"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Restart();
        storage->Clear();
        storage->WriteString("p", text);
        log.Clear();
        auto holder = std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"c", 3}});
        holder->Set("c", 99);
        Player store(*storage);
        store.AddHolders({holder});

        EXPECT_EQ(holder->Get("c"), 3);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading player: \n{}"));
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning, "kept it under \"p.unreadable\" and started from the defaults"));
        Restart();  // what was kept aside is on disk already
        EXPECT_EQ(storage->ReadString("p.unreadable", "<none>"), text);
        EXPECT_FALSE(storage->Contains("p"));
    }
}

TEST_F(PlayerTest, ASecondUnreadableDocumentDoesNotOverwriteTheFirstOneKeptAside) {
    storage->WriteString("p", "first");
    Register();
    storage->WriteString("p", "second");
    player.LoadAll();
    EXPECT_EQ(storage->ReadString("p.unreadable"), "first");
    EXPECT_EQ(storage->ReadString("p.unreadable.2"), "second");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept it under \"p.unreadable.2\""));
}

TEST_F(PlayerTest, AValueOfTheWrongTypeGivesThatKeysDefaultAndTheRestStillLoads) {
    struct Case {
        const char* document;
        const char* key;
    };
    const Case cases[] = {
        {R"({"c": "abc", "gl": 5, "CAAB": ["speed"]})", "c"},
        {R"({"c": 2.5, "gl": 5, "CAAB": ["speed"]})", "c"},
        {R"({"c": 3000000000, "gl": 5, "CAAB": ["speed"]})", "c"},
        {R"({"c": [1], "gl": 5, "CAAB": ["speed"]})", "c"},
        {R"({"c": 40, "gl": "5", "CAAB": ["speed"]})", "gl"},
        {R"({"c": 40, "gl": 5, "CAAB": "speed"})", "CAAB"},
        {R"({"c": 40, "gl": 5, "CAAB": ["speed", 2]})", "CAAB"},
    };
    Register();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        storage->WriteString("p", c.document);
        log.Clear();
        player.LoadAll();
        const std::string key = c.key;
        EXPECT_EQ(wallet->Get("c"), key == "c" ? 0 : 40);
        EXPECT_EQ(progress->Get("gl"), key == "gl" ? 1 : 5);
        EXPECT_EQ(abilities->ids,
                  key == "CAAB" ? std::vector<std::string>{} : std::vector<std::string>{"speed"});
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save data \"" + key + "\": expected "));
        EXPECT_EQ(log.Count("Save data"), 1);
    }
}

TEST_F(PlayerTest, AChangeSavesEveryHolderAndReachesDiskAtOnce) {
    Register();
    wallet->Set("c", 70);  // changed without a save of its own
    progress->Change("cl", 1);
    Restart();
    Player restarted(*storage);
    auto reloaded = std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"c", 0}});
    auto reloadedProgress =
        std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"cl", 0}});
    restarted.AddHolders({reloadedProgress, reloaded});
    EXPECT_EQ(reloaded->Get("c"), 70);
    EXPECT_EQ(reloadedProgress->Get("cl"), 1);
}

TEST_F(PlayerTest, AHolderRegisteredTwiceLoadsTwiceAndSavesTwicePerChange) {
    player.AddHolders({progress, wallet, progress});
    EXPECT_EQ(progress->loads, 2);
    log.Clear();
    progress->Change("cl", 3);
    EXPECT_EQ(log.Count("Saving Player: \n"), 2);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    EXPECT_EQ(Json::parse(StoredDocument()).dump(), R"({"cl":3,"gl":1,"gameCount":0,"c":0,"subs":0})");
}

TEST_F(PlayerTest, TwoHoldersWritingTheSameKeyStoreNothing) {
    storage->WriteString("p", gameDocument);
    auto rival = std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"gl", 0}});
    player.AddHolders({progress, rival});
    progress->Change("cl", 13);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Saving Player failed, nothing was stored: the key \"gl\" is already"));
    EXPECT_FALSE(log.Contains("Saving Player: \n"));
    EXPECT_EQ(StoredDocument(), gameDocument);
}

TEST_F(PlayerTest, GetHolderFindsTheFirstHolderOfExactlyThatClass) {
    auto derived = std::make_shared<DerivedCounterHolder>(std::vector<std::pair<std::string, int>>{{"x", 0}});
    player.AddHolders({derived, abilities});
    EXPECT_EQ(player.GetHolder<CounterHolder>(), nullptr);  // a derived class does not match
    EXPECT_EQ(player.GetHolder<DerivedCounterHolder>(), derived);
    EXPECT_EQ(player.GetHolder<ThrowingHolder>(), nullptr);
    player.AddHolders({progress, wallet});
    EXPECT_EQ(player.GetHolder<CounterHolder>(), progress);
}

TEST_F(PlayerTest, AHolderThatOutlivesTheStoreNoLongerSaves) {
    {
        Player shortLived(*storage);
        shortLived.AddHolders({wallet});
    }
    log.Clear();
    wallet->Change("c", 5);
    EXPECT_FALSE(log.Contains("Saving Player"));
    EXPECT_FALSE(storage->Contains("p"));
}

TEST_F(PlayerTest, AHolderThatFailsToLoadLeavesTheOthersTheirData) {
    storage->WriteString("p", gameDocument);
    player.AddHolders({std::make_shared<ThrowingHolder>(), wallet});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player: a holder failed to load: holder broke"));
    EXPECT_EQ(wallet->Get("c"), 340);
}

}  // namespace
