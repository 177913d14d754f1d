/*
 * Turns JSON values into typed field values and back, and copies or checks whole records field by
 * field. The value readers check the shape first and write their output only on success; on
 * failure they report through the LoadContext and leave the old value alone. ReadRecord walks a
 * JSON object and hands each value to its Field, whose codec calls back into these readers, so
 * nested records and lists recurse the same way. The dump functions write forms meant for the
 * readers, with null for an empty reference. The Codec members near the end are thin forwards,
 * followed by the template instantiations that the header promises.
 */
#include "engine/content/Codecs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/content/Template.h"
#include "engine/content/FieldLimits.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace engine::codecs {

// Starts with the object's own name and puts each parent's name in front while climbing. Siblings
// that share a name give the same text, so it suits messages but does not identify an object.
std::string PathForMessage(const SceneObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        path = t->Object().Name() + "/" + path;
    return path;
}

// The text built so far doubles as the test for the first item: no separator goes in while it is
// still empty.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text.empty() ? "none" : text;
}

namespace {

// The default branch gives Clamp for any value other than the two named, so the result is a name
// ReadWrap accepts.
const char* WrapName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop:
            return "Loop";
        case WrapMode::PingPong:
            return "PingPong";
        default:
            return "Clamp";
    }
}

bool ReadWrap(const Json& value, LoadContext& context, WrapMode& out) {
    // The index of a name is cast straight to WrapMode, so this order must match the values of the
    // enum. Reordering either one alone would load the wrong mode without an error.
    static const std::vector<std::string> names = {"Clamp", "Loop", "PingPong"};
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (name == names[i]) {
                out = static_cast<WrapMode>(i);
                return true;
            }
    }
    // The suggestion is built only for strings, because get<std::string>() throws on any other
    // JSON type.
    context.Error("expected a wrap mode (Clamp, Loop or PingPong), got " + DescribeJson(value) +
                  (value.is_string() ? DidYouMean(value.get<std::string>(), names) : ""));
    return false;
}

bool ReadKey(const Json& value, LoadContext& context, Keyframe& key) {
    // Two or four numbers, never three: tangents come as a pair or not at all.
    const bool shape = value.is_array() && (value.size() == 2 || value.size() == 4) &&
                       std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
    if (!shape) {
        context.Error("expected a key [time, value] or [time, value, inTangent, outTangent], got " +
                      DescribeJson(value));
        return false;
    }
    key.time = value[0].get<float>();
    key.value = value[1].get<float>();
    // A short key gets flat tangents: [1, 5] becomes time 1, value 5 and both tangents 0.
    key.inTangent = value.size() == 4 ? value[2].get<float>() : 0.0f;
    key.outTangent = value.size() == 4 ? value[3].get<float>() : 0.0f;
    return true;
}

}  // namespace

bool ReadBool(const Json& value, LoadContext& context, bool& out) {
    if (!value.is_boolean()) {
        context.Error("expected true or false, got " + DescribeJson(value));
        return false;
    }
    out = value.get<bool>();
    return true;
}

// Sorts the value by how the JSON library stored it, brings it to a long long, and checks the
// range last. A value that is no number at all leaves whole false and ends in the same error as a
// fraction.
bool ReadInteger(const Json& value, LoadContext& context, long long min, long long max, long long& out) {
    long long read = 0;
    bool whole = false;
    // This must come before the is_number_integer test, which is true for unsigned values as well.
    if (value.is_number_unsigned()) {
        const auto u = value.get<unsigned long long>();
        // Above the largest long long the cast below would wrap: 18446744073709551615 would turn
        // into -1. Such a value counts as not whole, so the wrapped result is never used.
        whole = u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max());
        read = static_cast<long long>(u);
    } else if (value.is_number_integer()) {
        whole = true;
        read = value.get<long long>();
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // A float without a fraction passes: 3.0 reads as 3, while 2.5 is refused. The bound lies
        // below 2^63 (about 9.22e18), which keeps the cast defined, and it also turns away
        // infinity; NaN fails the comparison with itself.
        whole = std::floor(d) == d && std::fabs(d) < 9.0e18;
        read = whole ? static_cast<long long>(d) : 0;
    }
    if (!whole) {
        context.Error("expected a whole number, got " + DescribeJson(value));
        return false;
    }
    // Both ends are allowed. The integer codec passes the limits of its member type, so its
    // narrowing cast afterwards cannot change the value: 300 for an unsigned char is an error here
    // instead of becoming 44.
    if (read < min || read > max) {
        context.Error("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                      ", got " + std::to_string(read));
        return false;
    }
    out = read;
    return true;
}

// Integers are accepted too and converted, so a file may write 3 for 3.0.
bool ReadNumber(const Json& value, LoadContext& context, double& out) {
    if (!value.is_number()) {
        context.Error("expected a number, got " + DescribeJson(value));
        return false;
    }
    out = value.get<double>();
    return true;
}

bool FitsFloat(double value) {
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool ReadFloat(const Json& value, LoadContext& context, float& out) {
    // Read as a double first, so that the range can be checked before narrowing. A value such as
    // 1e39 is finite as a double but above the largest float, about 3.4e38.
    double read = 0.0;
    if (!ReadNumber(value, context, read)) return false;
    if (!FitsFloat(read)) {
        context.Error("expected a number a float can hold, got " + DescribeJson(value));
        return false;
    }
    out = static_cast<float>(read);
    return true;
}

bool ReadString(const Json& value, LoadContext& context, std::string& out) {
    if (!value.is_string()) {
        context.Error("expected a string, got " + DescribeJson(value));
        return false;
    }
    out = value.get<std::string>();
    return true;
}

// The caller's array must have room for count floats. The list must have exactly that length; a
// shorter one is not padded.
bool ReadFloats(const Json& value, LoadContext& context, float* out, int count) {
    const bool shape = value.is_array() && value.size() == static_cast<std::size_t>(count) &&
                       std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
    if (!shape) {
        context.Error("expected a list of " + std::to_string(count) + " numbers, got " + DescribeJson(value));
        return false;
    }
    // A separate pass before anything is written: with [1, 2, 1e39] the third entry is reported
    // and none of the three reaches out.
    for (const Json& item : value)
        if (!FitsFloat(item.get<double>())) {
            context.Error("expected numbers a float can hold, got " + DescribeJson(item));
            return false;
        }
    for (int i = 0; i < count; ++i) out[i] = value[static_cast<std::size_t>(i)].get<float>();
    return true;
}

bool ReadColor(const Json& value, LoadContext& context, Color& out) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const bool shape =
            (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
            std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c) != 0; });
        // A string of the wrong form falls through to the shared error at the end, since the array
        // branch is tied to the value not being a string.
        if (shape) {
            // Channel i is the pair of hex digits at position 1 + 2 * i, just past the '#'. In
            // "#FF8000" channel 1 is "80", which is 128 / 255, about 0.502.
            auto channel = [&](std::size_t i) {
                return static_cast<float>(std::strtol(text.substr(1 + 2 * i, 2).c_str(), nullptr, 16)) /
                       255.0f;
            };
            // Without a fourth pair the colour is opaque.
            out = Color(channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1.0f);
            return true;
        }
    } else if (value.is_array() && (value.size() == 3 || value.size() == 4) &&
               std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
        // Array entries are taken as written, without the division by 255 that hex digits get, so
        // full red is [1, 0, 0].
        out = Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                    value.size() == 4 ? value[3].get<float>() : 1.0f);
        return true;
    }
    context.Error("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)], got " +
                  DescribeJson(value));
    return false;
}

bool ReadEuler(const Json& value, LoadContext& context, glm::quat& out) {
    // The angles go to a local array first, so a bad list leaves the rotation as it was.
    float degrees[3];
    if (!ReadFloats(value, context, degrees, 3)) return false;
    out = Transform::FromEuler({degrees[0], degrees[1], degrees[2]});
    return true;
}

// Only a registered name is accepted; a number is an error, even if it equals one of the enum's
// values. The message lists the valid names.
bool ReadEnum(const EnumInfo& info, const Json& value, LoadContext& context, long long& out) {
    if (value.is_string())
        if (const long long* v = info.ValueOf(value.get_ref<const std::string&>())) {
            out = *v;
            return true;
        }
    context.Error("expected a " + info.fullName + " (" + JoinNames(info.Names()) + "), got " +
                  DescribeJson(value) +
                  (value.is_string() ? DidYouMean(value.get<std::string>(), info.Names()) : ""));
    return false;
}

// Reads either form into a separate curve and hands it over only when every part was good. It does
// not stop at the first mistake, so one load reports all the bad keys and settings it can reach.
void ReadCurve(const Json& value, LoadContext& context, Curve& out) {
    // In the short form the value itself is the key list; the object form redirects this pointer
    // to its "keys" entry.
    const Json* keys = &value;
    Curve read;
    bool ok = true;
    if (value.is_object()) {
        for (const auto& [key, v] : value.items())
            if (key != "keys" && key != "preWrap" && key != "postWrap") {
                context.Error("unknown curve key '" + key + "' (keys, preWrap, postWrap)");
                ok = false;
            }
        // ReadWrap stands before "&& ok" on purpose: the other way round, an earlier error would
        // skip the call, and a second mistake would go unreported.
        if (value.contains("preWrap")) ok = ReadWrap(value["preWrap"], context, read.preWrap) && ok;
        if (value.contains("postWrap")) ok = ReadWrap(value["postWrap"], context, read.postWrap) && ok;
        // The pointer is used after this block ends, so the empty list has to outlive it. An
        // object without "keys" thus gives a curve with no keys but with its wrap modes.
        static const Json none = Json::array();
        keys = value.contains("keys") ? &value["keys"] : &none;
    }
    // Catches both a value that is neither list nor object and an object whose "keys" is not a
    // list.
    if (!keys->is_array()) {
        context.Error("expected a curve: a list of keys [time, value] or {\"keys\": [...]}, got " +
                      DescribeJson(value));
        return;
    }
    for (std::size_t i = 0; i < keys->size(); ++i) {
        // Names the key by its index in the context for as long as it is being read.
        LoadContext::FieldScope scope(context, i);
        Keyframe key;
        if (ReadKey((*keys)[i], context, key))
            read.keys.push_back(key);
        else
            ok = false;
    }
    // One bad key or setting drops the whole curve, so the field never holds a half-read one.
    if (!ok) return;
    read.Sort();
    out = std::move(read);
}

SceneObject* ReadObject(const Json& value, LoadContext& context) {
    return context.FindObject(value);
}

// Resolves the optional type first, then the object, then searches that object's components in
// order. The type checks come before the object lookup, so a wrong type name is reported even if
// the path is wrong too.
Component* ReadComponent(const Json& value, LoadContext& context, std::type_index fieldType,
                         bool (*fits)(const Component&)) {
    const TypeRegistry& types = context.Types();
    const TypeInfo* chosen = nullptr;
    SceneObject* object = nullptr;
    // The last colon separates path from type: "A:B:Door.Lock" gives the path "A:B" and the type
    // "Door.Lock". A value that is not a string takes the plain route, where ReadObject deals with
    // it.
    const std::size_t colon =
        value.is_string() ? value.get_ref<const std::string&>().rfind(':') : std::string::npos;
    if (colon == std::string::npos) {
        object = ReadObject(value, context);
    } else {
        const std::string& text = value.get_ref<const std::string&>();
        const std::string typeName = text.substr(colon + 1);
        chosen = types.Find(typeName);
        // The registry holds other kinds as well, such as records, and a name of one of those must
        // not pass as a component.
        if (!chosen || chosen->Kind() != TypeKind::Component) {
            context.Error("unknown component type '" + typeName + "' in '" + text + "'" +
                          DidYouMean(typeName, types.NamesOf(TypeKind::Component)));
            return nullptr;
        }
        // A field type that is not registered gives null here; the check is then skipped and fits
        // alone decides in the search below.
        const TypeInfo* field = types.Find(fieldType);
        if (field && !chosen->IsA(*field)) {
            context.Error("'" + text + "': a " + typeName + " is not a " + field->FullName());
            return nullptr;
        }
        object = ReadObject(Json(text.substr(0, colon)), context);
    }
    if (!object) return nullptr;
    // A candidate must pass the field's own C++ type test and, if a type was named, that one as
    // well. The second test is what lets a reference reach past an earlier component that would
    // fit the field.
    for (const auto& c : object->Components())
        if (fits(*c) && (!chosen || chosen->IsInstance(*c))) return c.get();
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on a literal + string temporary here.
    std::string message(1, '\'');
    message += PathForMessage(*object);
    message += "' has no ";
    message += chosen ? chosen->FullName() : NameOf(types, fieldType);
    message += " component";
    context.Error(message);
    return nullptr;
}

Json DumpComponent(const Component* component, DumpContext& context, const TypeRegistry& types,
                   bool (*fits)(const Component&)) {
    // A null here loads again as a cleared reference.
    if (!component) return nullptr;
    Json path = context.PathOf(&component->Object());
    for (const auto& c : component->Object().Components()) {
        if (!fits(*c)) continue;
        // Only the first component that fits matters, because that is the one ReadComponent picks
        // for a bare path. If it is the wanted one the path is enough; if there is no path text,
        // there is nothing to add a type to.
        if (c.get() == component || !path.is_string()) break;
        // Not the first that fits: name its own type.
        const TypeInfo* type = types.TypeOf(*component);
        if (type) path = path.get<std::string>() + ":" + type->FullName();
        break;
    }
    return path;
}

std::shared_ptr<Asset> ReadAsset(const Json& value, LoadContext& context, std::type_index type) {
    return context.LoadAsset(value, type);
}

Json DumpFloat(double value) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) return nullptr;
    const float f = static_cast<float>(value);
    char text[32];
    // Tries more digits until the text reads back as the same float. For 0.1f six digits already
    // do, giving "0.1"; nine significant digits are enough for any float, so the last pass
    // succeeds at the latest.
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(f));
        if (std::strtof(text, nullptr) == f) break;
    }
    // Parsed as a double so that the JSON shows 0.1; widening the float itself would show
    // 0.10000000149011612.
    const double shortest = std::strtod(text, nullptr);
    // Whole values are stored as integers, so 2.0 is written as 2. The limit keeps the cast well
    // inside a long long.
    if (shortest == std::floor(shortest) && std::fabs(shortest) < 1e15)
        return static_cast<long long>(shortest);
    return shortest;
}

Json DumpFloats(const float* values, int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(DumpFloat(values[i]));
    return list;
}

Json DumpEuler(const glm::quat& rotation) {
    const glm::vec3 degrees = Transform::ToEuler(rotation);
    Json list = Json::array();
    for (int i = 0; i < 3; ++i) {
        // A ten-thousandth of a degree: enough for content, and stable across a load and dump again.
        double d = std::round(static_cast<double>(degrees[i]) * 1e4) / 1e4;
        // Rounding can lift 359.99999 to 360, which is the same angle as 0. Negative zero equals
        // 0.0 too, so it also becomes a plain 0.
        if (d >= 360.0 || d == 0.0) d = 0.0;
        list.push_back(DumpFloat(d));
    }
    return list;
}

// Written as a list, not as hex digits: two digits hold only 256 steps from 0 to 1 and would lose
// values between or beyond them.
Json DumpColor(const Color& color) {
    const float channels[4] = {color.r, color.g, color.b, color.a};
    return DumpFloats(channels, 4);
}

Json DumpEnum(const EnumInfo& info, long long value) {
    // A value without a registered name is written as its number, so the dump still shows it.
    if (const std::string* name = info.NameOf(value)) return *name;
    return value;
}

// Uses the object form with all four numbers per key, even for flat tangents, since the short list
// form has no place for the wrap modes.
Json DumpCurve(const Curve& curve) {
    Json keys = Json::array();
    for (const Keyframe& k : curve.keys) {
        const float values[4] = {k.time, k.value, k.inTangent, k.outTangent};
        keys.push_back(DumpFloats(values, 4));
    }
    return Json{{"keys", keys}, {"preWrap", WrapName(curve.preWrap)}, {"postWrap", WrapName(curve.postWrap)}};
}

Json DumpAsset(const Asset* asset) {
    // An asset without a path has nothing a file could refer to, so it dumps like an empty
    // reference.
    if (!asset || asset->Path().empty()) return nullptr;
    return asset->Path();
}

// The enum codec keeps the address of the result, so the registered entry must stay in place as
// long as the codec is used.
const EnumInfo& EnumOf(const TypeRegistry& types, std::type_index type) {
    const EnumInfo* info = types.FindEnum(type);
    assert(info && "register an enum (TypeRegistry::Enum) before the fields that use it");
    // The assert is gone in builds with NDEBUG; this stops them before a null pointer is
    // dereferenced.
    if (!info) std::abort();
    return *info;
}

const TypeInfo& RecordOf(const TypeRegistry& types, std::type_index type) {
    const TypeInfo* info = types.Find(type);
    assert(info && info->Kind() == TypeKind::Record &&
           "register a record (TypeRegistry::Record) before the fields that use it");
    if (!info) std::abort();
    return *info;
}

// An unregistered type falls back to the compiler's own name for it, so that a message always has
// something to print.
std::string NameOf(const TypeRegistry& types, std::type_index type) {
    const TypeInfo* info = types.Find(type);
    return info ? info->FullName() : std::string(type.name());
}

// Sets only the fields the JSON names; the others keep their values, so loading a second object
// over the first changes just what it mentions. An error in one field does not stop the rest.
void ReadRecord(const TypeInfo& info, void* object, const Json& value, LoadContext& context) {
    if (!value.is_object()) {
        context.Error("expected the fields of " + info.FullName() + " as an object, got " +
                      DescribeJson(value));
        return;
    }
    for (const auto& [name, fieldValue] : value.items()) {
        LoadContext::FieldScope scope(context, name);
        // A field casts the untyped pointer straight to its own type, so Load must be given the
        // pointer that FindField returned with the field, not the one passed in here.
        const auto [field, fieldObject] = info.FindField(name, object);
        if (!field) {
            context.Error("unknown field of " + info.FullName() + DidYouMean(name, info.FieldNames()));
            continue;
        }
        // Checked on the JSON value before loading, so a refused value never reaches the object.
        // Fields without a range skip this.
        if (const FieldLimits::Range* range = FindFieldRange(info, name))
            if (!CheckFieldRange(*range, fieldValue, context)) continue;
        field->Load(fieldObject, fieldValue, context);
    }
}

// Makes sense only after loading is done. For member fields, unset means a reference that tests
// false or an empty string or list; a plain number counts as set even at 0, and so does any field
// behind a getter and setter.
void CheckRequired(const TypeInfo& info, const void* object, LoadContext& context) {
    info.ForEachField(object, [&](const Field& f, const void* o) {
        if (!f.IsRequired() || f.IsSet(o)) return;
        LoadContext::FieldScope scope(context, f.Name());
        context.Error("required, but not set (" + f.KindName() + ")");
    });
}

void RequireComplete(const Asset& asset, LoadContext& context) {
    // The cast gives null for any asset that is not a template, and those pass.
    const auto* templ = dynamic_cast<const Template*>(&asset);
    if (!templ || templ->OpenFields().empty()) return;
    std::string list;
    for (const std::string& open : templ->OpenFields()) list += (list.empty() ? "" : ", ") + open;
    context.Error("the template leaves required fields unset: " + list);
}

// Copies field by field instead of assigning the struct, because reference fields inside it have
// to go through the context to be remapped for the clone.
void CopyRecord(const TypeInfo& info, void* target, const void* source, CopyContext& context) {
    info.ForEachFieldPair(target, source,
                          [&](const Field& f, void* t, const void* s) { f.Copy(t, s, context); });
}

// The keys are the field names, the same ones ReadRecord looks up.
Json DumpRecord(const TypeInfo& info, const void* object, DumpContext& context) {
    Json fields = Json::object();
    info.ForEachField(object, [&](const Field& f, const void* o) { fields[f.Name()] = f.Dump(o, context); });
    return fields;
}

}  // namespace engine::codecs

namespace engine {

std::string Codec<bool>::KindName() const { return "bool"; }
// The result can be dropped in these Load functions: the reader has already reported the error and
// left the value untouched.
void Codec<bool>::Load(bool& value, const Json& json, LoadContext& context) const {
    codecs::ReadBool(json, context, value);
}
Json Codec<bool>::Dump(const bool& value, DumpContext&) const { return value; }

std::string Codec<std::string>::KindName() const { return "string"; }
void Codec<std::string>::Load(std::string& value, const Json& json, LoadContext& context) const {
    codecs::ReadString(json, context, value);
}
Json Codec<std::string>::Dump(const std::string& value, DumpContext&) const { return value; }

std::string Codec<glm::quat>::KindName() const { return "rotation"; }
void Codec<glm::quat>::Load(glm::quat& value, const Json& json, LoadContext& context) const {
    codecs::ReadEuler(json, context, value);
}
Json Codec<glm::quat>::Dump(const glm::quat& value, DumpContext&) const { return codecs::DumpEuler(value); }

std::string Codec<Color>::KindName() const { return "colour"; }
void Codec<Color>::Load(Color& value, const Json& json, LoadContext& context) const {
    codecs::ReadColor(json, context, value);
}
Json Codec<Color>::Dump(const Color& value, DumpContext&) const { return codecs::DumpColor(value); }

std::string Codec<Curve>::KindName() const { return "curve"; }
void Codec<Curve>::Load(Curve& value, const Json& json, LoadContext& context) const {
    codecs::ReadCurve(json, context, value);
}
Json Codec<Curve>::Dump(const Curve& value, DumpContext&) const { return codecs::DumpCurve(value); }

std::string Codec<SceneEvent>::KindName() const { return "scene event"; }
void Codec<SceneEvent>::Load(SceneEvent& value, const Json& json, LoadContext& context) const {
    codecs::ReadEvent(json, context, value);
}
// Unlike the plain values above, an event is not simply assigned; the context goes along with the
// copy.
void Codec<SceneEvent>::Copy(SceneEvent& target, const SceneEvent& source, CopyContext& context) const {
    codecs::CopyEvent(target, source, context);
}
Json Codec<SceneEvent>::Dump(const SceneEvent& value, DumpContext& context) const {
    return codecs::DumpEvent(value, context);
}

std::string Codec<TransformRef>::KindName() const { return "transform reference"; }
// Null clears the reference. A path that leads nowhere leaves the old value, since ReadObject has
// reported it.
void Codec<TransformRef>::Load(TransformRef& value, const Json& json, LoadContext& context) const {
    if (json.is_null()) {
        value = nullptr;
    } else if (SceneObject* object = codecs::ReadObject(json, context)) {
        value = &object->GetTransform();
    }
}
void Codec<TransformRef>::Copy(TransformRef& target, const TransformRef& source, CopyContext& context) const {
    // The object is what gets remapped; the reference is then taken from the transform of the
    // result, or cleared if there is none.
    SceneObject* object = context.Remap(source.ObjectHandle().Get());
    target = object ? &object->GetTransform() : nullptr;
}
Json Codec<TransformRef>::Dump(const TransformRef& value, DumpContext& context) const {
    // Writes the path of the object that owns the transform, the same form Load reads.
    return context.PathOf(value.ObjectHandle().Get());
}

// The instantiations that Codecs.h declares extern.
template struct ValueCodec<bool>;
// Each of these lines needs its extern partner in the header and the other way round. An extern
// declaration keeps other source files from generating the code, so a type missing here would fail
// at link time.
template struct ValueCodec<int>;
template struct ValueCodec<unsigned>;
template struct ValueCodec<float>;
template struct ValueCodec<std::string>;
template struct ValueCodec<glm::vec2>;
template struct ValueCodec<glm::vec3>;
template struct ValueCodec<glm::vec4>;
template struct ValueCodec<glm::quat>;
template struct ValueCodec<Color>;
template struct ValueCodec<Curve>;
// Codec<bool>, Codec<Color> and the other full specialisations are absent from this list because
// their members are ordinary functions defined above; only their ValueCodec bases are templates
// that need instantiating.
template struct Codec<int>;
template struct Codec<unsigned>;
template struct Codec<float>;
template struct Codec<glm::vec2>;
template struct Codec<glm::vec3>;
template struct Codec<glm::vec4>;
template struct Codec<Handle<SceneObject>>;
template struct Codec<std::vector<float>>;
template struct Codec<std::vector<std::string>>;
template struct Codec<std::vector<glm::vec3>>;
template struct Codec<std::vector<TransformRef>>;

}  // namespace engine
