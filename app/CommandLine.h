#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    int frames = -1;  // run this many frames, then quit (-1: until the player quits)
    std::string screenshot;
    std::string record;
    std::string replay;
    std::string dataDir;
    std::string contentDir;  // the content folder to play (a designer's copy); empty: the game's own
    std::optional<uint32_t> seed;
    // Starts at this room (0 = the first) over a save of its own; the player's save is not touched.
    std::optional<int> level;
    // The window's size in pixels (a portrait phone's 540 x 960 unless given).
    int windowWidth = 540;
    int windowHeight = 960;
    // Information lines on the console too (they always go to the log file).
    bool verbose = false;
    bool stats = false;  // the stats overlay starts shown (F3 toggles it)
    // The local advertising provider shows its demonstration interstitials (a panel to close).
    bool demoAdverts = false;
    bool help = false;
};

// Parses the arguments; on a mistake returns nothing and fills `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* Usage();
// Options that each parse but make no sense together (a replay with a seed of its own); empty when
// there are none.
std::string ConflictingOptions(const CommandLine& line);

}  // namespace app
