#pragma once
// A field's reference to the transform of an object (transforms are not engine objects, so the
// reference holds the object's handle). Written in files as the object's path, null for none.
#include "engine/core/SceneObject.h"

namespace engine {

class TransformRef {
public:
    TransformRef() = default;
    TransformRef(std::nullptr_t) {}
    TransformRef(Transform* transform) : object(transform ? &transform->Object() : nullptr) {}
    TransformRef(Transform& transform) : object(&transform.Object()) {}

    // None once the object is gone.
    Transform* Get() const {
        SceneObject* o = object.Get();
        return o ? &o->GetTransform() : nullptr;
    }
    Transform* operator->() const { return Get(); }
    Transform& operator*() const { return *Get(); }
    explicit operator bool() const { return object.Get() != nullptr; }
    bool operator==(const TransformRef& other) const { return object == other.object; }

    const Handle<SceneObject>& ObjectHandle() const { return object; }

private:
    Handle<SceneObject> object;
};

}  // namespace engine
