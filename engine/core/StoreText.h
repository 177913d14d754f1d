#pragma once
// The key-value store's file as text: one flat JSON object of strings and 32-bit integers, laid out
// as the JSON library prints it with an indent of 2. A store holding a player's save of a megabyte
// is read at every start and written at every save, and the library's reader and printer go
// through such a string a character at a time; these go through it in runs. Anything beyond that
// plain shape is left to the library, which also says what is wrong with a damaged file.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoreValue = std::variant<int, std::string>;
using StoreValues = std::map<std::string, StoreValue>;

// Well-formed UTF-8 as Unicode's table of byte sequences has it (no overlong forms, no surrogates,
// nothing past U+10FFFF): exactly what the JSON library reads and prints.
bool IsValidUtf8(std::string_view text);

// The values of a file of that plain shape; none for any other text, valid JSON or not (nested
// values, fractions, integers beyond 32 bits, literals, a key given twice, comments, ...).
std::optional<StoreValues> ReadPlainStoreText(std::string_view text);

// The text the JSON library prints for these values (indent 2, a line break at the end); none when
// a key or text is not valid UTF-8, which the library refuses to print.
std::optional<std::string> PrintStoreText(const StoreValues& values);

}  // namespace engine
