// The replay file: what is written reads back the same, and every kind of broken file is refused
// with its name and the field at fault.
#include "app/Replay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// Each test gets a scratch folder on disk, so replays pass through real files. The round trip
// builds a replay in memory, saves it, loads it and compares the two; the refusal tests write raw
// text and hold the loader to its exact message. Loading and saving report failure through their
// result and put the reason in a string the caller passes in, which is why each test declares one
// and prints it when a check fails.
class ReplayFileTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests within one process reuse the same path, which works because they run one after another
    // and the destructor removes the folder in between.
    ReplayFileTest() : folder(std::filesystem::temp_directory_path() / ("sawrooms-replayfile-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
    }
    // Runs after a failed ASSERT too, since that only returns from the test body.
    ~ReplayFileTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement; the
        // loader then finds the whole text. Opening also truncates, so a name can be written
        // again.
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path folder;
};

// Values are picked so that a lossy round trip shows: a shown level that differs from the default,
// a seed too big for a signed 32-bit integer, and floats without a short exact decimal form.
app::Replay Sample() {
    app::Replay replay;
    replay.levelIndex = 3;
    // Without this field the shown level would be levelIndex + 1, here 4, so 12 proves the field
    // itself was stored.
    replay.shownLevel = 12;
    replay.seed = 4000000000u;
    replay.expected = {"lost Level 12", "won Level 12"};
    // "cl" has to equal levelIndex, or the loader refuses the file.
    replay.save = {{"c", 100}, {"CAAB", {"speed_up"}}, {"cl", 3}};
    app::ReplayFrame still;
    still.frameTime = 1.0f / 60.0f;
    replay.AddFrame(still);
    // Equal to the frame before and without pointer events, so it raises that entry's count to 2
    // instead of adding an entry.
    replay.AddFrame(still);
    app::ReplayFrame touch;
    touch.frameTime = 0.0213f;
    touch.horizontal = 0.70710677f;
    touch.vertical = -1.0f / 3.0f;
    // Together with the touch below, this covers all three phases, and the two lists differ in
    // length, so swapping them would be noticed.
    touch.pointers = {{0, engine::PointerPhase::Down, {270.5f, 801.0f}}, {2, engine::PointerPhase::Up, {1.0f, 2.0f}}};
    touch.touches = {{1, engine::PointerPhase::Move, {825.0f, 1245.5f}}};
    replay.AddFrame(touch);
    replay.AddFrame(touch);  // pointer events never fold
    return replay;
}

TEST_F(ReplayFileTest, WhatIsSavedLoadsBackExactly) {
    const app::Replay original = Sample();
    ASSERT_EQ(original.frames.size(), 3u) << "two still frames share an entry";
    // Counts played frames, not entries: 2 from the folded still entry, plus 1 for each of the two
    // touch entries.
    EXPECT_EQ(original.FrameCount(), 4u);
    std::string error;
    const std::filesystem::path file = folder / "a.replay.json";
    ASSERT_TRUE(app::SaveReplay(file, original, error)) << error;
    const auto loaded = app::LoadReplay(file, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->levelIndex, 3);
    EXPECT_EQ(loaded->ShownLevel(), 12);
    EXPECT_EQ(loaded->seed, 4000000000u);
    EXPECT_EQ(loaded->expected, original.expected);
    EXPECT_EQ(loaded->save, original.save);
    // Must stop the test on a mismatch, because the loop indexes both lists by the original's
    // size.
    ASSERT_EQ(loaded->frames.size(), original.frames.size());
    for (std::size_t i = 0; i < original.frames.size(); ++i) {
        const app::ReplayFrame& a = original.frames[i];
        const app::ReplayFrame& b = loaded->frames[i];
        // Bit for bit: a replay must feed the very same numbers.
        EXPECT_EQ(a.frameTime, b.frameTime) << i;
        EXPECT_EQ(a.horizontal, b.horizontal) << i;
        EXPECT_EQ(a.vertical, b.vertical) << i;
        EXPECT_EQ(a.count, b.count) << i;
        // Pairs of pointers let one loop check both lists without copying them.
        for (const auto& [x, y] : {std::pair{&a.pointers, &b.pointers}, std::pair{&a.touches, &b.touches}}) {
            ASSERT_EQ(x->size(), y->size()) << i;
            for (std::size_t p = 0; p < x->size(); ++p) {
                EXPECT_EQ((*x)[p].id, (*y)[p].id);
                EXPECT_EQ((*x)[p].phase, (*y)[p].phase);
                EXPECT_EQ((*x)[p].position, (*y)[p].position);
            }
        }
    }
}

TEST_F(ReplayFileTest, AFirstPassReplayLeavesTheShownLevelOut) {
    app::Replay replay;
    replay.levelIndex = 2;
    // A replay needs at least one frame to be accepted when it is read back.
    replay.frames.push_back({});
    EXPECT_FALSE(app::ReplayToJson(replay).contains("shownLevel"));
    EXPECT_FALSE(app::ReplayToJson(replay).contains("save")) << "no carried save: a fresh one";
    std::string error;
    const auto back = app::ReplayFromJson(app::ReplayToJson(replay), "r", error);
    ASSERT_TRUE(back) << error;
    // With no shown level stored, it is derived as levelIndex + 1, so 2 gives 3.
    EXPECT_EQ(back->ShownLevel(), 3);
}

TEST_F(ReplayFileTest, BrokenFilesAreRefusedNamingFileAndField) {
    // Valid fields without the outer braces, so a case can append its own. Cases that spoil one of
    // these fields spell out the whole object instead, since a repeated key would be refused as
    // bad JSON first.
    const std::string head = R"("format": "sawrooms-replay", "version": 1, "levelIndex": 0, "seed": 7, "expected": [])";
    struct Case {
        std::string text;
        std::string error;  // after "<file>: "
    };
    // Many cases stop right after the field at fault, or hold a second fault further on, so they
    // also pin the order of checks: format, version, levelIndex, shownLevel, seed, expected, then
    // frames. An unknown top-level field is reported before an empty frame list. Limits are probed
    // just outside: seed 4294967296 is one past the largest 32-bit value. In the "gl" case the
    // expected 1 comes from levelIndex 0 + 1.
    const Case cases[] = {
        {"[1, 2]", "is not a replay: its root is array"},
        {R"({"asset": "Quarnel.Leveling.Biome"})", "format: is missing"},
        {R"({"format": "room", "version": 1})", "format: must be \"sawrooms-replay\", not \"room\""},
        {R"({"format": "sawrooms-replay", "version": 2})", "version: must be from 1 to 1, not 2"},
        {"{" + head + R"(, "frames": [], "extra": 1})", "extra: is not a replay field"},
        {R"({"format": "sawrooms-replay", "version": 1, "levelIndex": -1})", "levelIndex: must be from 0 to 2147483646, not -1"},
        {R"({"format": "sawrooms-replay", "version": 1, "levelIndex": 1.5})", "levelIndex: must be a whole number"},
        {R"({"format": "sawrooms-replay", "version": 1, "levelIndex": 0, "shownLevel": 0})", "shownLevel: must be from 1 to 2147483647, not 0"},
        {R"({"format": "sawrooms-replay", "version": 1, "levelIndex": 0, "seed": 4294967296})", "seed: must be from 0 to 4294967295, not 4294967296"},
        {R"({"format": "sawrooms-replay", "version": 1, "levelIndex": 0, "seed": 1, "frames": []})", "expected: is missing"},
        {R"({"format": "sawrooms-replay", "version": 1, "levelIndex": 0, "seed": 1, "expected": "won", "frames": []})", "expected: must be a list"},
        {"{" + head + "}", "frames: is missing"},
        {"{" + head + R"(, "frames": []})", "frames: must hold at least one frame"},
        {R"({"format": "sawrooms-replay", "version": 1, "levelIndex": 0, "seed": 1, "expected": ["Level 1"], "frames": [{"dt": 1}]})",
         "expected[0]: must read \"won Level N\" or \"lost Level N\", not \"Level 1\""},
        {"{" + head + R"(, "frames": [{"dt": 0.02}, 3]})", "frames[1]: must be an object"},
        {"{" + head + R"(, "frames": [{"h": 1}]})", "frames[0].dt: is missing"},
        {"{" + head + R"(, "frames": [{"dt": -0.1}]})", "frames[0].dt: must be above 0 and at most 0.25, not -0.1"},
        // No frame longer than the live loop ever makes: a one-second step walks through saws.
        {"{" + head + R"(, "frames": [{"dt": 0.02}, {"dt": 1.0}]})", "frames[1].dt: must be above 0 and at most 0.25, not 1.0"},
        {"{" + head + R"(, "frames": [{"dt": 0.2500001}]})", "frames[0].dt: must be above 0 and at most 0.25, not 0.2500001"},
        // Above 0 as written, but 0 as the float the frame keeps (it would not read back).
        {"{" + head + R"(, "frames": [{"dt": 1e-60}]})", "frames[0].dt: must be above 0 and at most 0.25, not 1e-60"},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "h": 1e400}]})", "is not JSON: frames[0].h: number overflow parsing '1e400'"},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "h": 0.5, "h": 1}]})", "is not JSON: frames[0].h: the key \"h\" appears twice in one object"},
        {"{" + head + R"(, "frames": [{"dt": 0.02}], "x": )" + std::string(300, '[') + std::string(300, ']') + "}",
         "is not JSON: nested deeper than 256 levels"},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "v": 1.5}]})", "frames[0].v: must be from -1 to 1, not 1.5"},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "h": "left"}]})", "frames[0].h: must be a number"},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "n": 0}]})", "frames[0].n: must be from 1 to 2147483647, not 0"},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "x": 0}]})", "frames[0].x: is not a replay field"},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "n": 2, "touches": []}]})",
         "frames[0].touches: cannot repeat: a frame with pointer events has no \"n\""},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "touches": [{"id": 0, "phase": "down", "y": 1}]}]})",
         "frames[0].touches[0].x: is missing"},
        {"{" + head + R"(, "save": [1], "frames": [{"dt": 0.02}]})", "save: must be an object (the player document), not array"},
        {"{" + head + R"(, "save": {"cl": 4}, "frames": [{"dt": 0.02}]})", "save.cl: must agree with levelIndex (0), not 4"},
        {"{" + head + R"(, "save": {"gl": 9}, "frames": [{"dt": 0.02}]})", "save.gl: must agree with shownLevel (1), not 9"},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "n": 2, "pointers": []}]})",
         "frames[0].pointers: cannot repeat: a frame with pointer events has no \"n\""},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "pointers": [{"id": 0, "phase": "tap", "x": 1, "y": 2}]}]})",
         "frames[0].pointers[0].phase: must be \"down\", \"move\" or \"up\", not \"tap\""},
        {"{" + head + R"(, "frames": [{"dt": 0.02, "pointers": [{"id": 0, "phase": "up", "x": 1}]}]})",
         "frames[0].pointers[0].y: is missing"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = Write("broken.replay.json", c.text);
        // Fresh for each case, so a message left from the previous one can't satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(app::LoadReplay(file, error)) << c.text;
        EXPECT_EQ(error, file.string() + ": " + c.error) << c.text;
    }
}

TEST_F(ReplayFileTest, UnreadableAndNonJsonFilesAreRefused) {
    std::string error;
    EXPECT_FALSE(app::LoadReplay(folder / "missing.replay.json", error));
    EXPECT_EQ(error, (folder / "missing.replay.json").string() + ": cannot be read");
    const std::filesystem::path file = Write("half.replay.json", R"({"format": )");
    EXPECT_FALSE(app::LoadReplay(file, error));
    // Checks only that the message starts this way, as the rest is the parser's own wording. It
    // also shows that the second load replaces the earlier error rather than appending to it.
    EXPECT_EQ(error.rfind(file.string() + ": is not JSON: ", 0), 0u) << error;
}

TEST_F(ReplayFileTest, AFailedSaveLeavesNoFileBehind) {
    std::string error;
    // The parent folder doesn't exist, so opening the file fails whatever the user's permissions;
    // saving must not create the folder itself.
    const std::filesystem::path file = folder / "no-such-folder" / "a.replay.json";
    EXPECT_FALSE(app::SaveReplay(file, Sample(), error));
    EXPECT_EQ(error, file.string() + ": cannot be written");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ReplayResults, ComparisonSaysWhereTheResultsPart) {
    struct Case {
        std::vector<std::string> expected, actual;
        std::string message;
    };
    // Results are numbered from 1 and an empty message means agreement. The other cases are a run
    // that ended early, a differing result and one result too many.
    const Case cases[] = {
        {{"won Level 1"}, {"won Level 1"}, ""},
        {{}, {}, ""},
        {{"won Level 1"}, {}, "the replay ended before \"won Level 1\" (room result 1 of 1)"},
        {{"won Level 1", "won Level 2"}, {"won Level 1", "lost Level 2"},
         "room result 2 was \"lost Level 2\", expected \"won Level 2\""},
        {{"won Level 1"}, {"won Level 1", "lost Level 2"}, "room result 2 \"lost Level 2\" was not expected"},
    };
    for (const Case& c : cases) EXPECT_EQ(app::CompareResults(c.expected, c.actual), c.message);
}

}  // namespace
