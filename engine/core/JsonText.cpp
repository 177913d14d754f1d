#include "engine/core/JsonText.h"

#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// Thrown from the parse callback at a repeated key; caught in Parse.
struct DuplicateKey : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keys seen so far in each open object, in one flat list, so a duplicate is found without an
// allocation per object.
class DuplicateKeyCheck {
public:
    template <class JsonT>
    bool operator()(int, nlohmann::json::parse_event_t event, JsonT& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            starts.push_back(keys.size());
        } else if (event == Event::object_end) {
            keys.resize(starts.back());
            starts.pop_back();
        } else if (event == Event::key) {
            const std::string& key = parsed.template get_ref<const std::string&>();
            for (std::size_t i = starts.back(); i < keys.size(); ++i)
                if (keys[i] == key) throw DuplicateKey("the key \"" + key + "\" appears twice in one object");
            keys.push_back(key);
        }
        return true;
    }

private:
    std::vector<std::string> keys;
    std::vector<std::size_t> starts;
};

// Walks the text again after a failure, keeping the path to where the parser stopped.
template <class JsonT>
class Locator {
public:
    explicit Locator(bool refuseDuplicateKeys) : refuseDuplicateKeys(refuseDuplicateKeys) {}

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(typename JsonT::number_integer_t) { return Value(); }
    bool number_unsigned(typename JsonT::number_unsigned_t) { return Value(); }
    bool number_float(typename JsonT::number_float_t, const typename JsonT::string_t&) { return Value(); }
    bool string(typename JsonT::string_t& text) {
        if (!levels.empty() && !levels.back().array && levels.back().key == "name" && levels.back().name.empty())
            levels.back().name = text.empty() ? "?" : text;
        return Value();
    }
    bool binary(typename JsonT::binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        levels.emplace_back().array = false;
        return true;
    }
    bool key(typename JsonT::string_t& name) {
        Level& level = levels.back();
        if (refuseDuplicateKeys) {
            for (const std::string& seen : level.keys)
                if (seen == name) {
                    level.key = name;
                    message = "the key \"" + name + "\" appears twice in one object";
                    return false;
                }
            level.keys.push_back(name);
        }
        level.key = name;
        return true;
    }
    bool end_object() { return EndContainer(); }
    bool start_array(std::size_t) {
        levels.emplace_back().array = true;
        return true;
    }
    bool end_array() { return EndContainer(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        message = JsonErrorText(error);
        syntaxError = dynamic_cast<const nlohmann::json::parse_error*>(&error) != nullptr;
        return false;
    }
    // Whether the walk stopped at a fault, and whether that was a syntax error (which names its line
    // and column itself, so the fault has no path).
    bool Failed() const { return !message.empty(); }
    bool SyntaxError() const { return syntaxError; }

    void Fill(JsonFault& fault) const {
        if (!message.empty()) fault.message = message;
        fault.path.clear();
        fault.objectNames.clear();
        fault.pathInObject.clear();
        for (const Level& level : levels) {
            if (!level.name.empty()) {
                if (!fault.objectNames.empty()) fault.objectNames += '/';
                fault.objectNames += level.name;
                fault.pathInObject.clear();
            }
            // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about "[" + string in Release.
            std::string step;
            if (level.array) {
                step += '[';
                step += std::to_string(level.count);
                step += ']';
            } else if (!level.key.empty()) {
                step += '.';
                step += level.key;
            }
            fault.path += step;
            fault.pathInObject += step;
        }
        for (std::string* path : {&fault.path, &fault.pathInObject})
            if (!path->empty() && path->front() == '.') path->erase(0, 1);
    }

    static std::string JsonErrorText(const nlohmann::json::exception& error) {
        const std::string what = error.what();
        const std::size_t close = what.find("] ");
        return close == std::string::npos ? what : what.substr(close + 2);
    }

private:
    struct Level {
        bool array = false;
        std::size_t count = 0;  // elements of an array read so far
        std::string key;        // the key whose value is being read
        std::string name;       // the object's "name", once read
        std::vector<std::string> keys;
    };

    bool Value() {
        if (!levels.empty() && levels.back().array) ++levels.back().count;
        return true;
    }
    bool EndContainer() {
        levels.pop_back();
        return Value();
    }

    bool refuseDuplicateKeys;
    std::vector<Level> levels;
    std::string message;
    bool syntaxError = false;
};

}  // namespace

std::size_t JsonNestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > limit) return deepest;
                }
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

std::string JsonFault::ToString() const {
    return path.empty() ? message : path + ": " + message;
}

// Takes every value without keeping any: only the fault, if the reader meets one.
struct FaultOnly {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(nlohmann::json::number_integer_t) { return true; }
    bool number_unsigned(nlohmann::json::number_unsigned_t) { return true; }
    bool number_float(nlohmann::json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(nlohmann::json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        message = Locator<nlohmann::json>::JsonErrorText(error);
        syntaxError = dynamic_cast<const nlohmann::json::parse_error*>(&error) != nullptr;
        return false;
    }
    std::string message;
    bool syntaxError = false;
};

bool FindJsonFault(std::string_view text, JsonFault& fault, const JsonReadOptions& options) {
    fault = {};
    if (JsonNestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        fault.message = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return true;
    }
    // A repeated key needs the keys of each object, which only the locating walk keeps.
    if (!options.refuseDuplicateKeys) {
        FaultOnly check;
        try {
            nlohmann::json::sax_parse(text, &check, nlohmann::json::input_format_t::json, true,
                                      options.ignoreComments);
        } catch (const std::exception& e) {  // the reader itself gave up; say so as a parse would
            fault.message = e.what();
            return true;
        }
        if (check.message.empty()) return false;
        fault.message = check.message;
        if (check.syntaxError) return true;  // it names its line and column already
    }
    // Anything else is walked again to say where, as a parse does.
    Locator<nlohmann::json> locator(options.refuseDuplicateKeys);
    try {
        nlohmann::json::sax_parse(text, &locator, nlohmann::json::input_format_t::json, true,
                                  options.ignoreComments);
    } catch (const std::exception&) {  // located as far as it got
    }
    if (!locator.Failed()) return false;
    locator.Fill(fault);
    if (locator.SyntaxError()) {
        const std::string message = fault.message;
        fault = {};
        fault.message = message;
    }
    return true;
}

namespace json_text_detail {

template <class JsonT>
std::optional<JsonT> Parse(std::string_view text, const JsonReadOptions& options, JsonFault& fault) {
    fault = {};
    if (JsonNestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        fault.message = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    // One pass, whatever the size: checking a big text before building it would read every
    // good save twice, and a damaged one fails in the same pass (a syntax error names its line
    // and column; only the rarer faults below are walked again to say where they are).
    try {
        if (!options.refuseDuplicateKeys) return JsonT::parse(text, nullptr, true, options.ignoreComments);
        DuplicateKeyCheck check;
        return JsonT::parse(
            text, [&check](int depth, nlohmann::json::parse_event_t event, JsonT& parsed) {
                return check(depth, event, parsed);
            },
            true, options.ignoreComments);
    } catch (const nlohmann::json::parse_error& e) {
        // Syntax errors name their line and column already.
        fault.message = Locator<JsonT>::JsonErrorText(e);
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        fault.message = Locator<JsonT>::JsonErrorText(e);
    } catch (const DuplicateKey& e) {
        fault.message = e.what();
    }
    // A number out of range or a repeated key: walk the text again to say where.
    Locator<JsonT> locator(options.refuseDuplicateKeys);
    try {
        JsonT::sax_parse(text, &locator, nlohmann::json::input_format_t::json, true, options.ignoreComments);
    } catch (const std::exception&) {  // located as far as it got
    }
    locator.Fill(fault);
    return std::nullopt;
}

template std::optional<nlohmann::json> Parse<nlohmann::json>(std::string_view, const JsonReadOptions&, JsonFault&);
template std::optional<nlohmann::ordered_json> Parse<nlohmann::ordered_json>(std::string_view,
                                                                           const JsonReadOptions&, JsonFault&);

}  // namespace json_text_detail

}  // namespace engine
