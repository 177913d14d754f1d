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
           "                [--replay FILE] [--data-dir DIR] [--seed N]\n";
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

}  // namespace app
