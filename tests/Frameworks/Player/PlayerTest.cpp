/*
 * Exercises Player against a real key-value store on disk, using small holder classes defined
 * here. AddHolders applies the document stored under "p" to the holders through ApplyData; later a
 * holder's FireValueChangeEvent makes Player collect what the registered holders write in
 * SerializeInto and store it as one document. PlayerTest takes storage, log and Restart from its
 * base fixture and builds player on that storage, so after a Restart a test has to go on with a
 * new Player. The tests cover defaults, wrong types, unreadable documents, unknown keys, logging
 * and the lifetime of holders.
 */
#include "Frameworks/Player/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
        // Needs this->defaults, because the parameter of the same name has already been moved
        // from.
        for (const auto& [key, value] : this->defaults) values.push_back(value);
    }
    int Get(const std::string& key) const { return values[IndexOf(key)]; }
    // Changes the value in memory only.
    void Set(const std::string& key, int value) { values[IndexOf(key)] = value; }
    // The value is set before the event fires, since the save that the event sets off reads it
    // back through SerializeInto.
    void Change(const std::string& key, int value) {
        Set(key, value);
        FireValueChangeEvent();
    }
    // Keys go in by the order of defaults, which the comparisons of whole documents rely on.
    void SerializeInto(Json& token) override {
        for (std::size_t i = 0; i < defaults.size(); ++i)
            JsonHelper::Add(token, defaults[i].first, values[i]);
    }
    // Overwrites every value, with the default where the document has none, so nothing from before
    // the load survives. The loads counter and givenKeys let a test see how often and with which
    // keys it was called.
    void ApplyData(const Json& token) override {
        ++loads;
        givenKeys.clear();
        for (const auto& [key, value] : token.items()) givenKeys.push_back(key);
        for (std::size_t i = 0; i < defaults.size(); ++i)
            values[i] = JsonHelper::TryParse(token, defaults[i].first, defaults[i].second);
    }
    // Says which keys it reads only when asked to; by default it may read any.
    std::optional<std::vector<std::string>> ReadKeys() const override {
        if (!declaresKeys) return std::nullopt;
        std::vector<std::string> keys;
        for (const auto& [key, value] : defaults) keys.push_back(key);
        return keys;
    }
    int loads = 0;
    bool declaresKeys = false;
    std::vector<std::string> givenKeys;  // the keys of the document it was last given

private:
    // An unknown key throws, so a misspelt key in a test shows up as an error and not as a
    // plausible value.
    std::size_t IndexOf(const std::string& key) const {
        for (std::size_t i = 0; i < defaults.size(); ++i)
            if (defaults[i].first == key) return i;
        throw std::out_of_range(key);
    }
    // values[i] belongs to defaults[i]; both keep the same length and order once constructed.
    std::vector<std::pair<std::string, int>> defaults;
    std::vector<int> values;
};

// Adds nothing to its base; it lets GetHolder be tested with an object whose class only derives
// from the one asked for.
class DerivedCounterHolder : public CounterHolder {
public:
    using CounterHolder::CounterHolder;
};

// A list of ids under one key, as the held abilities are saved.
class IdsHolder : public PlayerDataHolder {
public:
    void SerializeInto(Json& token) override { JsonHelper::Add(token, "CAAB", ids); }
    // A missing or null key empties the list instead of leaving the earlier ids.
    void ApplyData(const Json& token) override {
        ids = JsonHelper::TryParse(token, "CAAB", std::vector<std::string>{});
    }
    std::vector<std::string> ids;
};

// Fails at every load and writes no keys, so it can be registered beside a working holder without
// changing what is saved.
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
    // Loads at once, so a test that wants a stored document must write it before this call or call
    // LoadAll afterwards.
    void Register() { player.AddHolders({progress, abilities, wallet}); }

    std::shared_ptr<CounterHolder> progress = std::make_shared<CounterHolder>(
        std::vector<std::pair<std::string, int>>{{"cl", 0}, {"gl", 1}, {"gameCount", 0}});
    std::shared_ptr<IdsHolder> abilities = std::make_shared<IdsHolder>();
    std::shared_ptr<CounterHolder> wallet =
        std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"c", 0}, {"subs", 0}});
    // Bound to the storage object that the base constructor made. Restart replaces that object, so
    // player must not be used after it.
    Player player{*storage};
};

TEST_F(PlayerTest, FirstStartLogsAnEmptyDocumentGivesDefaultsAndWritesNothing) {
    Register();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading player: \n{}"));
    EXPECT_EQ(progress->Get("cl"), 0);
    EXPECT_EQ(progress->Get("gl"), 1);
    EXPECT_TRUE(abilities->ids.empty());
    EXPECT_EQ(wallet->Get("c"), 0);
    // Loading alone must not create a document; only a change does.
    EXPECT_FALSE(storage->Contains("p"));
}

TEST_F(PlayerTest, ADocumentWrittenByTheGameSavesBackWithTheSameKeysOrderAndValues) {
    storage->WriteString("p", gameDocument);
    Register();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading player: \n" + gameDocument));
    EXPECT_EQ(abilities->ids, (std::vector<std::string>{"speed", "reincarnation"}));

    wallet->Change("c", 340);  // a change that saves, with nothing different
    // Compared as text, so key order and indentation have to match too, not only the values.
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
        // The same holders are loaded again for each case, so a missing or null key must also
        // reset what the case before left: "c" is 250 after the first document and has to be 0
        // after the second.
        player.LoadAll();
        EXPECT_EQ(progress->Get("cl"), c.cl);
        EXPECT_EQ(progress->Get("gl"), c.gl);
        EXPECT_EQ(wallet->Get("c"), c.c);
        EXPECT_EQ(abilities->ids, c.ids);
    }
    // An empty text is contained in any entry, so this asks for no warning whatsoever, and the
    // next line does the same for errors.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(PlayerTest, AnUnreadableDocumentIsKeptAsideAndPlayStartsFromTheDefaults) {
    // Broken syntax is not the only reason to refuse a text: the array, the number, the string and
    // null are valid JSON, but the root has to be an object.
    const char* texts[] = {"not json", R"({"c": 5)", "", "[1, 2]", "42", R"("text")", "null"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Restart();
        // Also removes the "p.unreadable" of the previous text. Otherwise this one would be kept
        // under another name and the checks below would fail.
        storage->Clear();
        storage->WriteString("p", text);
        log.Clear();
        auto holder = std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"c", 3}});
        // Neither the default nor a stored value, so finding 3 afterwards shows that the defaults
        // were really applied and the holder was not just skipped.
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
    // Replaces the document while the first one is still kept aside, so its name is taken and the
    // second text has to go under a numbered one.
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
    // Each document holds one bad value among good ones. The key is the name that the warning must
    // show, which for a list element includes its index.
    const Case cases[] = {
        {R"({"c": "abc", "gl": 5, "CAAB": ["speed"]})", "c"},
        {R"({"c": 2.5, "gl": 5, "CAAB": ["speed"]})", "c"},
        {R"({"c": 3000000000, "gl": 5, "CAAB": ["speed"]})", "c"},
        {R"({"c": [1], "gl": 5, "CAAB": ["speed"]})", "c"},
        {R"({"c": 40, "gl": "5", "CAAB": ["speed"]})", "gl"},
        {R"({"c": 40, "gl": 5, "CAAB": "speed"})", "CAAB"},
        {R"({"c": 137.9, "gl": 5, "CAAB": ["speed"]})", "c"},
        {R"({"c": "137", "gl": 5, "CAAB": ["speed"]})", "c"},
        {R"({"c": 40, "gl": 5.5, "CAAB": ["speed"]})", "gl"},
        {R"({"c": 40, "gl": 5, "CAAB": 7})", "CAAB"},
        // A list keeps its strings; only the element that is none is left out.
        {R"({"c": 40, "gl": 5, "CAAB": ["speed", 2]})", "CAAB[1]"},
        {R"({"c": 40, "gl": 5, "CAAB": [null, "speed"]})", "CAAB[0]"},
    };
    Register();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        storage->WriteString("p", c.document);
        log.Clear();
        player.LoadAll();
        const std::string key = c.key;
        // The expected values follow from the key: the bad one gives its default (0, 1 or an empty
        // list), the others their stored 40, 5 and "speed". "CAAB[1]" and "CAAB[0]" equal none of
        // the compared names, so the list is still expected to hold "speed".
        EXPECT_EQ(wallet->Get("c"), key == "c" ? 0 : 40);
        EXPECT_EQ(progress->Get("gl"), key == "gl" ? 1 : 5);
        EXPECT_EQ(abilities->ids,
                  key == "CAAB" ? std::vector<std::string>{} : std::vector<std::string>{"speed"});
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save data \"" + key + "\": expected "));
        // Exactly one entry, so the good values beside the bad one convert without a warning.
        EXPECT_EQ(log.Count("Save data"), 1);
    }
}

TEST_F(PlayerTest, NumbersWithAnExactIntegerValueConvert) {
    struct Case {
        const char* document;
        int coins;
    };
    // An exponent or a zero fraction does no harm as long as the value is whole: 1.37e2 is 137.
    const Case cases[] = {
        {R"({"c": 137.0})", 137},
        {R"({"c": -2.0e3})", -2000},
        {R"({"c": 1.37e2})", 137},
        {R"({"c": -2147483648.0})", -2147483648},
        {R"({"c": 2147483648.0})", 0},  // beyond 32 bits: the default, with the warning
        {R"({"c": 1e300})", 0},
    };
    Register();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        storage->WriteString("p", c.document);
        log.Clear();
        player.LoadAll();
        EXPECT_EQ(wallet->Get("c"), c.coins);
        // No accepted number in the table is 0, so an expected 0 also marks the cases that must
        // warn.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "Save data \"c\""), c.coins == 0);
    }
}

TEST_F(PlayerTest, ADocumentTheJsonLibraryRefusesOrThatIsTooDeepIsKeptAsideAsUnreadable) {
    struct Case {
        std::string document;
        const char* problem;
    };
    // Alone it is also an array where an object is needed, yet the table expects the depth to be
    // given as the reason.
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    // The root object counts as a level: 256 arrays inside it make 257 and are refused, while the
    // 255 at the end of the test make 256 and are read.
    const Case cases[] = {
        {R"({"c": 1e999})", "number overflow"},
        {R"({"gl": 5, "x": {"y": [1, -1e400]}})", "number overflow"},
        {R"({"c": 5, "x": )" + deep + "}", "nested deeper than 256 levels"},
        {deep, "nested deeper than 256 levels"},
        // Big documents are checked before they are built; the reasons stay the same.
        {R"({"x": ")" + std::string(100000, 'a') + R"(", "c": 1e999})", "number overflow"},
        {R"({"x": ")" + std::string(100000, 'a') + R"(", "c": 5)", "syntax error"},
        {R"({"x": )" + std::string(256, '[') + std::string(256, ']') + "}", "nested deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document.substr(0, 40));
        Restart();
        storage->Clear();
        storage->WriteString("p", c.document);
        log.Clear();
        auto holder = std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"c", 3}});
        Player store(*storage);
        store.AddHolders({holder});
        EXPECT_EQ(holder->Get("c"), 3);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.problem));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept it under \"p.unreadable\""));
        EXPECT_FALSE(storage->Contains("p"));
        EXPECT_TRUE(storage->Contains("p.unreadable"));
    }
    // Exactly at the bound the document still reads.
    storage->WriteString("p", R"({"c": 8, "x": )" + std::string(255, '[') + std::string(255, ']') + "}");
    auto holder = std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"c", 3}});
    Player store(*storage);
    store.AddHolders({holder});
    EXPECT_EQ(holder->Get("c"), 8);
}

TEST_F(PlayerTest, TheLogShowsTheFirstKilobytesOfAHugeDocumentAndItsSize) {
    Register();
    // Assigned without an event; the long list reaches the document because the wallet's change
    // below saves the other holders as well.
    abilities->ids.assign(20000, "speed_up");
    log.Clear();
    wallet->Change("c", 1);  // saves
    player.LoadAll();
    for (const char* words : {"Saving Player: \n{", "Loading player: \n{"}) {
        SCOPED_TRACE(words);
        // Without this flag the checks in the loop would pass when no entry starts with these
        // words.
        bool found = false;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (!entry.text.starts_with(words)) continue;
            found = true;
            // The extra 100 bytes leave room for the heading and for the closing note with the
            // size.
            EXPECT_LE(entry.text.size(), Player::LoggedDocumentLimit + 100);
            EXPECT_TRUE(entry.text.ends_with(" bytes in all)")) << entry.text.substr(entry.text.size() - 60);
            EXPECT_NE(entry.text.find("... (" + std::to_string(StoredDocument().size()) + " bytes in all)"),
                      std::string::npos);
        }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(abilities->ids.size(), 20000u) << "the stored document is whole";
    // A small document is still logged whole.
    EXPECT_EQ(Player::LogForm("{}"), "{}");
}

TEST_F(PlayerTest, AChangeSavesEveryHolderAndReachesDiskAtOnce) {
    Register();
    wallet->Set("c", 70);  // changed without a save of its own
    progress->Change("cl", 1);
    Restart();
    // A second Player with new holders reads the document from the reopened store, so the values
    // cannot come from the first holders' memory.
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
    // Although progress is registered twice, its keys appear once and the save is not refused for
    // a repeated key.
    EXPECT_EQ(Json::parse(StoredDocument()).dump(), R"({"cl":3,"gl":1,"gameCount":0,"c":0,"subs":0})");
}

TEST_F(PlayerTest, TwoHoldersWritingTheSameKeyStoreNothing) {
    storage->WriteString("p", gameDocument);
    // Writes "gl", which progress writes too, so every save by this player meets the clash.
    auto rival = std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"gl", 0}});
    player.AddHolders({progress, rival});
    progress->Change("cl", 13);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Saving Player failed, nothing was stored: the key \"gl\" is already"));
    EXPECT_FALSE(log.Contains("Saving Player: \n"));
    // A save is all or nothing: "cl" stays 12 in the stored text although the holder now has 13.
    EXPECT_EQ(StoredDocument(), gameDocument);
}

TEST_F(PlayerTest, GetHolderFindsTheFirstHolderOfExactlyThatClass) {
    auto derived = std::make_shared<DerivedCounterHolder>(std::vector<std::pair<std::string, int>>{{"x", 0}});
    player.AddHolders({derived, abilities});
    EXPECT_EQ(player.GetHolder<CounterHolder>(), nullptr);  // a derived class does not match
    EXPECT_EQ(player.GetHolder<DerivedCounterHolder>(), derived);
    EXPECT_EQ(player.GetHolder<ThrowingHolder>(), nullptr);
    player.AddHolders({progress, wallet});
    // progress and wallet are both exactly CounterHolder, so the one registered first is returned.
    // The derived holder was added before them and is still passed over.
    EXPECT_EQ(player.GetHolder<CounterHolder>(), progress);
}

TEST_F(PlayerTest, AHolderThatOutlivesTheStoreNoLongerSaves) {
    {
        // Destroyed at the end of the block while the fixture keeps wallet alive, so the later
        // change must not reach it. The fixture's own player was never given wallet here, which
        // leaves shortLived as the only possible source of a save.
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
    // The failing holder comes first, so wallet gets its 340 only if the exception is stopped at
    // that holder and the loading goes on.
    player.AddHolders({std::make_shared<ThrowingHolder>(), wallet});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player: a holder failed to load: holder broke"));
    EXPECT_EQ(wallet->Get("c"), 340);
}

// Keys that no holder writes (of a later version of the game, say) are written back at every save
// byte for byte as they were stored, whether the holders say which keys they read or not.
TEST_F(PlayerTest, KeysNoHolderWritesSurviveEverySaveAsTheyWereStored) {
    struct Case {
        std::string document;
        std::string kept;  // as it must stay in the stored document
    };
    // The kept texts are spelled in ways that parsing and printing would change, such as 12.50
    // becoming 12.5 or \/ becoming a plain slash. Finding them unchanged shows that the stored
    // text itself was carried over.
    const Case cases[] = {
        {R"({"c": 5, "history": [{"room": 1, "seconds": 12.50}]})", R"("history": [{"room": 1, "seconds": 12.50}])"},
        {R"({"later": "caf\u00e9 \/ x", "c": 5})", R"("later": "caf\u00e9 \/ x")"},
        {R"({"big": 123456789012345678901234567890})", R"("big": 123456789012345678901234567890)"},
        {R"({"cl": 2, "n": {"deep": [true, false, null, -0.0e+0]}, "gl": 3})",
         R"("n": {"deep": [true, false, null, -0.0e+0]})"},
        // Left to the library (a key with an escape): the value survives as the library prints it.
        {R"({"k\u0065y": 1.50, "c": 5})", R"("key": 1.5)"},
    };
    for (const bool declared : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.document + (declared ? " (keys declared)" : ""));
            Restart();
            storage->Clear();
            storage->WriteString("p", c.document);
            auto coins = std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"c", 0}});
            auto levels = std::make_shared<CounterHolder>(
                std::vector<std::pair<std::string, int>>{{"cl", 0}, {"gl", 1}});
            // Set before AddHolders, because the load happens there and the declared keys decide
            // what the holders are given.
            coins->declaresKeys = levels->declaresKeys = declared;
            Player store(*storage);
            store.AddHolders({coins, levels});
            // Some documents have no "c" and start from the default 0, so the expected value is
            // counted from what was loaded: 5 ends at 7, and 0 at 2.
            const int loaded = coins->Get("c");
            coins->Change("c", loaded + 1);
            coins->Change("c", loaded + 2);  // and a second save after the first
            const std::string stored = StoredDocument();
            EXPECT_NE(stored.find(c.kept), std::string::npos) << stored;
            std::string problem;
            // Reads the result with Player's own parser, since text carried over unparsed must
            // still leave a valid document around it.
            const std::optional<Json> reread = Player::ParseDocument(stored, problem);
            ASSERT_TRUE(reread) << problem;
            EXPECT_EQ((*reread)["c"], loaded + 2);
            EXPECT_FALSE(log.Contains(LogLevel::Warning, "cannot be read"));
        }
    }
}

TEST_F(PlayerTest, AHolderThatSaysWhichKeysItReadsIsGivenThoseAndTheOthersStayUnbuilt) {
    storage->WriteString("p", R"({"history": [1, 2, 3], "c": 7, "cl": 4, "later": {"x": 1}})");
    auto coins = std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"c", 0}});
    auto levels = std::make_shared<CounterHolder>(std::vector<std::pair<std::string, int>>{{"cl", 0}});
    coins->declaresKeys = levels->declaresKeys = true;
    player.AddHolders({coins, levels});
    EXPECT_EQ(coins->Get("c"), 7);
    EXPECT_EQ(levels->Get("cl"), 4);
    // A holder is given the keys declared by the whole group, not just its own: coins reads only
    // "c" but also receives "cl". "history" and "later", which neither declares, are left out.
    EXPECT_EQ(coins->givenKeys, (std::vector<std::string>{"c", "cl"}));
    // The log still shows every key.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "\"history\": [1, 2, 3]"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "\"later\": {\"x\": 1}"));
}

}  // namespace
