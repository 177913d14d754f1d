/*
 * Turns colour text into RGBA channels from 0 to 1. ParseColor takes a leading # as hex and looks
 * up anything else in a small name table, where case is ignored but spaces are not trimmed. Text
 * that fits neither form gives nullopt, so callers can tell a bad colour from black.
 */
#include "engine/ui/Color.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

constexpr std::array<NamedColor, 14> kNamed{{
    {"white", 0xFFFFFF},
    {"black", 0x000000},
    {"red", 0xFF0000},
    {"green", 0x00FF00},
    {"blue", 0x0000FF},
    {"yellow", 0xFFFF00},
    {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"brown", 0xA52A2A},
    {"lime", 0x00FF00},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters: std::tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Returns -1 for a character that is not a hex digit, which ParseColor checks before combining
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

glm::vec4 ColorFromHex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

std::optional<glm::vec4> ParseColor(std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        const std::string_view digits = text.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        // Alpha starts at 1, so six digits give an opaque colour.
        float channels[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const int hi = HexDigit(digits[i]), lo = HexDigit(digits[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // In "#FF8000" the pair at i = 2 is 8 and 0, so green becomes 128 / 255, about 0.5.
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
    }
    for (const NamedColor& named : kNamed)
        if (EqualsIgnoringCase(text, named.name)) return ColorFromHex(named.rgb);
    return std::nullopt;
}

}  // namespace engine
