// The whole game in one run: from a fresh save, every room of the catalogue in turn with its
// checked-in replay, over the store the room before left, then on into the next pass, which begins
// again at room 3 under the next numbers. What each room is checked for: tests/app/WholeRun.h.
// SAWROOMS_SHOW_RUN=1 prints the run's table even when it passes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "app/TemporaryFolder.h"
#include "tests/app/ContentFolder.h"
#include "tests/app/WholeRun.h"

namespace {

constexpr int FirstRepeatedRoom = 3;  // the tutorials, rooms 0-2, are played once
constexpr int RoomsIntoTheNextPass = 2;

// `expectedLevels`: the catalogue's size, when the test knows it.
void PlayWholeRunOf(const std::filesystem::path& contentFolder, int expectedLevels = -1) {
    whole_run::WholeRun run(contentFolder);
    ASSERT_TRUE(run.Ready()) << "the game scene names no level catalogue";
    const int levels = run.LevelCount();
    if (expectedLevels >= 0) {
        ASSERT_EQ(levels, expectedLevels);
    }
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

// The same game with a catalogue of the Sawmill alone (rooms 0-10): after its last room the run goes
// on with room 3 as "Level 12" and room 4 as "Level 13", replayed with their own files, and the
// Second Life bought in room 9 carried into them.
TEST(WholeRun, ACatalogueOfOneBiomeGoesOnWithRoom3AfterItsLastRoom) {
    namespace fs = std::filesystem;
    const app::TemporaryFolder folder("sawmill-only");
    fs::copy(app_testing::ContentFolder(), folder.path, fs::copy_options::recursive);
    std::ofstream(folder.path / "levels" / "levels.json", std::ios::trunc)
        << R"({"asset": "Quarnel.Leveling.Levels", "fields": {"biomes": ["levels/sawmill.json"]}})";
    PlayWholeRunOf(folder.path, 11);
}

}  // namespace
