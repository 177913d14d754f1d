// The checker and the game agree: content that the game refuses at start, sawrooms-check reports,
// with the same words, for every case of one table run over the same copied content folder.
#include "app/StartCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/ContentCheckRun.h"
#include "app/GameSession.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/render/NullTextureStore.h"

namespace {

namespace fs = std::filesystem;

// The single test runs a table of small edits to the content. For each case it empties a temporary
// folder, copies the content in, applies the edit, starts a headless game session there, then runs
// the checker over the same files. The case's message is looked for both in the checker's joined
// errors and in the captured log. The edit must come before both runs, and the copy keeps it away
// from the source tree. The source root comes from SAWROOMS_SOURCE_DIR, or the working directory
// when that is unset.
fs::path ShippedContent() {
    const char* source = std::getenv("SAWROOMS_SOURCE_DIR");
    return fs::path(source ? source : ".") / "content";
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the one occurrence of `from` in the file (the case fails if there is none).
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    const std::size_t at = text.find(from);
    // ASSERT_NE leaves only this helper, not the test that called it, so the test loop has to look
    // for a fatal failure itself after each change.
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    text.replace(at, from.size(), to);
    // The temporary stream closes at the end of this statement, so the new text is in the file
    // before the game or the checker opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The last two fields go together: a case that starts has a null message, which makes the test
// demand an empty report, and a refused case needs a message, since its report must not be empty.
struct Case {
    const char* name;
    std::function<void(const fs::path& content)> change;
    bool gameStarts;
    const char* message;  // a part of a start error both report (none when the game starts)
};

class StartCheckTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    StartCheckTest() : folder(fs::temp_directory_path() / ("sawrooms-startcheck-" + std::to_string(::getpid()))) {}
    ~StartCheckTest() override { fs::remove_all(folder); }

    fs::path folder;
};

// The shipped catalogue's size, so the skip cases follow it as rooms join.
// The rooms every biome file of the catalogue lists.
int ShippedLevelCount() {
    int rooms = 0;
    for (const auto& entry : fs::directory_iterator(ShippedContent() / "levels")) {
        // levels.json lists the biome files and not rooms, so it adds nothing to the count.
        if (entry.path().filename() == "levels.json") continue;
        const std::string text = ReadText(entry.path());
        // Counts by searching the text instead of parsing it, so every room entry has to begin
        // with exactly "rooms/room- to be seen.
        for (std::size_t at = text.find("\"rooms/room-"); at != std::string::npos; at = text.find("\"rooms/room-", at + 1))
            ++rooms;
    }
    return rooms;
}

// The search text includes the shipped value 3, so changing skipLevels in game.json makes these
// cases fail in Replace until this string follows. The number is captured by value because the
// returned function runs after this call has ended.
std::function<void(const fs::path&)> SkipLevels(int skip) {
    return [skip](const fs::path& c) {
        Replace(c / "scenes/game.json", R"("skipLevels": 3)", "\"skipLevels\": " + std::to_string(skip));
    };
}

TEST_F(StartCheckTest, WhatTheGameRefusesAtStartTheCheckerReports) {
    const int levels = ShippedLevelCount();
    // Guards the boundary cases built from the count. With 30 rooms, skips of 30 and 42 must be
    // refused and 29 leaves one room to play; with a count of 0, the last of these would turn into
    // a skip of -1.
    ASSERT_GT(levels, 4);
    const Case cases[] = {
        {"the shipped content", [](const fs::path&) {}, true, nullptr},
        {"no game scene", [](const fs::path& c) { fs::remove(c / "scenes/game.json"); }, false,
         "scenes/game.json: the game scene is missing"},
        {"a game scene that is not JSON", [](const fs::path& c) { Replace(c / "scenes/game.json", "{", "{,"); },
         false, "the game scene cannot be loaded"},
        {"an empty level list",
         [](const fs::path& c) { Replace(c / "levels/levels.json", R"(["levels/sawmill.json", "levels/foundry.json", "levels/ruins.json"])", "[]"); }, false,
         "The level catalogue has no levels (levels: 0, skipLevels: 3)"},
        {"as many levels skipped as there are", SkipLevels(levels), false, "field 'MasterInjector.skipLevels': The level catalogue must hold more levels than skipLevels"},
        {"more levels skipped than there are", SkipLevels(levels + 12), false, "must hold more levels than skipLevels"},
        {"a negative skip", SkipLevels(-1), false, "skipLevels must not be negative"},
        {"one level more than skipped still plays", SkipLevels(levels - 1), true, nullptr},
        {"a level entry that is no room template",
         [](const fs::path& c) { Replace(c / "levels/sawmill.json", R"("rooms/room-02.json")", R"("rooms/end-trigger.json")"); },
         false, "levels/sawmill.json: field 'levels[2]': 'rooms/end-trigger.json' is no room template"},
        {"a level entry that does not exist",
         [](const fs::path& c) { Replace(c / "levels/sawmill.json", R"("rooms/room-02.json")", R"("rooms/room-99.json")"); },
         false, "the game scene cannot be loaded"},
        {"a room with a number beyond range",
         [](const fs::path& c) { Replace(c / "rooms/room-03.json", R"("duration": 2.75)", R"("duration": 1e400)"); },
         false, "the game scene cannot be loaded"},
        {"no level catalogue set",
         [](const fs::path& c) { Replace(c / "scenes/game.json", R"("levels": "levels/levels.json",)", ""); }, false,
         "field 'ResourcesLocator.levels': no level catalogue is set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the edits and the save data of the case before, so that each case differs from
        // the shipped content by its own change alone.
        fs::remove_all(folder);
        // The recursive copy creates the content folder but not its parent, so the parent has to
        // exist first.
        fs::create_directories(folder);
        fs::copy(ShippedContent(), folder / "content", fs::copy_options::recursive);
        c.change(folder / "content");
        // Without this, a Replace that found nothing would leave the shipped content in place and
        // the case would judge that instead. It ends the whole table, not just this case.
        if (::testing::Test::HasFatalFailure()) return;

        // The game's start, as `sawrooms --content DIR` makes it.
        bool started = false;
        // Declared outside the block below because the messages are read after the session is
        // gone.
        engine::LogCapture log;
        engine::Log::SetEcho(false);
        {
            // The session is declared last, so it is destroyed before the store, engine and
            // textures it was given. The block ends the game before the checker runs.
            engine::KeyValueStore store(folder / "data");
            engine::HeadlessRunner runner;
            engine::NullTextureStore textures;
            app::GameSession session(runner.GetEngine(), folder / "content", store, &textures);
            started = session.Start();
            // The game scene is built on the second frame, after the loading scene's own, so two
            // frames take a started case through that load as well.
            if (started) runner.RunFrames(2);
        }
        engine::Log::SetEcho(true);
        // The checker over the same folder.
        const engine::CheckReport report = app::CheckGameContent(folder / "content");
        std::string printed;
        // Each error ends with a line break, so a case's message has to lie within one error's
        // text.
        for (const engine::ContentError& e : report.errors) printed += e.ToString() + "\n";

        EXPECT_EQ(started, c.gameStarts);
        if (!started) {
            EXPECT_FALSE(report.errors.empty()) << "the checker passes content the game refuses";
        }
        if (c.message) {
            EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << "the game says it too";
        } else {
            EXPECT_EQ(printed, "");
        }
    }
}

}  // namespace
