/*
 * Turns marked-up text into lines of spans in one pass over its bytes. Plain characters go through
 * Append, which starts a new span when the colour or size in effect changes, and a '<' is first
 * offered to TryTag, which pushes to or pops from the colour and size stacks. The open line is
 * lines[lineCount - 1], so OpenLine must come before Append or EndLine.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/Color.h"

namespace engine {

namespace {

std::string_view Unquote(std::string_view value) {
    // Two characters are required so that a lone quote is not taken as both the opening and the
    // closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool ParseSize(std::string_view value, float& size) {
    value = Unquote(value);
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, size);
    // Requiring ptr == end turns down trailing text: "28" and "1.5" pass, "28px" does not, and its
    // tag then stays plain text.
    return ec == std::errc() && ptr == end && size > 0.0f;
}

// Writes into `lines`, reusing the lines, spans and strings already there: re-parsing a label's
// changing text of the same shape (a counting number, say) allocates nothing.
class Parser {
public:
    Parser(const glm::vec4& baseColor, float baseSize, std::vector<RichLine>& lines)
        : baseColor(baseColor), baseSize(baseSize), lines(lines) {}

    void Run(std::string_view text) {
        OpenLine();
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                EndLine();
                OpenLine();
                ++i;
            } else if (c == '<' && TryTag(text, i)) {
                // TryTag moved past the tag
            } else {
                Append(c);
                ++i;
            }
        }
        EndLine();
        // Lines left over from a longer earlier text are cut off here, after the new ones were
        // written over the first lineCount.
        lines.resize(lineCount);
    }

private:
    glm::vec4 Color() const { return colors.empty() ? baseColor : colors.back(); }
    float Size() const { return sizes.empty() ? baseSize : sizes.back(); }

    void OpenLine() {
        if (lineCount == lines.size()) lines.emplace_back();
        ++lineCount;
        spanCount = 0;
    }

    void Append(char c) {
        RichLine& line = lines[lineCount - 1];
        // The last span is compared, not the tags, so tags around nothing split nothing:
        // "a<size=28></size>b" is one span.
        if (spanCount == 0 || line.spans[spanCount - 1].color != Color() || line.spans[spanCount - 1].size != Size()) {
            if (spanCount == line.spans.size()) line.spans.emplace_back();
            RichSpan& span = line.spans[spanCount++];
            span.text.clear();
            span.color = Color();
            span.size = Size();
        }
        line.spans[spanCount - 1].text.push_back(c);
    }

    void EndLine() {
        RichLine& line = lines[lineCount - 1];
        line.spans.resize(spanCount);
        // An empty line is as tall as the size in effect at its break.
        line.size = line.spans.empty() ? Size() : 0.0f;
        for (const RichSpan& span : line.spans) line.size = std::max(line.size, span.size);
    }

    // A known tag at text[i] is applied and skipped; anything else stays text.
    bool TryTag(std::string_view text, std::size_t& i) {
        // From "<<size=28>" the first try gives "<size=28", which Apply refuses; that '<' becomes
        // text and the second one is tried as a tag.
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) return false;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        if (!Apply(tag)) return false;
        i = close + 1;
        return true;
    }

    bool Apply(std::string_view tag) {
        // Colours and sizes have separate stacks, so tags may cross: in
        // "<color=white><size=28></color>" the size stays in effect. Returning true with an empty
        // stack makes the caller skip the stray tag.
        if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            auto color = ParseColor(Unquote(tag.substr(6)));
            if (!color) return false;
            // Only the base alpha is multiplied in, not that of an enclosing tag: a tag alpha of
            // 0.5 over a base of 0.5 gives 0.25 at any depth.
            color->a *= baseColor.a;
            colors.push_back(*color);
            return true;
        }
        if (tag.starts_with("size=")) {
            float size = 0.0f;
            if (!ParseSize(tag.substr(5), size)) return false;
            sizes.push_back(size);
            return true;
        }
        return false;
    }

    glm::vec4 baseColor;
    float baseSize;
    std::vector<glm::vec4> colors;
    std::vector<float> sizes;
    std::vector<RichLine>& lines;
    std::size_t lineCount = 0;
    std::size_t spanCount = 0;  // on the open line
};

}  // namespace

void ParseRichText(std::string_view text, const glm::vec4& baseColor, float baseSize, std::vector<RichLine>& out) {
    Parser(baseColor, baseSize, out).Run(text);
}

std::vector<RichLine> ParseRichText(std::string_view text, const glm::vec4& baseColor, float baseSize) {
    std::vector<RichLine> lines;
    ParseRichText(text, baseColor, baseSize, lines);
    return lines;
}

}  // namespace engine
