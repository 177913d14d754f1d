#include "engine/content/FieldLimits.h"

#include <cmath>
#include <sstream>

#include <cassert>

#include "engine/content/TypeInfo.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

namespace {

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

bool Within(const FieldLimits::Range& range, const Json& value, double& outside) {
    if (value.is_number()) {
        const double v = value.get<double>();
        if (v >= range.min && v <= range.max) return true;
        outside = v;
        return false;
    }
    if (value.is_array() || value.is_object())
        for (const Json& item : value)
            if (!Within(range, item, outside)) return false;
    return true;  // other kinds are the field's own codec's to refuse
}

}  // namespace

FieldLimits& LimitsOf(TypeRegistry& types, std::type_index type) {
    const TypeInfo* info = types.Find(type);
    assert(info && "register the type before its limits");
    // The registry owns its types as mutable objects and lends them out read-only; registration
    // tables are the one place that still adds to them.
    return const_cast<TypeInfo*>(info)->Extension<FieldLimits>();
}

const FieldLimits::Range* FindFieldRange(const TypeInfo& type, std::string_view field) {
    for (const TypeInfo* t = &type; t; t = t->Base())
        if (const FieldLimits* limits = t->FindExtension<FieldLimits>())
            if (const FieldLimits::Range* range = limits->Find(field)) return range;
    return nullptr;
}

bool CheckFieldRange(const FieldLimits::Range& range, const Json& value, LoadContext& context) {
    double outside = 0.0;
    if (Within(range, value, outside)) return true;
    context.Error("expected " + std::string(value.is_array() ? "numbers" : "a number") + " from " + Number(range.min) +
                  " to " + Number(range.max) + ", got " + Number(outside));
    return false;
}

}  // namespace engine
