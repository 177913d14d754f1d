#pragma once
// The members of a JSON object as pieces of its text: each key with the exact text of its value, so
// that a reader can build only the values it wants and write the others back byte for byte. The
// text is checked in the same quick pass, as strictly as the JSON library reads it; whatever this
// cannot vouch for is left to the library.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonMember {
    std::string key;
    std::string_view value;  // the value's text as it stands, without the space around it
};

// The members, in order, of a text that is one JSON object the library reads; none for any other
// text, and also for a few the library reads but this does not vouch for (a key with an escape, a
// key given twice, a byte-order mark, nesting past kMaxJsonDepth), so a caller falls back to the
// library for the verdict. Every value's text is itself JSON the library reads.
std::optional<std::vector<JsonMember>> SplitJsonObject(std::string_view text);

}  // namespace engine
