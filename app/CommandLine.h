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
    std::optional<uint32_t> seed;
    bool stats = false;  // the stats overlay starts shown (F3 toggles it)
    bool help = false;
};

// Parses the arguments; on a mistake returns nothing and fills `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* Usage();
// Options that each parse but make no sense together (a replay with a seed of its own); empty when
// there are none.
std::string ConflictingOptions(const CommandLine& line);

}  // namespace app
