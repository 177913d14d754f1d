#pragma once
// How each kind of field value is read from a file, copied into a clone and dumped. A field's kind
// follows from its member type:
//   bool; integers; float/double; std::string; enums registered by name (TypeRegistry::Enum);
//   glm::vec2/vec3/vec4 ([x, y, z]; a vec4 also as a colour "#RRGGBB[AA]");
//   engine::Color ("#RRGGBB[AA]" or [r, g, b(, a)]);
//   glm::quat (Euler degrees [x, y, z], applied Z, then X, then Y);
//   engine::Curve ([[time, value], ...] or {"keys": [[t, v, inTangent, outTangent], ...],
//                  "preWrap": "Clamp", "postWrap": "PingPong"});
//   Handle<SceneObject>, TransformRef, Handle<SomeComponent> (an object path in the same file;
//   the component is the object's first one of the field's type, or with "path:Type.Name" its
//   first one of that type, for objects that carry several);
//   AssetRef<T> (a path under content/: a template, a data asset or a loaded asset);
//   engine::SceneEvent (listeners [{"target": path, "action": "Door.OpenDoor"}, ...]: an action
//   the target's component of that type lists, with its argument if it takes one,
//   "Door.SetOpen(true)"; without a type, one of the object's own, "Activate(false)");
//   std::vector of any of these; a record (a plain struct registered with TypeRegistry::Record).
// A null value clears a reference. Values with an error keep what they had.
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/content/Asset.h"
#include "engine/content/Color.h"
#include "engine/content/FieldContext.h"
#include "engine/content/TransformRef.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Curve.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/SceneObject.h"

namespace engine {

class TypeRegistry;

namespace codecs {
bool ReadBool(const Json& value, LoadContext& context, bool& out);
bool ReadInteger(const Json& value, LoadContext& context, long long min, long long max, long long& out);
bool ReadNumber(const Json& value, LoadContext& context, double& out);
// A number within a float's range (1e308 would become infinity in the game).
bool ReadFloat(const Json& value, LoadContext& context, float& out);
bool FitsFloat(double value);
bool ReadString(const Json& value, LoadContext& context, std::string& out);
bool ReadFloats(const Json& value, LoadContext& context, float* out, int count);
bool ReadColor(const Json& value, LoadContext& context, Color& out);
bool ReadEuler(const Json& value, LoadContext& context, glm::quat& out);
bool ReadEnum(const EnumInfo& info, const Json& value, LoadContext& context, long long& out);
void ReadCurve(const Json& value, LoadContext& context, Curve& out);
void ReadEvent(const Json& value, LoadContext& context, SceneEvent& out);
// The object a path leads to, or none with an error (null values are handled by the callers).
SceneObject* ReadObject(const Json& value, LoadContext& context);
// The component a reference names: "path" (the object's first component that fits the field's
// type) or "path:Type.Name" (its first of that registered type, which must fit too); none with an error.
Component* ReadComponent(const Json& value, LoadContext& context, std::type_index fieldType,
                         bool (*fits)(const Component&));
std::shared_ptr<Asset> ReadAsset(const Json& value, LoadContext& context, std::type_index type);

Json DumpFloat(double value);  // the shortest text that reads back as the same float
Json DumpFloats(const float* values, int count);
Json DumpEuler(const glm::quat& rotation);
Json DumpColor(const Color& color);
Json DumpEnum(const EnumInfo& info, long long value);
Json DumpCurve(const Curve& curve);
Json DumpEvent(const SceneEvent& event, DumpContext& context);
Json DumpAsset(const Asset* asset);
// "path", or "path:Type.Name" when the component is not the object's first that fits.
Json DumpComponent(const Component* component, DumpContext& context, const TypeRegistry& types,
                   bool (*fits)(const Component&));

void CopyEvent(SceneEvent& target, const SceneEvent& source, CopyContext& context);

// "Room/Saw3": the object's names from its top, for messages.
std::string PathForMessage(const SceneObject& object);
// "a, b, c" ("none" for an empty list).
std::string JoinNames(const std::vector<std::string>& names);

const EnumInfo& EnumOf(const TypeRegistry& types, std::type_index type);    // registered before use
const TypeInfo& RecordOf(const TypeRegistry& types, std::type_index type);  // registered before use
std::string NameOf(const TypeRegistry& types, std::type_index type);
void ReadRecord(const TypeInfo& info, void* object, const Json& value, LoadContext& context);
// An error for every required field of the object that holds no value.
void CheckRequired(const TypeInfo& info, const void* object, LoadContext& context);
// A template referenced by a field is copied by code as it stands: an error if it leaves a required
// field for an instancing file to set. Other assets pass.
void RequireComplete(const Asset& asset, LoadContext& context);
void CopyRecord(const TypeInfo& info, void* target, const void* source, CopyContext& context);
Json DumpRecord(const TypeInfo& info, const void* object, DumpContext& context);
}  // namespace codecs

// Records: any other class type, registered with TypeRegistry::Record before the field is declared.
template <class M, class = void>
struct Codec {
    static_assert(std::is_class_v<M>, "this member type cannot be a content field");
    explicit Codec(const TypeRegistry& types) : info(&codecs::RecordOf(types, typeid(M))) {}
    std::string KindName() const { return info->FullName(); }
    void Load(M& value, const Json& json, LoadContext& context) const {
        codecs::ReadRecord(*info, &value, json, context);
    }
    void Copy(M& target, const M& source, CopyContext& context) const {
        codecs::CopyRecord(*info, &target, &source, context);
    }
    Json Dump(const M& value, DumpContext& context) const {
        return codecs::DumpRecord(*info, &value, context);
    }
    const TypeInfo* info;
};

// Plain values: the copy is an assignment.
template <class M>
struct ValueCodec {
    void Copy(M& target, const M& source, CopyContext&) const { target = source; }
};
extern template struct ValueCodec<bool>;
extern template struct ValueCodec<int>;
extern template struct ValueCodec<unsigned>;
extern template struct ValueCodec<float>;
extern template struct ValueCodec<std::string>;
extern template struct ValueCodec<glm::vec2>;
extern template struct ValueCodec<glm::vec3>;
extern template struct ValueCodec<glm::vec4>;
extern template struct ValueCodec<glm::quat>;
extern template struct ValueCodec<Color>;
extern template struct ValueCodec<Curve>;

// The codecs of the engine's own value types are defined once, in Codecs.cpp, rather than in every
// registration table that declares such a field.
template <>
struct Codec<bool> : ValueCodec<bool> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const;
    void Load(bool& value, const Json& json, LoadContext& context) const;
    Json Dump(const bool& value, DumpContext&) const;
};

template <class M>
struct Codec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> : ValueCodec<M> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const { return "integer"; }
    void Load(M& value, const Json& json, LoadContext& context) const {
        using Limits = std::numeric_limits<M>;
        constexpr long long min = static_cast<long long>(Limits::min());
        constexpr long long max =
            Limits::max() > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                ? std::numeric_limits<long long>::max()
                : static_cast<long long>(Limits::max());
        long long read;
        if (codecs::ReadInteger(json, context, min, max, read)) value = static_cast<M>(read);
    }
    Json Dump(const M& value, DumpContext&) const { return value; }
};

template <class M>
struct Codec<M, std::enable_if_t<std::is_floating_point_v<M>>> : ValueCodec<M> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const { return "number"; }
    void Load(M& value, const Json& json, LoadContext& context) const {
        if constexpr (std::is_same_v<M, float>) {
            codecs::ReadFloat(json, context, value);
        } else {
            double read;
            if (codecs::ReadNumber(json, context, read)) value = static_cast<M>(read);
        }
    }
    Json Dump(const M& value, DumpContext&) const {
        if constexpr (std::is_same_v<M, float>)
            return codecs::DumpFloat(value);
        else
            return value;
    }
};

template <>
struct Codec<std::string> : ValueCodec<std::string> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const;
    void Load(std::string& value, const Json& json, LoadContext& context) const;
    Json Dump(const std::string& value, DumpContext&) const;
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> : ValueCodec<E> {
    explicit Codec(const TypeRegistry& types) : info(&codecs::EnumOf(types, typeid(E))) {}
    std::string KindName() const { return info->fullName; }
    void Load(E& value, const Json& json, LoadContext& context) const {
        long long read;
        if (codecs::ReadEnum(*info, json, context, read)) value = static_cast<E>(read);
    }
    Json Dump(const E& value, DumpContext&) const {
        return codecs::DumpEnum(*info, static_cast<long long>(value));
    }
    const EnumInfo* info;
};

template <glm::length_t N, glm::qualifier Q>
struct Codec<glm::vec<N, float, Q>> : ValueCodec<glm::vec<N, float, Q>> {
    using Vec = glm::vec<N, float, Q>;
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const { return "vector of " + std::to_string(N); }
    void Load(Vec& value, const Json& json, LoadContext& context) const {
        if constexpr (N == 4) {
            // A four-vector is often a colour: it may be written as one.
            Color color;
            if (json.is_string()) {
                if (codecs::ReadColor(json, context, color)) value = Vec(color.r, color.g, color.b, color.a);
                return;
            }
        }
        float read[N];
        if (codecs::ReadFloats(json, context, read, N))
            for (glm::length_t i = 0; i < N; ++i) value[i] = read[i];
    }
    Json Dump(const Vec& value, DumpContext&) const { return codecs::DumpFloats(&value[0], N); }
};

template <>
struct Codec<glm::quat> : ValueCodec<glm::quat> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const;
    void Load(glm::quat& value, const Json& json, LoadContext& context) const;
    Json Dump(const glm::quat& value, DumpContext&) const;
};

template <>
struct Codec<Color> : ValueCodec<Color> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const;
    void Load(Color& value, const Json& json, LoadContext& context) const;
    Json Dump(const Color& value, DumpContext&) const;
};

template <>
struct Codec<Curve> : ValueCodec<Curve> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const;
    void Load(Curve& value, const Json& json, LoadContext& context) const;
    Json Dump(const Curve& value, DumpContext&) const;
};

template <>
struct Codec<SceneEvent> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const;
    void Load(SceneEvent& value, const Json& json, LoadContext& context) const;
    void Copy(SceneEvent& target, const SceneEvent& source, CopyContext& context) const;
    Json Dump(const SceneEvent& value, DumpContext& context) const;
};

template <>
struct Codec<TransformRef> {
    explicit Codec(const TypeRegistry&) {}
    std::string KindName() const;
    void Load(TransformRef& value, const Json& json, LoadContext& context) const;
    void Copy(TransformRef& target, const TransformRef& source, CopyContext& context) const;
    Json Dump(const TransformRef& value, DumpContext& context) const;
};

template <class T>
struct Codec<Handle<T>> {
    static_assert(std::is_base_of_v<SceneObject, T> || std::is_base_of_v<Component, T>,
                  "a reference field names a scene object or a component type");
    explicit Codec(const TypeRegistry& types) : types(&types) {}
    std::string KindName() const {
        if constexpr (std::is_same_v<T, SceneObject>)
            return "object reference";
        else
            return codecs::NameOf(*types, typeid(T)) + " reference";
    }
    void Load(Handle<T>& value, const Json& json, LoadContext& context) const {
        if (json.is_null()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            if (SceneObject* object = codecs::ReadObject(json, context)) value = object;
        } else if (Component* c = codecs::ReadComponent(json, context, typeid(T), &Fits)) {
            value = static_cast<T*>(c);
        }
    }
    void Copy(Handle<T>& target, const Handle<T>& source, CopyContext& context) const {
        target = context.Remap(source.Get());
    }
    Json Dump(const Handle<T>& value, DumpContext& context) const {
        if constexpr (std::is_same_v<T, SceneObject>)
            return context.PathOf(value.Get());
        else
            return codecs::DumpComponent(value.Get(), context, *types, &Fits);
    }
    static bool Fits(const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }
    const TypeRegistry* types;
};

template <class T>
struct Codec<AssetRef<T>> {
    static_assert(std::is_base_of_v<Asset, T>, "an asset reference names a type derived from engine::Asset");
    explicit Codec(const TypeRegistry& types) : types(&types) {}
    std::string KindName() const { return codecs::NameOf(*types, typeid(T)) + " asset"; }
    void Load(AssetRef<T>& value, const Json& json, LoadContext& context) const {
        if (json.is_null()) {
            value.Reset();
            return;
        }
        // The asset store checks the type, so the cast cannot fail on what it returns.
        if (std::shared_ptr<Asset> asset = codecs::ReadAsset(json, context, typeid(T))) {
            codecs::RequireComplete(*asset, context);
            value = AssetRef<T>(std::dynamic_pointer_cast<T>(asset));
        }
    }
    void Copy(AssetRef<T>& target, const AssetRef<T>& source, CopyContext&) const { target = source; }
    Json Dump(const AssetRef<T>& value, DumpContext&) const { return codecs::DumpAsset(value.Get()); }
    const TypeRegistry* types;
};

template <class E>
struct Codec<std::vector<E>> {
    static_assert(!std::is_same_v<E, bool>, "use std::vector<char> or a record for lists of flags");
    explicit Codec(const TypeRegistry& types) : element(types) {}
    std::string KindName() const { return "list of " + element.KindName(); }
    void Load(std::vector<E>& value, const Json& json, LoadContext& context) const {
        if (!json.is_array()) {
            context.Error("expected a list, got " + DescribeJson(json));
            return;
        }
        std::vector<E> read(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            LoadContext::FieldScope scope(context, i);
            element.Load(read[i], json[i], context);
        }
        value = std::move(read);
    }
    void Copy(std::vector<E>& target, const std::vector<E>& source, CopyContext& context) const {
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) element.Copy(target[i], source[i], context);
    }
    Json Dump(const std::vector<E>& value, DumpContext& context) const {
        Json list = Json::array();
        for (const E& e : value) list.push_back(element.Dump(e, context));
        return list;
    }
    Codec<E> element;
};

// The codecs of the member types that most tables use are instantiated once, in Codecs.cpp.
extern template struct Codec<int>;
extern template struct Codec<unsigned>;
extern template struct Codec<float>;
extern template struct Codec<glm::vec2>;
extern template struct Codec<glm::vec3>;
extern template struct Codec<glm::vec4>;
extern template struct Codec<Handle<SceneObject>>;
extern template struct Codec<std::vector<float>>;
extern template struct Codec<std::vector<std::string>>;
extern template struct Codec<std::vector<glm::vec3>>;
extern template struct Codec<std::vector<TransformRef>>;

// The field of a registered type T declared as member `member` of T or of one of its bases C.
template <class T, class C, class M>
class MemberField final : public Field {
    static_assert(std::is_base_of_v<C, T>, "the member belongs to the type or one of its bases");

public:
    MemberField(std::string name, M C::*member, const TypeRegistry& types)
        : Field(std::move(name)), member(member), codec(types) {}

    std::string KindName() const override { return codec.KindName(); }
    void Load(void* object, const Json& value, LoadContext& context) const override {
        codec.Load(Member(object), value, context);
    }
    void Copy(void* target, const void* source, CopyContext& context) const override {
        codec.Copy(Member(target), Member(const_cast<void*>(source)), context);
    }
    Json Dump(const void* object, DumpContext& context) const override {
        return codec.Dump(Member(const_cast<void*>(object)), context);
    }
    bool IsSet(const void* object) const override {
        const M& value = Member(const_cast<void*>(object));
        if constexpr (std::is_class_v<M> && std::is_constructible_v<bool, const M&>)
            return static_cast<bool>(value);
        else if constexpr (requires { value.empty(); })
            return !value.empty();
        else
            return true;  // a plain value is always set
    }

private:
    M& Member(void* object) const { return static_cast<T*>(object)->*member; }

    M C::*member;
    Codec<M> codec;
};

// A field a type keeps behind a getter and a setter (so that writing it can tell the object):
// loads and copies go through the setter with the whole value.
template <class T, class C, class V, class G, class S>
class AccessorField final : public Field {
    static_assert(std::is_base_of_v<C, T>, "the accessors belong to the type or one of its bases");

public:
    AccessorField(std::string name, G getter, S setter, const TypeRegistry& types)
        : Field(std::move(name)), getter(getter), setter(setter), codec(types) {}

    std::string KindName() const override { return codec.KindName(); }
    void Load(void* object, const Json& value, LoadContext& context) const override {
        V loaded = Get(object);
        codec.Load(loaded, value, context);
        (static_cast<T*>(object)->*setter)(loaded);
    }
    void Copy(void* target, const void* source, CopyContext& context) const override {
        V copied = Get(target);
        V original = Get(source);
        codec.Copy(copied, original, context);
        (static_cast<T*>(target)->*setter)(copied);
    }
    Json Dump(const void* object, DumpContext& context) const override {
        V value = Get(object);
        return codec.Dump(value, context);
    }
    bool IsSet(const void*) const override { return true; }

private:
    V Get(const void* object) const { return (static_cast<const T*>(object)->*getter)(); }

    G getter;
    S setter;
    Codec<V> codec;
};

}  // namespace engine
