#include "engine/core/JsonMembers.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <unordered_set>

#include "engine/core/JsonCursor.h"
#include "engine/core/JsonText.h"
#include "engine/core/StoreText.h"

namespace engine {

namespace {

// Checks one value at a time from the front of a text; every method returns false at anything the
// library would refuse (or that this does not vouch for).
class Checker : JsonCursor {
public:
    using JsonCursor::JsonCursor;

    bool Members(std::vector<JsonMember>& members) {
        SkipSpace();
        if (!Take('{')) return false;
        SkipSpace();
        if (!Take('}')) {
            std::unordered_set<std::string_view> seen;
            do {
                SkipSpace();
                const std::size_t keyStart = at;
                bool escaped = false;
                if (!String(escaped) || escaped) return false;
                const std::string_view key = text.substr(keyStart + 1, at - keyStart - 2);
                if (!seen.insert(key).second) return false;
                SkipSpace();
                if (!Take(':')) return false;
                SkipSpace();
                const std::size_t valueStart = at;
                if (!Value(1)) return false;
                members.push_back({std::string(key), text.substr(valueStart, at - valueStart)});
                SkipSpace();
            } while (Take(','));
            if (!Take('}')) return false;
        }
        SkipSpace();
        return at == text.size();
    }

private:
    // depth: the containers open around this value.
    bool Value(std::size_t depth) {
        if (at >= text.size()) return false;
        bool escaped = false;
        switch (text[at]) {
            case '"': return String(escaped);
            case '{': return Container(depth, '}', true);
            case '[': return Container(depth, ']', false);
            case 't': return Word("true");
            case 'f': return Word("false");
            case 'n': return Word("null");
            default: return Number();
        }
    }

    bool Container(std::size_t depth, char close, bool object) {
        if (depth + 1 > kMaxJsonDepth) return false;
        ++at;
        SkipSpace();
        if (Take(close)) return true;
        do {
            SkipSpace();
            if (object) {
                bool escaped = false;
                if (!String(escaped)) return false;
                SkipSpace();
                if (!Take(':')) return false;
                SkipSpace();
            }
            if (!Value(depth + 1)) return false;
            SkipSpace();
        } while (Take(','));
        return Take(close);
    }

    // A string (the text is valid UTF-8, checked once for all); escaped tells whether it holds any
    // escape.
    bool String(bool& escaped) {
        if (!Take('"')) return false;
        while (true) {
            // Runs of plain bytes: what ends one is a quote, a backslash or a raw control character.
            while (at < text.size()) {
                const auto c = static_cast<unsigned char>(text[at]);
                if (c == '"' || c == '\\' || c < 0x20) break;
                ++at;
            }
            if (at >= text.size()) return false;
            const char c = text[at++];
            if (c == '"') return true;
            if (c != '\\') return false;  // a raw control character
            escaped = true;
            if (at >= text.size()) return false;
            switch (text[at++]) {
                case '"':
                case '\\':
                case '/':
                case 'b':
                case 'f':
                case 'n':
                case 'r':
                case 't': break;
                case 'u':
                    if (!CodePoint()) return false;
                    break;
                default: return false;
            }
        }
    }

    // After "\u": a code unit that is no surrogate, or a high surrogate escaped with its low one.
    bool CodePoint() {
        uint32_t point = 0;
        return EscapedCodePoint(point);
    }

    // JSON's number form; one the library reads as a double must be finite (it refuses overflow).
    bool Number() {
        const std::size_t start = at;
        Take('-');
        if (at >= text.size() || !IsDigit(text[at])) return false;
        if (text[at] == '0')
            ++at;
        else
            while (at < text.size() && IsDigit(text[at])) ++at;
        bool exponent = false;
        if (Take('.')) {
            if (at >= text.size() || !IsDigit(text[at])) return false;
            while (at < text.size() && IsDigit(text[at])) ++at;
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            exponent = true;
            ++at;
            if (!Take('+')) Take('-');
            if (at >= text.size() || !IsDigit(text[at])) return false;
            while (at < text.size() && IsDigit(text[at])) ++at;
        }
        // Without an exponent, fewer than 300 digits cannot overflow a double; the rest are read
        // (one out of range either way, overflow or underflow, is left to the library).
        if (!exponent && at - start < 300) return true;
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + at, value);
        return error == std::errc() && end == text.data() + at && std::isfinite(value);
    }

};

}  // namespace

std::optional<std::vector<JsonMember>> SplitJsonObject(std::string_view text) {
    // Outside its strings JSON is plain ASCII, so checking the whole text checks every string.
    if (!IsValidUtf8(text)) return std::nullopt;
    std::vector<JsonMember> members;
    if (!Checker(text).Members(members)) return std::nullopt;
    return members;
}

}  // namespace engine
