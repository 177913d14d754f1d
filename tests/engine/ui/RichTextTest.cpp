/*
 * Checks how marked-up text becomes lines of spans, each with its text, colour and size, and how
 * colour strings are read. The parser starts from the label's colour and size, changes them at
 * colour and size tags, and starts a new line at a line break without resetting the style.
 * Anything it does not know as a tag stays in the text.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/Color.h"

namespace engine {
namespace {

const glm::vec4 kAccent{0.2f, 0.8f, 0.4f, 1.0f};
const glm::vec4 kWhite{1.0f};

struct Span {
    std::string text;
    glm::vec4 color;
    float size;
};

// Compares counts before indexing. A failed ASSERT leaves only this function, so the calling test
// goes on.
void ExpectLines(const std::vector<RichLine>& lines, const std::vector<std::vector<Span>>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        SCOPED_TRACE("line " + std::to_string(l));
        ASSERT_EQ(lines[l].spans.size(), expected[l].size());
        for (std::size_t s = 0; s < expected[l].size(); ++s) {
            EXPECT_EQ(lines[l].spans[s].text, expected[l][s].text);
            EXPECT_EQ(lines[l].spans[s].color, expected[l][s].color);
            EXPECT_EQ(lines[l].spans[s].size, expected[l][s].size);
        }
    }
}

TEST(RichText, MissionLabelsSplitIntoStyledLines) {
    // The collect format: the size tag is never closed and runs to the end.
    auto collect = ParseRichText("collect<color=white>\n3</color>\n<size=28> chests", kAccent, 48);
    ExpectLines(collect, {{{"collect", kAccent, 48}}, {{"3", kWhite, 48}}, {{" chests", kAccent, 28}}});
    // The line takes its size from the tag at its start, not from the 48 the text began with.
    EXPECT_EQ(collect[2].size, 28);

    // The second break comes before the closing colour tag, so the last line begins in white. No
    // white text follows on it, and no empty span is left behind.
    auto timer = ParseRichText("stay alive<color=white>\n12.3\n</color><size=28>sec", kAccent, 48);
    ExpectLines(timer, {{{"stay alive", kAccent, 48}}, {{"12.3", kWhite, 48}}, {{"sec", kAccent, 28}}});

    // The space before the break is kept as part of the span.
    auto push = ParseRichText("<color=white>PUSH \nTHE</color>\nBUTTON", kAccent, 48);
    ExpectLines(push, {{{"PUSH ", kWhite, 48}}, {{"THE", kWhite, 48}}, {{"BUTTON", kAccent, 48}}});
}

TEST(RichText, TagsNestAndCloseInnermostFirst) {
    auto lines =
        ParseRichText("a<color=#7564B0>b<size=20>c<color=white>d</color>e</size>f</color>g", kAccent, 40);
    const glm::vec4 purple = ColorFromHex(0x7564B0);
    ExpectLines(lines, {{{"a", kAccent, 40},
                         {"b", purple, 40},
                         {"c", purple, 20},
                         {"d", kWhite, 20},
                         {"e", purple, 20},
                         {"f", purple, 40},
                         {"g", kAccent, 40}}});
}

TEST(RichText, AnythingThatIsNotAKnownTagStaysText) {
    struct Case {
        const char* input;
        const char* text;
    };
    // Unknown names, bad numbers, five-digit colours and unfinished tags are kept letter for
    // letter, and join the text around them in a single span. Only known closing tags with nothing
    // to close disappear.
    const Case cases[] = {
        {"<b>bold</b>", "<b>bold</b>"},
        {"a < b > c", "a < b > c"},
        {"<size=big>x", "<size=big>x"},
        {"<size=-3>x", "<size=-3>x"},
        {"<color=nope>x", "<color=nope>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"open <color=white", "open <color=white"},
        {"</color>dropped</size>", "dropped"},  // closing with nothing open
    };
    for (const Case& c : cases) {
        auto lines = ParseRichText(c.input, kAccent, 30);
        ASSERT_EQ(lines.size(), 1u) << c.input;
        ASSERT_EQ(lines[0].spans.size(), 1u) << c.input;
        EXPECT_EQ(lines[0].spans[0].text, c.text);
        EXPECT_EQ(lines[0].spans[0].color, kAccent) << c.input;
    }
}

TEST(RichText, EmptyLinesKeepTheSizeInEffect) {
    // The third line holds nothing but the size tag, yet already counts as size 10, and the last
    // line inherits it. The second line comes before the tag and stays at 30.
    auto lines = ParseRichText("a\n\n<size=10>\nb", kAccent, 30);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[1].spans.empty());
    EXPECT_EQ(lines[1].size, 30);
    EXPECT_TRUE(lines[2].spans.empty());
    EXPECT_EQ(lines[2].size, 10);
    EXPECT_EQ(lines[3].size, 10);

    // Empty text still gives one line, so a caller can rely on there being a first line with a
    // size.
    auto empty = ParseRichText("", kAccent, 30);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty[0].spans.empty());
    EXPECT_EQ(empty[0].size, 30);
}

TEST(RichText, TagColoursAreFadedWithTheLabel) {
    // Only the label's alpha is mixed in, not its black. Hex 80 is 128, so the first alpha is 0.5
    // * 128 / 255, about 0.25; white has full alpha and ends at 0.5.
    auto lines = ParseRichText("<color=#FF000080>x</color><color=white>y", {0, 0, 0, 0.5f}, 30);
    ASSERT_EQ(lines[0].spans.size(), 2u);
    EXPECT_NEAR(lines[0].spans[0].color.a, 0.5f * 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(lines[0].spans[1].color, glm::vec4(1, 1, 1, 0.5f));
}

TEST(Color, ParsesHexAndNames) {
    EXPECT_EQ(ParseColor("white"), glm::vec4(1.0f));
    // Names are matched without regard to case.
    EXPECT_EQ(ParseColor("Black"), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(ParseColor("#F2A33A"), ColorFromHex(0xF2A33A));
    // The last two of eight digits are alpha: hex 66 is 102, and 102 / 255 = 0.4.
    EXPECT_NEAR(ParseColor("#00000066")->a, 0.4f, 1e-6f);
    EXPECT_FALSE(ParseColor("#GG0000"));
    // The three-digit short form is refused. A failed parse gives an empty result, not a default
    // colour.
    EXPECT_FALSE(ParseColor("#FFF"));
    EXPECT_FALSE(ParseColor("amber"));
}

// Parsing into a reused list must give exactly what a fresh parse gives, whatever was there before:
// more or fewer lines and spans, longer or shorter strings, other styles.
TEST(RichText, ParsingIntoAReusedListLeavesNothingOfTheLastText) {
    // The order makes the list shrink and grow in turn: three lines, one line, four spans on one
    // line, no spans, an empty line between two others, then a long string followed by a single
    // letter.
    const char* texts[] = {"collect<color=white>\n3</color>\n<size=28> chests",
                           "12",
                           "a<color=#FF0000>b</color>c<size=20>d",
                           "",
                           "one\n\nthree",
                           "1234567890123456789012345678901234567890",
                           "x"};
    // Declared outside the loop so that each text is parsed over what the last one left.
    std::vector<RichLine> reused;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ParseRichText(text, kAccent, 48, reused);
        const std::vector<RichLine> fresh = ParseRichText(text, kAccent, 48);
        ASSERT_EQ(reused.size(), fresh.size());
        for (std::size_t l = 0; l < fresh.size(); ++l) {
            EXPECT_EQ(reused[l].size, fresh[l].size);
            ASSERT_EQ(reused[l].spans.size(), fresh[l].spans.size());
            for (std::size_t k = 0; k < fresh[l].spans.size(); ++k) {
                EXPECT_EQ(reused[l].spans[k].text, fresh[l].spans[k].text);
                EXPECT_EQ(reused[l].spans[k].color, fresh[l].spans[k].color);
                EXPECT_EQ(reused[l].spans[k].size, fresh[l].spans[k].size);
            }
        }
    }
}

}  // namespace
}  // namespace engine
