#pragma once
// Reading JSON text that may come from a hostile or damaged file: every error the JSON library can
// raise is caught, nesting deeper than any of our files needs is refused before the library sees it
// (its printer and comparisons recurse, so a deep enough file would overflow the stack), and a
// failure says where in the document it happened.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper than any save, content file or recording we write; far below what overflows the stack.
inline constexpr std::size_t kMaxJsonDepth = 256;

// The deepest nesting of arrays and objects in the text; counting stops once it passes limit
// (brackets inside strings do not count). Malformed text is counted as far as it goes.
std::size_t JsonNestingDepth(std::string_view text, std::size_t limit = kMaxJsonDepth);

struct JsonReadOptions {
    bool ignoreComments = false;
    bool refuseDuplicateKeys = false;  // the library would keep one of the two values silently
};

// Why a text was refused, and where.
struct JsonFault {
    std::string message;       // "number overflow parsing '1e400'", "nested deeper than 256 levels"
    std::string path;          // "frames[3].h"; empty at the root
    std::string objectNames;   // the "name" texts of the objects around the fault, outer first: "Room/P1"
    std::string pathInObject;  // the path from the innermost named object: "components[0].fields.duration"

    // "frames[3].h: number overflow parsing '1e400'", or the message alone at the root.
    std::string ToString() const;
};

namespace json_text_detail {
// Parses with every library error caught; the fault is filled (located) on failure.
template <class JsonT>
std::optional<JsonT> Parse(std::string_view text, const JsonReadOptions& options, JsonFault& fault);
}  // namespace json_text_detail

// Whether the library would refuse the text, with the same fault ParseJsonText would give, found in
// one pass that builds no values (for a big text that is expected to be refused).
bool FindJsonFault(std::string_view text, JsonFault& fault, const JsonReadOptions& options = {});

// Parses text into JsonT (nlohmann::json or ordered_json); none, with the fault, when the text is
// nested too deep or the library refuses it for any reason (syntax, a number out of range, invalid
// UTF-8, a duplicate key when asked to refuse them, ...).
template <class JsonT>
std::optional<JsonT> ParseJsonText(std::string_view text, JsonFault& fault, const JsonReadOptions& options = {}) {
    return json_text_detail::Parse<JsonT>(text, options, fault);
}
template <class JsonT>
std::optional<JsonT> ParseJsonText(std::string_view text, std::string& problem, const JsonReadOptions& options = {}) {
    JsonFault fault;
    std::optional<JsonT> document = json_text_detail::Parse<JsonT>(text, options, fault);
    problem = document ? std::string() : fault.ToString();
    return document;
}

}  // namespace engine
