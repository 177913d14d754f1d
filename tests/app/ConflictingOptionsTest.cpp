// Options that parse one by one but not together: a replay brings its own room, seed and frames.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(ConflictingOptions, AReplayTakesNoSeedSaveOrLengthOfItsOwn) {
    struct Case {
        std::vector<std::string> args;
        std::string clash;  // empty: none
    };
    const Case cases[] = {
        {{"--replay", "a.replay.json"}, ""},
        {{"--replay", "a.replay.json", "--headless"}, ""},
        {{"--record", "a.replay.json", "--seed", "3", "--data-dir", "d", "--frames", "9"}, ""},
        {{"--replay", "a.replay.json", "--record", "b.replay.json"}, "--record"},
        {{"--replay", "a.replay.json", "--frames", "10"}, "--frames"},
        {{"--replay", "a.replay.json", "--frames", "10", "--screenshot", "a.png"}, "--frames"},
        {{"--replay", "a.replay.json", "--seed", "1"}, "--seed"},
        {{"--replay", "a.replay.json", "--data-dir", "/tmp/d"}, "--data-dir"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto line = app::ParseCommandLine(c.args, error);
        ASSERT_TRUE(line) << error;
        const std::string conflict = app::ConflictingOptions(*line);
        if (c.clash.empty())
            EXPECT_EQ(conflict, "");
        else
            EXPECT_EQ(conflict, "--replay cannot be combined with " + c.clash +
                                    " (the replay file sets the room, the seed and the frames, and plays in a "
                                    "temporary data folder)");
    }
}

}  // namespace
