#include "app/CommandLine.h"

#include <charconv>

namespace app {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* Usage() {
    return "usage: sawrooms [--headless] [--frames N] [--screenshot FILE] [--record FILE]\n"
           "                [--data-dir DIR] [--seed N] [--stats]\n"
           "       sawrooms --replay FILE [--headless]\n"
           "  --record FILE   play, and record each frame's time and input into FILE\n"
           "  --replay FILE   play a recording back; prints \"won Level N\" / \"lost Level N\" per room\n"
           "                  and exits 0 when the recording's expected results all came true\n"
           "  --stats         show frame time, draw calls and instances (F3 shows and hides them)\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            line.headless = true;
        } else if (a == "--stats") {
            line.stats = true;
        } else if (a == "--help" || a == "-h") {
            line.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, line.frames) || line.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            uint32_t seed = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (a == "--screenshot") {
            if (!value(line.screenshot)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(line.record)) return std::nullopt;
        } else if (a == "--replay") {
            if (!value(line.replay)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(line.dataDir)) return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (!line.screenshot.empty() && line.frames < 0) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    return line;
}

std::string ConflictingOptions(const CommandLine& line) {
    if (line.replay.empty()) return {};
    // A replay brings its own room, seed and length, and never touches the player's save.
    const char* clash = !line.record.empty()       ? "--record"
                        : line.frames >= 0         ? "--frames"
                        : !line.screenshot.empty() ? "--screenshot"
                        : line.seed                ? "--seed"
                        : !line.dataDir.empty()    ? "--data-dir"
                                                   : nullptr;
    if (!clash) return {};
    return std::string("--replay cannot be combined with ") + clash +
           " (the replay file sets the room, the seed and the frames, and plays in a temporary data folder)";
}

}  // namespace app
