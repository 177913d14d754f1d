#pragma once
// A reading position in a JSON text and the small steps our quick readers share: blanks, one
// expected character or word, and the code point of a "\u" escape. Each step returns false at
// anything JSON does not allow there, and a reader gives up on the whole text.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

class JsonCursor {
public:
    explicit JsonCursor(std::string_view text) : text(text) {}

protected:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipSpace() {
        while (at < text.size() && IsSpace(text[at])) ++at;
    }
    bool Take(char c) {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }
    bool Word(std::string_view word) {
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }
    // After "\u": a code unit that is no surrogate, or a high surrogate escaped with its low one.
    bool EscapedCodePoint(uint32_t& point) {
        if (!Hex4(point)) return false;
        if (point >= 0xDC00 && point <= 0xDFFF) return false;
        if (point < 0xD800 || point > 0xDBFF) return true;
        uint32_t low = 0;
        if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
        point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        return true;
    }

    std::string_view text;
    std::size_t at = 0;

private:
    bool Hex4(uint32_t& unit) {
        if (at + 4 > text.size()) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text[at++];
            const char lower = static_cast<char>(c | 0x20);
            unit <<= 4;
            if (IsDigit(c))
                unit |= uint32_t(c - '0');
            else if (lower >= 'a' && lower <= 'f')
                unit |= uint32_t(lower - 'a' + 10);
            else
                return false;
        }
        return true;
    }
};

}  // namespace engine
