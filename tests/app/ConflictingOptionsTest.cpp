// Options that parse one by one but not together: a replay brings its own room, seed and frames.
#include <gtest/gtest.h>

#include <utility>

#include "app/CommandLine.h"

namespace {

// Each line must parse first, so a failure in the last step concerns the combination and not a
// single option.
TEST(ConflictingOptions, AReplayTakesNoSeedSaveOrLengthOfItsOwn) {
    struct Case {
        std::vector<std::string> args;
        std::string clash;  // empty: none
    };
    // Recording may set its own seed, folder and length, as the limits come from --replay. A
    // replay refuses --frames alone yet accepts it together with --screenshot, where it picks the
    // frame to capture.
    const Case cases[] = {
        {{"--replay", "a.replay.json"}, ""},
        {{"--replay", "a.replay.json", "--headless"}, ""},
        {{"--record", "a.replay.json", "--seed", "3", "--data-dir", "d", "--frames", "9"}, ""},
        {{"--replay", "a.replay.json", "--record", "b.replay.json"}, "--record"},
        {{"--replay", "a.replay.json", "--frames", "10"}, "--frames"},
        {{"--replay", "a.replay.json", "--frames", "10", "--screenshot", "a.png"}, ""},  // a picture of frame 10
        {{"--replay", "a.replay.json", "--seed", "1"}, "--seed"},
        {{"--replay", "a.replay.json", "--data-dir", "/tmp/d"}, "--data-dir"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto line = app::ParseCommandLine(c.args, error);
        ASSERT_TRUE(line) << error;
        const std::string conflict = app::ConflictingOptions(*line);
        // The table holds just the name of the clashing option; the words around it are the same
        // for each clash and are put together here.
        if (c.clash.empty())
            EXPECT_EQ(conflict, "");
        else
            EXPECT_EQ(conflict, "--replay cannot be combined with " + c.clash +
                                    " (the replay file sets the room, the seed and the frames, and plays in a "
                                    "temporary data folder)");
    }
}

// A recording made over an advert's pause would not play back without it, and replays show none.
TEST(ConflictingOptions, DemonstrationAdvertsStayOutOfRecordingsAndReplays) {
    // In the last case --demo-adverts comes at the end of the line, yet the message still names it
    // first, so the order of the arguments does not matter.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--demo-adverts", "--record", "a.replay.json"}, "--record"},
        {{"--demo-adverts", "--replay", "a.replay.json"}, "--replay"},
        {{"--replay", "a.replay.json", "--headless", "--demo-adverts"}, "--replay"},
    };
    for (const auto& [args, clash] : cases) {
        std::string error;
        const auto line = app::ParseCommandLine(args, error);
        ASSERT_TRUE(line) << error;
        // The first piece is made a std::string because clash is a plain character pointer, and
        // two of those cannot be joined with +.
        EXPECT_EQ(app::ConflictingOptions(*line), std::string("--demo-adverts cannot be combined with ") + clash +
                                                       " (recordings are made and played without adverts)");
    }
}

}  // namespace
