#include "app/CommandLine.h"

#include <gtest/gtest.h>

using app::ParseCommandLine;

namespace {

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto line = ParseCommandLine({"--headless", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/x",
                                  "--replay", "a.replay.json", "--record", "out.json", "--stats"},
                                 error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->frames, 120);
    EXPECT_EQ(line->seed, 7u);
    EXPECT_EQ(line->dataDir, "/tmp/x");
    EXPECT_EQ(line->replay, "a.replay.json");
    EXPECT_EQ(line->record, "out.json");
    EXPECT_TRUE(line->stats);
    EXPECT_FALSE(ParseCommandLine({}, error)->stats);
}

TEST(CommandLine, RefusesMistakesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, not '-3'"},
        {{"--seed", "1x"}, "--seed needs a whole number, not '1x'"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--fly"}, "unknown option '--fly'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
