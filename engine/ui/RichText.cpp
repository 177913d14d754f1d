#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/Color.h"

namespace engine {

namespace {

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool ParseSize(std::string_view value, float& size) {
    value = Unquote(value);
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, size);
    return ec == std::errc() && ptr == end && size > 0.0f;
}

class Parser {
public:
    Parser(const glm::vec4& baseColor, float baseSize) : baseColor(baseColor), baseSize(baseSize) {
        lines.emplace_back();
    }

    std::vector<RichLine> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                EndLine();
                ++i;
            } else if (c == '<' && TryTag(text, i)) {
                // TryTag moved past the tag
            } else {
                Append(c);
                ++i;
            }
        }
        EndLine();
        lines.pop_back();  // EndLine always opens the next one
        return std::move(lines);
    }

private:
    glm::vec4 Color() const { return colors.empty() ? baseColor : colors.back(); }
    float Size() const { return sizes.empty() ? baseSize : sizes.back(); }

    void Append(char c) {
        RichLine& line = lines.back();
        if (line.spans.empty() || line.spans.back().color != Color() || line.spans.back().size != Size())
            line.spans.push_back({{}, Color(), Size()});
        line.spans.back().text.push_back(c);
    }

    void EndLine() {
        RichLine& line = lines.back();
        // An empty line is as tall as the size in effect at its break.
        line.size = line.spans.empty() ? Size() : 0.0f;
        for (const RichSpan& span : line.spans) line.size = std::max(line.size, span.size);
        lines.emplace_back();
    }

    // A known tag at text[i] is applied and skipped; anything else stays text.
    bool TryTag(std::string_view text, std::size_t& i) {
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) return false;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        if (!Apply(tag)) return false;
        i = close + 1;
        return true;
    }

    bool Apply(std::string_view tag) {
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
    std::vector<RichLine> lines;
};

}  // namespace

std::vector<RichLine> ParseRichText(std::string_view text, const glm::vec4& baseColor, float baseSize) {
    return Parser(baseColor, baseSize).Run(text);
}

}  // namespace engine
