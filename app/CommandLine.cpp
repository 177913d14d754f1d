/*
 * Turns the argument list into a CommandLine, supplies the help text and names options that clash.
 * ParseCommandLine walks the arguments once and stops at the first mistake. ConflictingOptions
 * looks at the finished struct, so the order of the options does not matter to it; parsing does
 * not call it, so the caller has to.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {

namespace {
// Succeeds only when the whole text is a decimal number that fits T: "12" passes, while "", "+5",
// " 5" and an out-of-range value fail.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops without an error at the x of "12x", so the comparison with `end` is what
    // refuses trailing text.
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* Usage() {
    // The default window size in this text repeats the one in CommandLine; change both together.
    return "usage: sawrooms [--headless] [--frames N] [--screenshot FILE] [--record FILE]\n"
           "                [--data-dir DIR] [--seed N] [--level N] [--window WxH] [--verbose]\n"
           "                [--content DIR] [--stats] [--demo-adverts]\n"
           "       sawrooms --replay FILE [--headless] [--content DIR] [--frames N --screenshot FILE]\n"
           "  --headless      run without a window (fixed frame time)\n"
           "  --frames N      run N frames, then quit\n"
           "  --screenshot F  write a PNG of the last frame (needs --frames N); with --replay, a picture\n"
           "                  of the replay's frame N (its results are then not checked)\n"
           "  --content DIR   play the content in DIR instead of the game's own (try a copy)\n"
           "  --record FILE   play, and record each frame's time and input into FILE\n"
           "  --replay FILE   play a recording back; prints \"won Level N\" / \"lost Level N\" per room\n"
           "                  and exits 0 when the recording's expected results all came true\n"
           "  --data-dir DIR  where the save lives (default: the user data folder)\n"
           "  --seed N        fix the random numbers\n"
           "  --level N       start at room N (0 = the first) without touching the player's save\n"
           "  --window WxH    the window's size in pixels (default 540x960; it can be resized)\n"
           "  --verbose       information lines on the console too (they always go to sawrooms.log\n"
           "                  in the data folder)\n"
           "  --stats         show frame time, draw calls and instances (F3 shows and hides them)\n"
           "  --demo-adverts  show the local demonstration advert every second room change (a panel\n"
           "                  that can be closed after a countdown); not with --record or --replay\n"
           "controls:\n"
           "  drag            in the lower half of the window: move (the stick appears under the pointer)\n"
           "  arrows, WASD    move\n"
           "  F11             full screen and back\n"
           "  F3              the stats overlay on and off\n"
           "  Esc             the settings window (pause, input mode, restart, quit); again to close\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves `i` onto it, so the loop's own step then
        // passes it. The argument is taken as it stands, even with a leading dash: the -5 of
        // "--frames -5" arrives here as a value and is refused by the range check.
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
            // Parsing goes on after this, so a mistake in a later argument still makes the whole
            // call fail.
            line.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // A negative count is refused because -1 in `frames` means that no count was given.
            if (!ParseNumber(v, line.frames) || line.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            // The unsigned type makes ParseNumber refuse a minus sign by itself, so no range check
            // follows; the largest seed is 4294967295.
            uint32_t seed = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (a == "--screenshot") {
            // The text goes straight into the field, so a repeated option keeps its last value.
            if (!value(line.screenshot)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(line.record)) return std::nullopt;
        } else if (a == "--replay") {
            if (!value(line.replay)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(line.dataDir)) return std::nullopt;
        } else if (a == "--verbose") {
            line.verbose = true;
        } else if (a == "--demo-adverts") {
            line.demoAdverts = true;
        } else if (a == "--level") {
            int level = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, level) || level < 0) {
                error = "--level needs a room number from 0, not '" + v + "'";
                return std::nullopt;
            }
            // The field is optional so that room 0 differs from no room given; ConflictingOptions
            // tests for presence, not for the number.
            line.level = level;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            const std::size_t x = v.find('x');
            int width = 0, height = 0;
            // For "540x960" `x` is 3, giving "540" and "960". The npos test has to come first,
            // because npos + 1 would wrap to 0. "540x" fails on its empty height, and "540x960x2"
            // on the text after the first x.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), width) ||
                !ParseNumber(v.substr(x + 1), height) || width < 64 || height < 64) {
                error = "--window needs a size such as 540x960 (at least 64x64), not '" + v + "'";
                return std::nullopt;
            }
            line.windowWidth = width;
            line.windowHeight = height;
        } else if (a == "--content") {
            if (!value(line.contentDir)) return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that --screenshot and --frames may come in either order.
    if (!line.screenshot.empty() && line.frames < 0) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    return line;
}

std::string ConflictingOptions(const CommandLine& line) {
    // `line.level` asks whether a room was given, so --level 0 clashes as well.
    if (line.level && !line.dataDir.empty())
        return "--level cannot be combined with --data-dir (a --level run plays over a save of its own)";
    // A recording is played back without adverts: one recorded over an advert's pause would not match.
    if (line.demoAdverts && (!line.record.empty() || !line.replay.empty()))
        return std::string("--demo-adverts cannot be combined with ") + (line.record.empty() ? "--replay" : "--record") +
               " (recordings are made and played without adverts)";
    // The remaining rules concern replays alone. The chain below names the first clash in its own
    // order: a replay with both --seed and --level is told about --seed. With --frames 10 it names
    // --frames, unless --screenshot is there too.
    if (line.replay.empty()) return {};
    // A replay brings its own room, seed and length, and never touches the player's save.
    // --frames with --screenshot takes a picture of the replay at that frame.
    const char* clash = !line.record.empty()                           ? "--record"
                        : line.frames >= 0 && line.screenshot.empty() ? "--frames"
                        : line.seed                ? "--seed"
                        : !line.dataDir.empty()    ? "--data-dir"
                        : line.level               ? "--level"
                                                   : nullptr;
    if (!clash) return {};
    return std::string("--replay cannot be combined with ") + clash +
           " (the replay file sets the room, the seed and the frames, and plays in a temporary data folder)";
}

}  // namespace app
