#pragma once
// Rich-text markup of labels: "<color=white>", "<color=#RRGGBB>" ... "</color>", "<size=28>" ...
// "</size>", and line breaks ("\n"). Tags nest; a tag left open runs to the end of the text, a
// closing tag with nothing open is dropped, and anything else between angle brackets is plain text.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

struct RichSpan {
    std::string text;  // UTF-8, no tags, no line breaks
    glm::vec4 color{1.0f};
    float size = 0.0f;
};

struct RichLine {
    std::vector<RichSpan> spans;
    float size = 0.0f;  // the largest size on the line; when empty, the size in effect at its break
};

// A tag's colour replaces the base colour; its alpha is multiplied by the base alpha, so fading a
// label's colour fades its tagged parts too.
std::vector<RichLine> ParseRichText(std::string_view text, const glm::vec4& baseColor, float baseSize);
// The same into `out`, whose lines, spans and strings are reused (no allocation for a text of the
// same shape as the last one parsed into it).
void ParseRichText(std::string_view text, const glm::vec4& baseColor, float baseSize, std::vector<RichLine>& out);

}  // namespace engine
