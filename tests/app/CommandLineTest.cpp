/*
 * Feeds argument lists, without a program name, to ParseCommandLine and checks either the options
 * it returns or the reason it leaves in error. Combinations are judged in a second step:
 * ConflictingOptions takes a line that has already parsed and returns an empty text when nothing
 * clashes. A line can therefore parse well and still be turned down. The help text is checked for
 * the controls it must mention.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using app::ParseCommandLine;

namespace {

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto line = ParseCommandLine({"--headless", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/x",
                                  "--replay", "a.replay.json", "--record", "out.json", "--content", "my-copy",
                                  "--stats"},
                                 error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->frames, 120);
    EXPECT_EQ(line->seed, 7u);
    EXPECT_EQ(line->dataDir, "/tmp/x");
    EXPECT_EQ(line->replay, "a.replay.json");
    EXPECT_EQ(line->record, "out.json");
    EXPECT_EQ(line->contentDir, "my-copy");
    EXPECT_TRUE(line->stats);
    // An empty list parses as well, and stats stays off unless asked for.
    EXPECT_FALSE(ParseCommandLine({}, error)->stats);
}

TEST(CommandLine, RefusesMistakesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Messages are compared in full, including the quoted value. The case 1x shows that a number
    // with text after it is refused and not read as 1. The size 540 lacks its second half, while
    // 10x10 has the right form but is below the least size.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, not '-3'"},
        {{"--seed", "1x"}, "--seed needs a whole number, not '1x'"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--level", "-1"}, "--level needs a room number from 0, not '-1'"},
        {{"--level", "two"}, "--level needs a room number from 0, not 'two'"},
        {{"--window", "540"}, "--window needs a size such as 540x960 (at least 64x64), not '540'"},
        {{"--window", "10x10"}, "--window needs a size such as 540x960 (at least 64x64), not '10x10'"},
        {{"--content"}, "--content needs a value"},
    };
    for (const Case& c : cases) {
        // A new text for each case, so a reason left by the case before cannot pass for this one.
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(CommandLine, ReadsTheDesignersOptions) {
    std::string error;
    auto line = ParseCommandLine({"--level", "5", "--window", "1080x2340", "--verbose"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->level, 5);
    EXPECT_EQ(line->windowWidth, 1080);
    EXPECT_EQ(line->windowHeight, 2340);
    EXPECT_TRUE(line->verbose);
    EXPECT_FALSE(line->demoAdverts);
    line = ParseCommandLine({"--demo-adverts", "--frames", "300"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->demoAdverts);
    // Parsing alone does not show that the pair may be used together; the empty text does.
    EXPECT_EQ(app::ConflictingOptions(*line), "");

    auto plain = ParseCommandLine({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->level);
    EXPECT_EQ(plain->windowWidth, 540) << "a portrait phone's window";
    EXPECT_EQ(plain->windowHeight, 960);
    EXPECT_FALSE(plain->verbose);
}

TEST(CommandLine, ALevelRunKeepsOffThePlayersSave) {
    std::string error;
    auto line = ParseCommandLine({"--level", "2", "--data-dir", "/tmp/x"}, error);
    ASSERT_TRUE(line) << error;
    // Looks for the start of the message, so the explanation after it can change freely. The
    // option named first differs: --level leads against --data-dir, but --replay leads against
    // --level.
    EXPECT_NE(app::ConflictingOptions(*line).find("--level cannot be combined with --data-dir"), std::string::npos);
    line = ParseCommandLine({"--level", "2", "--replay", "a.replay.json"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_NE(app::ConflictingOptions(*line).find("--replay cannot be combined with --level"), std::string::npos);
}

TEST(CommandLine, TheHelpListsTheControls) {
    const std::string usage = app::Usage();
    // Just the presence of these texts is checked, so the help can be reworded around them, but
    // renaming a control there means changing it here.
    for (const char* control : {"drag", "arrows, WASD", "F11", "Esc", "--level N", "--verbose", "--window WxH",
                                "--demo-adverts"})
        EXPECT_NE(usage.find(control), std::string::npos) << control;
}

}  // namespace
