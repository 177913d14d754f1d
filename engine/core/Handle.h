#pragma once
// Weak handles to engine objects: a handle reads as none once its object is gone.
#include <cassert>
#include <cstdint>
#include <type_traits>

namespace engine {

class EngineObject;

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
};

// Process-wide slot table; engine objects live on the main thread only.
class ObjectTable {
public:
    static ObjectId Register(EngineObject* object);
    static void Unregister(ObjectId id);
    static EngineObject* Resolve(ObjectId id);
    static std::size_t LiveCount();
};

// Base of everything a handle can point at (scene objects and components).
class EngineObject {
public:
    EngineObject() : id(ObjectTable::Register(this)) {}
    virtual ~EngineObject() { ObjectTable::Unregister(id); }
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    ObjectId Id() const { return id; }

private:
    ObjectId id;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id(object ? static_cast<const EngineObject*>(object)->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const {
        if constexpr (std::is_same_v<T, EngineObject>)
            return ObjectTable::Resolve(id);
        else
            return static_cast<T*>(ObjectTable::Resolve(id));
    }
    // Only on a handle known to lead somewhere (check it first, or rely on a required field).
    T* operator->() const {
        T* target = Get();
        assert(target && "-> on an empty handle");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return id == other.id; }
    ObjectId Id() const { return id; }
    void Reset() { id = {}; }

private:
    ObjectId id;
};

}  // namespace engine
