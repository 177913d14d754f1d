// The whole game in one run: from a fresh save, every room of the catalogue in turn with its
// checked-in replay, over the store the room before left, then on into the next pass, which begins
// again at room 3 under the next numbers. What each room is checked for: tests/app/WholeRun.h.
// SAWROOMS_SHOW_RUN=1 prints the run's table even when it passes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <utility>

#include "tests/app/ContentFolder.h"
#include "tests/app/WholeRun.h"

namespace {

constexpr int FirstRepeatedRoom = 3;  // the tutorials, rooms 0-2, are played once
constexpr int RoomsIntoTheNextPass = 2;

void PlayWholeRunOf(const std::filesystem::path& contentFolder) {
    whole_run::WholeRun run(contentFolder);
    ASSERT_TRUE(run.Ready()) << "the game scene names no level catalogue";
    const int levels = run.LevelCount();
    for (int i = 0; i < levels + RoomsIntoTheNextPass; ++i) {
        const int room = i < levels ? i : FirstRepeatedRoom + (i - levels);
        EXPECT_EQ(run.NextRoom(), std::make_pair(room, i + 1)) << "the progress after " << i << " won rooms";
        if (!run.PlayNext()) break;
    }
    if (::testing::Test::HasFailure() || std::getenv("SAWROOMS_SHOW_RUN")) std::cout << run.Table();
}

TEST(WholeRun, FromAFreshSaveEveryRoomInTurnThenRooms3And4UnderTheNextNumbers) {
    PlayWholeRunOf(app_testing::ContentFolder());
}

}  // namespace
