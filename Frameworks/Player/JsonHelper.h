#pragma once
// Typed reads from the save document with a fallback, so that a missing or null value gives the
// holder's default.
//
// A present value that does not convert to the wanted type (a string or a fraction where an integer
// belongs, a number out of range) also gives the fallback, with a warning naming the key: one bad
// value must not cost the rest of the document. A number with an exact integer value converts to an
// integer (137.0 is 137, 137.9 is not); a list of strings keeps its strings and warns about the rest.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quarnel::Player {

// Key order is kept, so a document loaded and saved again reads as it did.
using Json = nlohmann::ordered_json;

class JsonHelper {
public:
    JsonHelper() = delete;

    // The token's value as T; the fallback if the token is none or the JSON null value.
    template <class T>
    static T TryParse(const Json* token, T fallback) {
        return Read(token, std::move(fallback), {});
    }
    template <class T>
    static T TryParse(const Json& token, T fallback) {
        return Read(&token, std::move(fallback), {});
    }

    // The root's child named valueName as T; the fallback if the root is none or has no children,
    // or if that child is missing or null.
    template <class T>
    static T TryParse(const Json* rootToken, const std::string& valueName, T fallback) {
        T result = fallback;
        TryParse(rootToken, valueName, std::move(fallback), result);
        return result;
    }
    template <class T>
    static T TryParse(const Json& rootToken, const std::string& valueName, T fallback) {
        return TryParse(&rootToken, valueName, std::move(fallback));
    }

    // As above, with the value in result; true when the named child exists, even when it is null
    // (and result is therefore the fallback).
    template <class T>
    static bool TryParse(const Json* rootToken, const std::string& valueName, T fallback, T& result) {
        const Json* child = TryGetChild(rootToken, valueName);
        result = child ? Read(child, std::move(fallback), valueName) : std::move(fallback);
        return child != nullptr;
    }
    template <class T>
    static bool TryParse(const Json& rootToken, const std::string& valueName, T fallback, T& result) {
        return TryParse(&rootToken, valueName, std::move(fallback), result);
    }

    // The child named name; none if the token is none, has no children (an empty object, an array
    // or a plain value) or lacks that child.
    static const Json* TryGetChild(const Json* token, const std::string& name);
    static const Json* TryGetChild(const Json& token, const std::string& name) {
        return TryGetChild(&token, name);
    }

    // Adds a key to the document being written. Keys must be unique over all holders, so a key that
    // is already present throws std::logic_error (the store then stores nothing).
    static void Add(Json& document, const std::string& key, Json value);

private:
    template <class T>
    static T Read(const Json* token, T fallback, std::string_view valueName) {
        static_assert(!std::is_pointer_v<T>, "pass the fallback as a value (std::string, not a literal)");
        if (!token || token->is_null()) return fallback;
        if constexpr (std::is_same_v<T, std::vector<std::string>>)
            if (token->is_array()) return Strings(*token, valueName);
        if (std::optional<T> value = Convert<T>(*token)) return std::move(*value);
        WarnUnconvertible(valueName, *token, Expected<T>());
        return fallback;
    }

    template <class T>
    static std::optional<T> Convert(const Json& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean()) return value.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            // The library would truncate fractions and narrow big numbers without a word.
            if (value.is_number_unsigned()) {
                const auto number = value.get<std::uint64_t>();
                if (std::in_range<T>(number)) return static_cast<T>(number);
            } else if (value.is_number_integer()) {
                const auto number = value.get<std::int64_t>();
                if (std::in_range<T>(number)) return static_cast<T>(number);
            } else if (value.is_number_float()) {
                // Only whole numbers inside T's range, so the cast below is defined. The bounds are
                // T's lowest value and one past its highest, both powers of two and exact in double.
                const double number = value.get<double>();
                const double pastHighest =
                    2.0 * (static_cast<double>(std::numeric_limits<T>::max() / 2) + 1.0);
                if (std::trunc(number) == number && number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                    number < pastHighest)
                    return static_cast<T>(number);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (value.is_number()) return value.get<T>();
        } else {
            try {
                return value.get<T>();
            } catch (const Json::exception&) {
            }
        }
        return std::nullopt;
    }

    template <class T>
    static constexpr const char* Expected() {
        if constexpr (std::is_same_v<T, bool>)
            return "true or false";
        else if constexpr (std::is_integral_v<T>)
            return "an integer";
        else if constexpr (std::is_floating_point_v<T>)
            return "a number";
        else if constexpr (std::is_same_v<T, std::string>)
            return "a string";
        else if constexpr (std::is_same_v<T, std::vector<std::string>>)
            return "a list of strings";
        else
            return "a value of another type";
    }

    // The strings of a list, in order; every other element is left out with a warning.
    static std::vector<std::string> Strings(const Json& list, std::string_view valueName);

    static void WarnUnconvertible(std::string_view valueName, const Json& value, const char* expected);
};

}  // namespace Quarnel::Player
