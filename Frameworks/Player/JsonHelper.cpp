/*
 * Supports the typed reads with child lookup, list filtering and warnings, and guards writes
 * against repeated keys. A bad value met while reading costs a warning and loading goes on, while
 * a duplicate key met while writing throws.
 */
#include "Frameworks/Player/JsonHelper.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Quarnel::Player {

namespace {

// Enough of a value to recognise it in the log.
std::string Describe(const Json& value) {
    constexpr std::size_t maxLength = 60;
    // Without the replace handler, dump throws on bytes that are not UTF-8, and a mere warning
    // would end the read.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > maxLength) text = text.substr(0, maxLength) + "...";
    return std::string(value.type_name()) + " " + text;
}

}  // namespace

const Json* JsonHelper::TryGetChild(const Json* token, const std::string& name) {
    if (!token || !token->is_object() || token->empty()) return nullptr;
    const auto child = token->find(name);
    // The pointer leads into the token's own storage, so it must not be kept past the token's
    // life.
    return child == token->end() ? nullptr : &*child;
}

void JsonHelper::Add(Json& document, const std::string& key, Json value) {
    // emplace leaves an existing key's value alone and reports false, so the first value is not
    // overwritten.
    if (!document.emplace(key, std::move(value)).second)
        throw std::logic_error("the key \"" + key +
                               "\" is already in the save document; keys must be unique "
                               "over all holders");
}

std::vector<std::string> JsonHelper::Strings(const Json& list, std::string_view valueName) {
    std::vector<std::string> strings;
    strings.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // For ["a", 5, "b"] the result is a and b, with a warning that names element [1].
        if (list[i].is_string())
            strings.push_back(list[i].get<std::string>());
        else
            WarnUnconvertible(std::string(valueName) + "[" + std::to_string(i) + "]", list[i], "a string");
    }
    return strings;
}

void JsonHelper::WarnUnconvertible(std::string_view valueName, const Json& value, const char* expected) {
    std::string where = "Save data";
    if (!valueName.empty()) where += " \"" + std::string(valueName) + "\"";
    engine::Log::Warning(where + ": expected " + expected + ", found " + Describe(value) +
                         "; using the default");
}

}  // namespace Quarnel::Player
