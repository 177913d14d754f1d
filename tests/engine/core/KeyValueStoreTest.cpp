/*
 * Checks a persistent store of strings and integers kept in one JSON file, often by closing one
 * KeyValueStore and opening another on the same folder. Changes stay in memory until Flush or the
 * destructor writes them, by way of a temporary file. Inner scopes matter here: leaving one
 * destroys the store, and so saves what is pending before the next store loads. The tests also
 * cover failed and interrupted writes, unreadable files, values of foreign types, bad UTF-8 and
 * the choice of folder.
 */
#include "engine/core/KeyValueStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A missing file and an empty one both come back as "",
// so a test that must tell them apart asks fs::exists.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // next one runs. Earlier content is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

// Each test gets a fresh folder of its own under the system's temporary folder.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's in place, so it needs a writable string;
        // folder is set only once the directory exists.
        std::string pattern = (fs::temp_directory_path() / "sawrooms-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // store.json is the name used when the constructor is given only a folder.
    fs::path StorePath() const { return folder / "store.json"; }

    fs::path folder;
};

TEST_F(KeyValueStoreTest, ValuesSurviveIntoANewInstance) {
    {
        KeyValueStore store(folder);
        store.WriteInt("level", 7);
        // The lower edge of what the store accepts; one less is dropped in a later test.
        store.WriteInt("lowest", INT_MIN);
        // Quotes, a line break and non-ASCII letters have to pass through JSON escaping and back
        // unchanged.
        store.WriteString("name", "Ünïcode \"quoted\"\n");
        ASSERT_TRUE(store.Flush());
        store.WriteInt("coins", 120);  // left for the destructor to write
    }
    KeyValueStore reloaded(folder);
    EXPECT_EQ(reloaded.ReadInt("level"), 7);
    EXPECT_EQ(reloaded.ReadInt("lowest"), INT_MIN);
    EXPECT_EQ(reloaded.ReadInt("coins"), 120);
    EXPECT_EQ(reloaded.ReadString("name"), "Ünïcode \"quoted\"\n");
}

TEST_F(KeyValueStoreTest, AKeyOfTheOtherTypeReadsAsTheDefault) {
    KeyValueStore store(folder);
    store.WriteInt("number", 3);
    store.WriteString("text", "3");
    EXPECT_TRUE(store.Contains("number"));
    // There is no conversion in either direction: a stored 3 is not read as "3", nor the text "3"
    // as 3.
    EXPECT_EQ(store.ReadString("number", "none"), "none");
    EXPECT_EQ(store.ReadInt("text", -1), -1);
    EXPECT_EQ(store.ReadInt("missing", 42), 42);
    EXPECT_EQ(store.ReadString("missing"), "");
    EXPECT_FALSE(store.Contains("missing"));

    store.WriteString("number", "now text");  // setting replaces the type too
    EXPECT_EQ(store.ReadString("number"), "now text");
    EXPECT_EQ(store.ReadInt("number", 9), 9);
}

TEST_F(KeyValueStoreTest, DeletedKeysStayDeletedAfterReload) {
    {
        KeyValueStore store(folder);
        store.WriteInt("a", 1);
        store.WriteInt("b", 2);
        store.WriteInt("c", 3);
        store.Remove("b");
        // Removing a key that was never set is allowed and leaves the others alone.
        store.Remove("never-set");
        EXPECT_FALSE(store.Contains("b"));
    }
    {
        KeyValueStore store(folder);
        EXPECT_TRUE(store.Contains("a"));
        EXPECT_FALSE(store.Contains("b"));
        // No Flush follows, so the third store shows that the destructor saves an emptied store
        // too.
        store.Clear();
        EXPECT_FALSE(store.Contains("a"));
    }
    KeyValueStore store(folder);
    EXPECT_FALSE(store.Contains("a"));
    EXPECT_FALSE(store.Contains("c"));
}

TEST_F(KeyValueStoreTest, FlushWritesOnlyWhenSomethingChanged) {
    KeyValueStore store(folder);
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(StorePath()));  // nothing set, nothing written

    store.WriteInt("a", 1);
    ASSERT_TRUE(store.Flush());
    // The file is taken away behind the store's back, so its return would betray a write.
    fs::remove(StorePath());
    store.WriteInt("a", 1);  // same value: not a change
    store.Remove("missing");
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(StorePath()));
}

TEST_F(KeyValueStoreTest, CreatesAMissingFolder) {
    const fs::path nested = folder / "a" / "b";
    {
        KeyValueStore store(nested, "prefs.json");
        // The constructor makes both missing levels itself, before anything is set.
        EXPECT_TRUE(fs::is_directory(nested));
        store.WriteString("k", "v");
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(KeyValueStore(nested, "prefs.json").ReadString("k"), "v");
}

TEST_F(KeyValueStoreTest, ACrashBeforeTheRenameLeavesTheOldValues) {
    {
        KeyValueStore store(folder);
        store.WriteInt("level", 4);
    }
    // What a crash in the middle of a flush leaves: a partial temporary file beside the intact store.
    KeyValueStore probe(folder);
    // The probe is there to tell the temporary file's path. It changes nothing, so it has nothing
    // to write when it is destroyed.
    const fs::path temporary = probe.TemporaryPath();
    // A rename replaces its target in one step only within one file system, so the temporary file
    // has to sit beside the store.
    ASSERT_EQ(temporary.parent_path(), folder);
    WriteText(temporary, "{\"level\": 5, \"na");

    LogCapture log;
    KeyValueStore store(folder);
    EXPECT_EQ(store.ReadInt("level"), 4);
    // Opening the store clears the leftover away without a word in the log, and the half-written
    // level 5 is not taken over.
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KeyValueStoreTest, AFailedFlushLogsAndLosesNothing) {
    // Opened before the blocking folder is made, because opening a store also clears away a
    // leftover at the temporary path.
    KeyValueStore store(folder);
    // A folder where the temporary file must go makes writing it fail, even for a privileged user.
    fs::create_directories(store.TemporaryPath() / "blocker");
    store.WriteInt("coins", 55);
    {
        LogCapture log;
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(log.Contains(LogLevel::Error, StorePath().string()));
    }
    // The value is still in memory, and the failed write left no store file behind.
    EXPECT_EQ(store.ReadInt("coins"), 55);
    EXPECT_FALSE(fs::exists(StorePath()));

    fs::remove_all(store.TemporaryPath());
    EXPECT_TRUE(store.Flush());  // still dirty, so the retry writes
    EXPECT_EQ(KeyValueStore(folder).ReadInt("coins"), 55);
}

// The browser copies the save into its own storage from this call, so it must follow every write
// that landed, and only those.
TEST_F(KeyValueStoreTest, TheAfterWriteCallFollowsEachLandedWriteOnly) {
    KeyValueStore store(folder);
    std::vector<std::string> seen;  // the file's text at each call
    // Reading the file inside the call shows that the new text is already in place by then. seen
    // is destroyed before store, so every change must be flushed by the end of the test, or a
    // write from the destructor could call into a dead vector.
    store.SetAfterWrite([&] { seen.push_back(ReadText(StorePath())); });

    EXPECT_TRUE(store.Flush());  // nothing changed: no write, no call
    EXPECT_TRUE(seen.empty());

    store.WriteInt("level", 2);
    ASSERT_TRUE(store.Flush());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("\"level\": 2"), std::string::npos);

    fs::create_directories(store.TemporaryPath() / "blocker");  // the next write fails
    store.WriteInt("level", 3);
    {
        LogCapture log;
        EXPECT_FALSE(store.Flush());
    }
    // The failed write made no call. Level 3 stays pending and goes out with the retry below.
    EXPECT_EQ(seen.size(), 1u);

    fs::remove_all(store.TemporaryPath());
    ASSERT_TRUE(store.Flush());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[1].find("\"level\": 3"), std::string::npos);
}

TEST_F(KeyValueStoreTest, UnreadableFilesAreKeptAsideAndDefaultsUsed) {
    // Each text spoils the whole file: ok is lost with it, although its own value is fine. Nesting
    // counts the outer object, so 256 brackets inside it make 257 levels.
    const std::string damaged[] = {
        "{\"level\": 3",                     // cut off
        "",                                  // empty
        "[1, 2]",                            // root not an object
        "{\"ok\": 1, \"p\": 1e999}",           // a number beyond the JSON library's range
        "{\"ok\": 1, \"p\": " + std::string(60000, '[') + std::string(60000, ']') + "}",  // too deep
        "{\"ok\": 1, \"p\": " + std::string(256, '[') + std::string(256, ']') + "}",  // 257 levels
    };
    for (const std::string& text : damaged) {
        WriteText(StorePath(), text);
        const fs::path aside = folder / "store.json.damaged-1";
        // Spans the store's whole life, so a single entry means that neither opening nor closing
        // it adds a second one.
        LogCapture log;
        {
            KeyValueStore store(folder);
            EXPECT_FALSE(store.Contains("level")) << text;
            EXPECT_FALSE(store.Contains("ok")) << text;
            EXPECT_EQ(store.ReadInt("level", 1), 1);
        }
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u) << text;
        EXPECT_EQ(entries[0].level, LogLevel::Warning);
        EXPECT_NE(entries[0].text.find(StorePath().string()), std::string::npos) << entries[0].text;
        EXPECT_NE(entries[0].text.find(aside.string()), std::string::npos) << entries[0].text;
        EXPECT_EQ(ReadText(aside), text);
        // The damaged file is moved and not copied, and a store without changes writes no new one.
        EXPECT_FALSE(fs::exists(StorePath()));
        // Frees the name, so that the next round gets the suffix 1 again.
        fs::remove(aside);
    }
}

TEST_F(KeyValueStoreTest, AValueOfATypeTheStoreDoesNotHoldIsDroppedAloneWithAWarningNamingIt) {
    // The last three are whole numbers that do not fit: -2147483649 is one below the lowest 32-bit
    // integer, and 18446744073709551615 is 2^64 - 1. Cut to 32 bits they would pass for 2147483647
    // and -1, so the range has to be checked before narrowing.
    const std::string oddValues[] = {"2.5", "null", "true", "[true]", "{\"x\": 1}", "9999999999",
                                     "-2147483649", "18446744073709551615"};
    for (const std::string& odd : oddValues) {
        SCOPED_TRACE(odd);
        // p holds a string that itself looks like JSON; it must come back as text and not be taken
        // for an object.
        const std::string text = "{\"ok\": 1, \"odd\": " + odd + ", \"p\": \"{\\\"c\\\": 5}\"}";
        WriteText(StorePath(), text);
        const fs::path copy = folder / "store.json.damaged-1";
        LogCapture log;
        {
            KeyValueStore store(folder);
            EXPECT_EQ(store.ReadInt("ok"), 1);
            EXPECT_EQ(store.ReadString("p"), "{\"c\": 5}");
            EXPECT_FALSE(store.Contains("odd"));
        }
        EXPECT_EQ(log.Count("'odd'"), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "the value of 'odd' is neither a string nor a 32-bit integer"));
        // Unlike an unreadable file, this one keeps its good values in use, and the copy preserves
        // the dropped value exactly as it was written.
        EXPECT_EQ(ReadText(copy), text) << "the file as it was is kept";
        // The store was written again without the odd value, so the next start has nothing to say.
        log.Clear();
        KeyValueStore reopened(folder);
        EXPECT_EQ(reopened.ReadInt("ok"), 1);
        EXPECT_EQ(log.Entries().size(), 0u);
        EXPECT_FALSE(fs::exists(folder / "store.json.damaged-2"));
        fs::remove(copy);
    }
    // The depth bound holds exactly: 256 levels read (as a value the store does not hold).
    WriteText(StorePath(), "{\"ok\": 1, \"deep\": " + std::string(255, '[') + std::string(255, ']') + "}");
    // One level less than in the test before: 255 brackets and the object make 256, so the file is
    // read and only deep is dropped.
    EXPECT_EQ(KeyValueStore(folder).ReadInt("ok"), 1);
}

TEST_F(KeyValueStoreTest, TextThatIsNotUtf8NeverStopsAFlush) {
    LogCapture log;
    {
        KeyValueStore store(folder);
        // Three bytes are wrong: ff and fe never occur in UTF-8, and c3 opens a two-byte sequence
        // that the end of the text cuts short.
        store.WriteString("name", std::string("ok \xff\xfe bad \xc3"));
        store.WriteString("good", "Ünïcode");
        EXPECT_TRUE(store.Flush());
        // Each bad byte became one U+FFFD, which is EF BF BD in UTF-8. The running store returns
        // the repaired text too, so memory and file agree.
        EXPECT_EQ(store.ReadString("name"), "ok \xEF\xBF\xBD\xEF\xBF\xBD bad \xEF\xBF\xBD");
        store.WriteInt("later", 3);
        EXPECT_TRUE(store.Flush()) << "a later flush writes too";
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the text for 'name' is not valid UTF-8"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Could not save"));
    KeyValueStore reopened(folder);
    EXPECT_EQ(reopened.ReadString("name"), "ok \xEF\xBF\xBD\xEF\xBF\xBD bad \xEF\xBF\xBD");
    EXPECT_EQ(reopened.ReadString("good"), "Ünïcode");
    EXPECT_EQ(reopened.ReadInt("later"), 3);
}

TEST_F(KeyValueStoreTest, EveryKindOfBadUtf8IsReplacedAndGoodTextKeptAsItIs) {
    struct Case {
        std::string text;
        bool valid;
    };
    // An overlong form spells a character in more bytes than it needs, such as C0 AF for a slash.
    // Like a surrogate, it has a plausible lead byte and continuation bytes, so a check of
    // sequence lengths alone would let both through. The last text is built with a length of 3,
    // since a plain literal would end at its zero byte.
    const Case cases[] = {
        {"plain", true},
        {"\xC3\xA9t\xC3\xA9", true},            // two-byte sequences
        {"\xE2\x82\xAC", true},                 // three bytes
        {"\xF0\x9F\x98\x80", true},             // four bytes
        {"\xF4\x8F\xBF\xBF", true},             // the last code point
        {"\xC0\xAF", false},                     // an overlong form
        {"\xE0\x80\xAF", false},                 // another
        {"\xED\xA0\x80", false},                 // a surrogate
        {"\xF4\x90\x80\x80", false},             // beyond U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\x80", false},                         // a continuation on its own
        {"\xE2\x82", false},                     // cut short
        {std::string("a\0b", 3), true},          // a zero byte is text too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        {
            KeyValueStore store(folder);
            store.WriteString("k", c.text);
            // Works both ways: valid text must come back equal, and bad text must come back
            // changed. The warning has to follow the same split.
            EXPECT_EQ(store.ReadString("k") == c.text, c.valid);
            EXPECT_EQ(log.Contains(LogLevel::Warning, "'k' is not valid UTF-8"), !c.valid);
            EXPECT_TRUE(store.Flush());
        }
        // Repeats the comparison through the file, so that writing and parsing must keep good
        // text, zero byte included.
        EXPECT_EQ(KeyValueStore(folder).ReadString("k") == c.text, c.valid);
    }
}

TEST_F(KeyValueStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    // This is not JSON at all; opening and closing a store on it moves it aside under the suffix
    // 1, and the second one then has to take 2.
    WriteText(StorePath(), "first damaged");
    { KeyValueStore store(folder); }
    WriteText(StorePath(), "second damaged");
    LogCapture log;
    KeyValueStore store(folder);
    store.WriteInt("fresh", 1);
    EXPECT_TRUE(store.Flush());

    EXPECT_EQ(ReadText(folder / "store.json.damaged-1"), "first damaged");
    EXPECT_EQ(ReadText(folder / "store.json.damaged-2"), "second damaged");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, (folder / "store.json.damaged-2").string()));
    EXPECT_EQ(KeyValueStore(folder).ReadInt("fresh"), 1);
}

// Restores SAWROOMS_DATA_DIR to what it was before the test.
class DataDirVariable {
public:
    DataDirVariable() {
        // Copied into a string, because the pointer from getenv may stop being valid once the
        // variable is changed. An empty optional keeps "not set" apart from "set to an empty
        // text".
        if (const char* value = std::getenv(kName)) saved = value;
    }
    ~DataDirVariable() {
        if (saved)
            setenv(kName, saved->c_str(), 1);
        else
            unsetenv(kName);
    }
    void Set(const char* value) {
        // nullptr removes the variable while "" leaves it set but empty; the cases below need
        // both.
        if (value)
            setenv(kName, value, 1);
        else
            unsetenv(kName);
    }

private:
    static constexpr const char* kName = "SAWROOMS_DATA_DIR";
    std::optional<std::string> saved;
};

TEST(KeyValueStoreFolder, SettingThenEnvironmentThenPlatformDefault) {
    struct Case {
        const char* setting;
        const char* environment;  // nullptr: not set
        const char* expected;
    };
    // An empty setting or variable counts as not given, so the next source is asked. A relative
    // path is returned as it stands.
    const Case cases[] = {
        {"/from/setting", "/from/env", "/from/setting"},
        {"", "/from/env", "/from/env"},
        {"", "", "/platform"},
        {"", nullptr, "/platform"},
        {"relative/dir", nullptr, "relative/dir"},
    };
    // Made before the loop, so the variable gets its earlier value back once all cases are done.
    DataDirVariable variable;
    for (const Case& c : cases) {
        variable.Set(c.environment);
        EXPECT_EQ(KeyValueStore::ResolveFolder(c.setting, "/platform"), fs::path(c.expected))
            << "setting '" << c.setting << "'";
    }
}

}  // namespace
}  // namespace engine
