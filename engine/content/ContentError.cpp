/*
 * Words content errors for people: ToString joins the place and the message, DidYouMean adds a
 * spelling hint, and DescribeJson names the value that was found.
 */
#include "engine/content/ContentError.h"

#include <algorithm>
#include <cctype>

#include "engine/content/Json.h"

namespace engine {

std::string ContentError::ToString() const {
    std::string text = file.empty() ? std::string("(no file)") : file;
    if (!object.empty()) text += ": object '" + object + "'";
    // With an object this gives "a.json: object 'Room', field 'tag': ..."; without one, "a.json:
    // field 'tag': ...".
    if (!field.empty()) text += (object.empty() ? ": field '" : ", field '") + field + "'";
    return text + ": " + message;
}

namespace {
// Counts inserted, deleted and replaced letters, ignoring case, in one row of the usual table:
// "Sped" to "speed" is 1. diagonal holds the previous row's value at j - 1, which row has already
// overwritten.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}
}  // namespace

std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& names) {
    // Close means a slip of the keys, not a different word: under half of the name may differ.
    const std::string* best = nullptr;
    // One above the largest distance accepted: 6 letters give 3 + 1, so 3 edits still match. The
    // max allows one edit in a one-letter name. On a tie the earlier name stays.
    std::size_t bestDistance = std::max<std::size_t>(1, wanted.size() / 2) + 1;
    for (const std::string& name : names) {
        const std::size_t d = EditDistance(wanted, name);
        if (d < bestDistance) {
            bestDistance = d;
            best = &name;
        }
    }
    return best ? " (did you mean '" + *best + "'?)" : std::string();
}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return std::string("a bool ") + (value.get<bool>() ? "true" : "false");
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number " + value.dump();
        case Json::value_t::string: {
            std::string text = value.dump();
            // The cut drops the closing quote, so it is put back after the dots: 41 characters in
            // all.
            if (text.size() > 40) text = text.substr(0, 37) + "...\"";
            return "a string " + text;
        }
        case Json::value_t::array:
            return "a list of " + std::to_string(value.size());
        case Json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
}

}  // namespace engine
