/*
 * Checks the store's quick text reader and its printer against the JSON library. The reader may
 * decline a text, but whatever it accepts must give the same values as the library. The printer
 * must match the library's two-space output plus a final newline, and its output must read back to
 * the same values. LibraryValues is the reference for reading; dump is the reference for printing.
 */
#include "engine/core/StoreText.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {
namespace {

// What the JSON library makes of a store file: its values when every one is a string or a 32-bit
// integer, none otherwise (the store's slow path takes those).
std::optional<StoreValues> LibraryValues(const std::string& text) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next line tests for.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    StoreValues values;
    for (const auto& [key, value] : root.items()) {
        // The integer is read as 64 bits before the range test, so 2147483648 is seen as too large
        // instead of being cut to 32 bits.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_integer() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX)
            values[key] = value.get<int>();
        else
            return std::nullopt;
    }
    return values;
}

struct TextCase {
    const char* name;
    std::string text;
    bool plain;  // read by the quick reader; else left to the library
};

class StoreTextRead : public ::testing::TestWithParam<TextCase> {};

// The quick reader reads exactly what the library reads, or leaves the text to it.
TEST_P(StoreTextRead, ReadsWhatTheLibraryReadsOrLeavesTheTextToIt) {
    const TextCase& c = GetParam();
    const std::optional<StoreValues> quick = ReadPlainStoreText(c.text);
    // Pins which texts are accepted. Without it, a reader that declined everything would pass, as
    // the comparison below runs only for accepted texts.
    EXPECT_EQ(quick.has_value(), c.plain);
    if (quick) {
        const std::optional<StoreValues> library = LibraryValues(c.text);
        ASSERT_TRUE(library.has_value());
        EXPECT_EQ(*quick, *library);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoreTextRead,
    ::testing::Values(
        TextCase{"Empty", "{}", true}, TextCase{"EmptyWithSpace", " \r\n\t{ \n }\n", true},
        TextCase{"AsPrinted", "{\n  \"level\": 3,\n  \"p\": \"{\\\"c\\\": 1}\"\n}\n", true},
        TextCase{"Escapes", R"({"s": "q\" b\\ s\/ \b\f\n\r\t end"})", true},
        TextCase{"UnicodeEscapes", R"({"s": "\u00e9\u20AC\ud83d\ude00\u0000\u001f"})", true},
        TextCase{"RawUtf8", "{\"s\": \"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"}", true},
        TextCase{"IntegerEdges", R"({"a": -2147483648, "b": 2147483647, "c": -0, "d": 0})", true},
        TextCase{"IntegerBeyond32Bits", R"({"a": 2147483648})", false},
        TextCase{"NegativeBeyond32Bits", R"({"a": -2147483649})", false},
        TextCase{"Fraction", R"({"a": 1.0})", false}, TextCase{"Exponent", R"({"a": 1e2})", false},
        TextCase{"LeadingZero", R"({"a": 01})", false}, TextCase{"Literal", R"({"a": true})", false},
        TextCase{"Null", R"({"a": null})", false}, TextCase{"Nested", R"({"a": {"b": 1}})", false},
        TextCase{"List", R"({"a": [1]})", false}, TextCase{"RepeatedKey", R"({"a": 1, "a": 2})", false},
        TextCase{"RootList", "[]", false}, TextCase{"TrailingComma", R"({"a": 1,})", false},
        TextCase{"TrailingText", R"({"a": 1} x)", false}, TextCase{"Cut", R"({"a": "text)", false},
        TextCase{"CutEscape", "{\"a\": \"\\", false}, TextCase{"BadEscape", R"({"a": "\x"})", false},
        TextCase{"RawControlCharacter", "{\"a\": \"\x01\"}", false},
        TextCase{"LoneLowSurrogate", R"({"a": "\udc00"})", false},
        TextCase{"LoneHighSurrogate", R"({"a": "\ud800x"})", false},
        TextCase{"BadUtf8", "{\"a\": \"\xc3\x28\"}", false}, TextCase{"Comment", "{/* c */}", false},
        TextCase{"ByteOrderMark", "\xef\xbb\xbf{}", false}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The printer writes the library's own indented form, byte for byte, for any text the store holds.
TEST(StoreTextPrint, PrintsWhatTheLibraryPrints) {
    std::string everyByte;
    // Covers each ASCII character but NUL, including the quote, the backslash and the control
    // characters that need escapes. Characters of two, three and four bytes follow.
    for (int c = 1; c < 0x80; ++c) everyByte += static_cast<char>(c);
    everyByte += "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";
    // Appended as a char, because a string literal "\0" would add nothing: its length ends at the
    // NUL.
    everyByte += '\0';
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so its
    // negation would have a wider type. Empty and unusual keys are covered as well as values.
    const StoreValues cases[] = {
        {},
        {{"level", 3}},
        {{"p", std::string("{\n  \"c\": 1\n}")}, {"a", -2147483647 - 1}, {"b", 2147483647}, {"", std::string()}},
        {{"every byte", everyByte}, {everyByte, 0}},
    };
    for (const StoreValues& values : cases) {
        // Starts as an object so that an empty store dumps as {}; a default-constructed value
        // would dump as null.
        nlohmann::json root = nlohmann::json::object();
        for (const auto& [key, value] : values) std::visit([&](const auto& v) { root[key] = v; }, value);
        const std::optional<std::string> printed = PrintStoreText(values);
        ASSERT_TRUE(printed.has_value());
        EXPECT_EQ(*printed, root.dump(2) + "\n");
        EXPECT_EQ(ReadPlainStoreText(*printed), values) << "what it prints, it reads back";
    }
}

TEST(StoreTextPrint, RefusesTextThatIsNotUtf8) {
    // The byte \xff occurs nowhere in UTF-8, and \xc3 below lacks its second byte. One is a value
    // and the other a key, so both have to be checked.
    EXPECT_FALSE(PrintStoreText({{"k", std::string("\xff")}}).has_value());
    EXPECT_FALSE(PrintStoreText({{std::string("\xc3"), 1}}).has_value());
}

}  // namespace
}  // namespace engine
