/*
 * Checks SplitJsonObject, which cuts a JSON object into its keys and the unparsed text of each
 * value, with the nlohmann JSON library as the judge. For each sample the library's own parse
 * decides what is valid, and each split value is parsed again alone and compared with what the
 * library read. The splitter may decline text that the library reads, but must not accept text
 * that the library refuses. One more test pins down the exact text of the values.
 */
#include "engine/core/JsonMembers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

enum class Verdict {
    Split,        // split, and the library reads it with the same members
    Refused,      // the library refuses it too
    LeftToLibrary  // the library reads it; the quick pass does not vouch for it
};

// The name becomes part of the test's name, so it must be unique among the samples.
struct SplitCase {
    const char* name;
    std::string text;
    Verdict verdict;
};

class JsonMembersSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(JsonMembersSplit, SplitsOnlyWhatTheLibraryReadsAndKeepsEachValuesText) {
    const SplitCase& c = GetParam();
    const std::optional<std::vector<JsonMember>> members = SplitJsonObject(c.text);
    // No callback and no exceptions: bad text yields a discarded value instead of a throw. The
    // ordered variant keeps the members as written, which the pairwise walk below relies on.
    const nlohmann::ordered_json library = nlohmann::ordered_json::parse(c.text, nullptr, false);
    const bool libraryReads = !library.is_discarded() && library.is_object();
    // Members are expected for Split alone, and a failed library parse for Refused alone.
    // LeftToLibrary is what remains: no members, but a good parse.
    EXPECT_EQ(members.has_value(), c.verdict == Verdict::Split);
    EXPECT_EQ(libraryReads, c.verdict != Verdict::Refused);
    if (!members || !libraryReads) return;
    ASSERT_EQ(members->size(), library.size());
    std::size_t i = 0;
    for (const auto& [key, value] : library.items()) {
        const JsonMember& member = (*members)[i++];
        EXPECT_EQ(member.key, key);
        // The value's text is exactly a piece of the document, and reads as the library read it.
        EXPECT_GE(member.value.data(), c.text.data());
        // The two bounds compare addresses, not characters: a value must be a view into the
        // sample's text and not a copy, so it is usable only while that text lives.
        EXPECT_LE(member.value.data() + member.value.size(), c.text.data() + c.text.size());
        // A cut that took a character too few or too many would fail to parse or give another
        // value here.
        const nlohmann::ordered_json alone = nlohmann::ordered_json::parse(member.value, nullptr, false);
        EXPECT_EQ(alone, value) << member.value;
    }
}

// 300 lists inside one another, with the sample's object around them. It stands above the samples
// because variables at this level are initialised from top to bottom and the samples copy it.
const std::string deep = std::string(300, '[') + std::string(300, ']');

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonMembersSplit,
    ::testing::Values(
        SplitCase{"Empty", "{}", Verdict::Split},
        SplitCase{"Spaced", " \t\r\n{ \"a\" :\n 1 } \n", Verdict::Split},
        SplitCase{"Nested", R"({"a": [1, {"b": "x\"y"}, []], "c": -0.5e-3, "d": {}})", Verdict::Split},
        SplitCase{"Escapes", R"({"s": "\ud83d\ude00 \u00e9 \/ \b\f\n\r\t \\"})", Verdict::Split},
        SplitCase{"RawUtf8", "{\"s\": \"caf\xc3\xa9\"}", Verdict::Split},
        SplitCase{"BigInteger", R"({"n": 123456789012345678901234567890})", Verdict::Split},
        SplitCase{"Literals", R"({"t": true, "f": false, "z": null, "n": -0})", Verdict::Split},
        SplitCase{"LargeButFinite", R"({"x": 1.7e308, "y": 2E+3})", Verdict::Split},
        SplitCase{"TrailingComma", R"({"a": 1,})", Verdict::Refused},
        SplitCase{"LeadingZero", R"({"a": 01})", Verdict::Refused},
        SplitCase{"BareDot", R"({"a": 1.})", Verdict::Refused},
        SplitCase{"NoIntegerPart", R"({"a": .5})", Verdict::Refused},
        SplitCase{"EmptyExponent", R"({"a": 1e})", Verdict::Refused},
        SplitCase{"LoneMinus", R"({"a": -})", Verdict::Refused},
        SplitCase{"RawControl", "{\"a\": \"x\x01y\"}", Verdict::Refused},
        SplitCase{"LoneHighSurrogate", R"({"a": "\ud800"})", Verdict::Refused},
        SplitCase{"LoneLowSurrogate", R"({"a": "\udc00"})", Verdict::Refused},
        SplitCase{"BadEscape", R"({"a": "\q"})", Verdict::Refused},
        SplitCase{"ShortUnicodeEscape", R"({"a": "\u12"})", Verdict::Refused},
        SplitCase{"Overflow", R"({"a": [1, 1e999]})", Verdict::Refused},
        SplitCase{"CutLiteral", R"({"a": tru})", Verdict::Refused},
        SplitCase{"RootIsAList", "[1]", Verdict::Refused},
        SplitCase{"RootIsAString", R"("x")", Verdict::Refused},
        SplitCase{"TextAfterTheRoot", R"({"a": 1} x)", Verdict::Refused},
        SplitCase{"Cut", R"({"a": [1, 2)", Verdict::Refused},
        SplitCase{"InvalidUtf8", "{\"a\": \"\xff\"}", Verdict::Refused},
        SplitCase{"MissingColon", R"({"a" 1})", Verdict::Refused},
        SplitCase{"MissingComma", R"({"a": [1 2]})", Verdict::Refused},
        SplitCase{"NestedMissingColon", R"({"a": {"b" 1}})", Verdict::Refused},
        SplitCase{"Comment", R"({"a": /* c */ 1})", Verdict::Refused},
        SplitCase{"Empty text", "", Verdict::Refused},
        SplitCase{"EscapedKey", R"({"k\u0065y": 1})", Verdict::LeftToLibrary},
        SplitCase{"KeyTwice", R"({"a": 1, "a": 2})", Verdict::LeftToLibrary},
        SplitCase{"ByteOrderMark", "\xef\xbb\xbf{\"a\": 1}", Verdict::LeftToLibrary},
        SplitCase{"Underflow", R"({"a": 1e-400})", Verdict::LeftToLibrary},
        SplitCase{"DeeperThanTheBound", "{\"a\": " + deep + "}", Verdict::LeftToLibrary}),
    [](const ::testing::TestParamInfo<SplitCase>& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores. "Empty text" becomes
        // Empty_text, which stays distinct from Empty.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(JsonMembers, EachValuesTextIsExactlyAsWrittenWithoutTheSpaceAround) {
    const std::string text = "{\n  \"a\" :  [ 1,2 ] ,\"b\":\"x\\u00e9\"\n,  \"c\": 1.50 }";
    const std::optional<std::vector<JsonMember>> members = SplitJsonObject(text);
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 3u);
    EXPECT_EQ((*members)[0].key, "a");
    // Spaces inside the brackets belong to the value; those around it do not.
    EXPECT_EQ((*members)[0].value, "[ 1,2 ]");
    EXPECT_EQ((*members)[1].key, "b");
    // The quotes are part of the value, and the escape stays as its six characters, undecoded.
    EXPECT_EQ((*members)[1].value, "\"x\\u00e9\"");
    EXPECT_EQ((*members)[2].key, "c");
    // Parsing the number and printing it again would lose the final zero.
    EXPECT_EQ((*members)[2].value, "1.50");
}

}  // namespace
}  // namespace engine
