#include "engine/core/StoreText.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/JsonCursor.h"

namespace engine {

namespace {

// How each byte is printed inside a string: as it is (0), or after a backslash as this letter,
// or ('u') as \u00 and two lower-case hex digits. As the library prints: quotes, backslashes and
// control characters escaped, the short forms where JSON has them. A table, as a save is
// printed byte by byte.
struct EscapeTable {
    char of[256] = {};
    constexpr EscapeTable() {
        for (int c = 0; c < 0x20; ++c) of[c] = 'u';
        of[int('"')] = '"';
        of[int('\\')] = '\\';
        of[int('\b')] = 'b';
        of[int('\f')] = 'f';
        of[int('\n')] = 'n';
        of[int('\r')] = 'r';
        of[int('\t')] = 't';
    }
};
constexpr EscapeTable Escapes;

char EscapeOf(unsigned char c) {
    return Escapes.of[c];
}

// Reads the plain shape from the front of a text; every method returns false at anything else.
class PlainReader : JsonCursor {
public:
    using JsonCursor::JsonCursor;

    bool Read(StoreValues& values) {
        SkipSpace();
        if (!Take('{')) return false;
        SkipSpace();
        if (!Take('}')) {
            do {
                SkipSpace();
                std::string key;
                if (!String(key)) return false;
                SkipSpace();
                if (!Take(':')) return false;
                SkipSpace();
                StoreValue value;
                if (!Value(value)) return false;
                if (!values.try_emplace(std::move(key), std::move(value)).second) return false;
                SkipSpace();
            } while (Take(','));
            if (!Take('}')) return false;
        }
        SkipSpace();
        return at == text.size();
    }

private:
    bool Value(StoreValue& value) {
        if (at < text.size() && text[at] == '"') {
            std::string s;
            if (!String(s)) return false;
            value = std::move(s);
            return true;
        }
        int number = 0;
        if (!Integer(number)) return false;
        value = number;
        return true;
    }

    // An integer in JSON's form that fits 32 bits; a fraction or an exponent is not plain.
    bool Integer(int& number) {
        const bool negative = Take('-');
        if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
        if (text[at] == '0' && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9') return false;
        int64_t magnitude = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            magnitude = magnitude * 10 + (text[at++] - '0');
            if (magnitude > int64_t(std::numeric_limits<int>::max()) + 1) return false;
        }
        if (at < text.size() && (text[at] == '.' || text[at] == 'e' || text[at] == 'E')) return false;
        const int64_t signedValue = negative ? -magnitude : magnitude;
        if (signedValue > std::numeric_limits<int>::max()) return false;
        number = static_cast<int>(signedValue);
        return true;
    }

    // A string with its escapes decoded, written straight into its place (never longer than its text).
    bool String(std::string& out) {
        if (!Take('"')) return false;
        std::size_t close = at;  // the closing quote: the string's text is no longer than this
        while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
        out.resize(std::min(close, text.size()) - at);
        char* const begin = out.data();
        char* o = begin;
        const char* p = text.data() + at;
        const char* const end = text.data() + text.size();
        while (true) {
            // The bytes that end a run are exactly those the printer escapes.
            while (p < end && EscapeOf(static_cast<unsigned char>(*p)) == 0) *o++ = *p++;
            if (p >= end) return false;
            const char c = *p++;
            if (c == '"') break;
            if (c != '\\' || p >= end) return false;  // a raw control character, or a cut escape
            switch (*p++) {
                case '"': *o++ = '"'; break;
                case '\\': *o++ = '\\'; break;
                case '/': *o++ = '/'; break;
                case 'b': *o++ = '\b'; break;
                case 'f': *o++ = '\f'; break;
                case 'n': *o++ = '\n'; break;
                case 'r': *o++ = '\r'; break;
                case 't': *o++ = '\t'; break;
                case 'u':
                    at = static_cast<std::size_t>(p - text.data());
                    if (!CodePoint(o)) return false;
                    p = text.data() + at;
                    break;
                default: return false;
            }
        }
        at = static_cast<std::size_t>(p - text.data());
        out.resize(static_cast<std::size_t>(o - begin));
        return true;
    }

    // After "\\u": one code unit, or a surrogate pair written as two escapes, as UTF-8 (no longer
    // than the escapes it comes from).
    bool CodePoint(char*& o) {
        uint32_t point = 0;
        if (!EscapedCodePoint(point)) return false;
        if (point < 0x80) {
            *o++ = static_cast<char>(point);
        } else if (point < 0x800) {
            *o++ = static_cast<char>(0xC0 | (point >> 6));
            *o++ = static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            *o++ = static_cast<char>(0xE0 | (point >> 12));
            *o++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (point & 0x3F));
        } else {
            *o++ = static_cast<char>(0xF0 | (point >> 18));
            *o++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            *o++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (point & 0x3F));
        }
        return true;
    }
};

std::size_t QuotedSize(std::string_view s) {
    std::size_t size = s.size() + 2;
    for (const char c : s)
        if (const char e = EscapeOf(static_cast<unsigned char>(c))) size += e == 'u' ? 5 : 1;
    return size;
}

char* WriteQuoted(char* o, std::string_view s) {
    static constexpr char Digits[] = "0123456789abcdef";
    *o++ = '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        const char e = EscapeOf(c);
        if (e == 0) {
            *o++ = ch;
            continue;
        }
        *o++ = '\\';
        *o++ = e;
        if (e == 'u') {
            *o++ = '0';
            *o++ = '0';
            *o++ = Digits[c >> 4];
            *o++ = Digits[c & 0xF];
        }
    }
    *o++ = '"';
    return o;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        // Plain ASCII eight bytes at a time: most of a save is.
        uint64_t word = 0;
        if (i + 8 <= n && (std::memcpy(&word, text.data() + i, 8), (word & 0x8080808080808080ull) == 0)) {
            i += 8;
            continue;
        }
        const unsigned char c = byte(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > n || byte(i + 1) < low || byte(i + 1) > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return false;
        i += length;
    }
    return true;
}

std::optional<StoreValues> ReadPlainStoreText(std::string_view text) {
    // Outside its strings the shape is plain ASCII, so checking the whole text checks every string.
    if (!IsValidUtf8(text)) return std::nullopt;
    StoreValues values;
    if (!PlainReader(text).Read(values)) return std::nullopt;
    return values;
}

std::optional<std::string> PrintStoreText(const StoreValues& values) {
    if (values.empty()) return std::string("{}\n");
    // Measured first, then written in place: one allocation for a save of any size.
    std::size_t size = 3;  // "{" and "\n}\n", less the comma the first entry goes without
    for (const auto& [key, value] : values) {
        if (!IsValidUtf8(key)) return std::nullopt;
        size += 4 + QuotedSize(key) + 2;  // ",\n  ", the key, ": "
        if (const std::string* s = std::get_if<std::string>(&value)) {
            if (!IsValidUtf8(*s)) return std::nullopt;
            size += QuotedSize(*s);
        } else {
            size += std::to_string(std::get<int>(value)).size();
        }
    }
    std::string text(size, '\0');
    char* o = text.data();
    bool first = true;
    *o++ = '{';
    for (const auto& [key, value] : values) {
        if (!first) *o++ = ',';
        first = false;
        *o++ = '\n';
        *o++ = ' ';
        *o++ = ' ';
        o = WriteQuoted(o, key);
        *o++ = ':';
        *o++ = ' ';
        if (const std::string* s = std::get_if<std::string>(&value)) {
            o = WriteQuoted(o, *s);
        } else {
            const std::string number = std::to_string(std::get<int>(value));
            for (const char c : number) *o++ = c;
        }
    }
    *o++ = '\n';
    *o++ = '}';
    *o++ = '\n';
    assert(static_cast<std::size_t>(o - text.data()) == size);
    return text;
}

}  // namespace engine
