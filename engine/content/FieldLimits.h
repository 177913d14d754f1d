#pragma once
// The sensible range of some numeric fields of a type, kept beside its field list (as a type
// extension) and checked when a file is read: a value outside is a content error naming file, object
// and field, and the field keeps its default. For a vector field every component is checked, for a
// list of numbers every element. Sizes, counts and rates that no room needs but that would make the
// game allocate or step without end (a burst of two billion particles, a box 1e308 wide) are refused
// here rather than clamped: a designer who typed one wants to hear of it.
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/FieldContext.h"
#include "engine/content/Json.h"

namespace engine {

class TypeInfo;
class TypeRegistry;

class FieldLimits {
public:
    struct Range {
        double min;
        double max;
    };

    // Adds a range for the named field (its own or a base's, as files name it).
    FieldLimits& Limit(std::string field, double min, double max) {
        ranges.emplace_back(std::move(field), Range{min, max});
        return *this;
    }
    const Range* Find(std::string_view field) const {
        for (const auto& [name, range] : ranges)
            if (name == field) return &range;
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, Range>> ranges;
};

// The limits of a registered type, to add ranges to in its module's registration table.
FieldLimits& LimitsOf(TypeRegistry& types, std::type_index type);

// The limits of type's field, looking along its base chain; none if it has none.
const FieldLimits::Range* FindFieldRange(const TypeInfo& type, std::string_view field);

// Checks a field's value (a number, or every number inside a list or record value) against the range; false
// with a content error when some number lies outside.
bool CheckFieldRange(const FieldLimits::Range& range, const Json& value, LoadContext& context);

}  // namespace engine
