#pragma once
// The base of every behaviour attached to a scene object.
#include <new>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SmallObjectPool.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;
class Collider;
struct Contact;

class Component : public EngineObject {
public:
    // Creation callbacks run by this order (lower first); a type overrides it with its own constant.
    static constexpr int ExecutionOrder = 0;

    Component() = default;
    ~Component() override;

    // Components come from their own pool (the size given to delete is the whole component's,
    // the destructor being virtual); over-aligned ones from the heap.
    static void* operator new(std::size_t size) {
        return PoolAllocate(SmallObjectPool::Kind::Components, size);
    }
    static void operator delete(void* component, std::size_t size) noexcept {
        PoolRelease(SmallObjectPool::Kind::Components, component, size);
    }
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* component, std::align_val_t align) noexcept {
        ::operator delete(component, align);
    }

    SceneObject& Object() const { return *object; }
    // False until the component is added to an object.
    bool IsOnObject() const { return object != nullptr; }
    Transform& GetTransform() const;
    // The engine that runs this component's scene; only for a component in a scene (every
    // callback runs in one).
    Engine& GetEngine() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Created, enabled and on an object that is active in a loaded scene.
    bool IsLive() const { return live; }
    bool WasCreated() const { return created; }
    int ExecutionOrderValue() const { return executionOrder; }

    template <class T>
    T* Find() const;

    // For a reference this component needs and finds empty at run time (content checks required
    // fields when it loads; objects built in code may still lack one): logs "Type on Object: field
    // is not set" once for this component, never once per frame.
    void ReportMissing(std::string_view field) const;
    // A number a layer's common base sets, so a walk over an object's components picks out that
    // layer's ones without a cast per component; 0 for components of no family.
    uint8_t Family() const { return family; }

    // Runs the routine at once up to its first wait; ends with the object's deactivation or destruction.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Lifecycle callbacks, called by the engine (see Lifecycle.h for their order).
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    // The engine stops calling OnFrame / OnPhysicsStep for a type that does not override them
    // (the base versions tell it so), so an override must not call these base versions.
    virtual void OnFrame();
    virtual void OnPhysicsStep();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnTriggerEntered(Collider&) {}
    virtual void OnTriggerLeft(Collider&) {}
    virtual void OnCollided(const Contact&) {}

protected:
    explicit Component(uint8_t family) : family(family) {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class RoutineScheduler;

    SceneObject* object = nullptr;
    int executionOrder = 0;
    int routineCount = 0;
    RoutineState* routines = nullptr;  // the routines it started, newest first
    int frameSlot = -1;    // index in the per-frame list while live
    int physicsSlot = -1;  // index in the physics-step list while live
    bool frameUnused = false;
    bool physicsUnused = false;
    uint32_t collectStamp = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool hadFirstFrame = false;
    bool firstFrameQueued = false;
    bool destroying = false;
    mutable bool reportedMissing = false;
    uint8_t family = 0;
};

}  // namespace engine
