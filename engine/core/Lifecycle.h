#pragma once
// Calls the components' lifecycle callbacks in the engine's order.
//
// Creation: when objects enter a loaded scene (a scene is built, a template is copied in, an
// inactive object is activated) the whole hierarchy is in place first; then OnCreated runs for
// every not-yet-created component on an active object, ordered by the type's execution order
// (lower first) with ties in hierarchy order (depth first, component order); then OnEnabled for
// those that are enabled, in the same order. Objects created inactive get OnCreated when first
// activated.
// Destruction is deferred to the end of the frame; children are destroyed before their parents,
// and each component gets OnDisabled (if it was live) and then OnDestroyed (if it was created).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/KeptList.h"

namespace engine {

class Component;
class SceneObject;
class RoutineScheduler;

class Lifecycle {
public:
    explicit Lifecycle(RoutineScheduler& routines);

    // Objects and components added inside a batch get their callbacks when the outermost batch ends.
    void BeginBatch() { ++batchDepth; }
    void EndBatch();
    bool InBatch() const { return batchDepth > 0; }

    // A subtree entered a scene, changed its active state or got a component.
    void HierarchyChanged(SceneObject& root);
    void ComponentAdded(Component& component);
    void EnabledChanged(Component& component);

    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    // Runs the callbacks and frees the object now (scene unload, engine shutdown).
    void DestroyNow(SceneObject& object);
    // The same for many at once: every callback first, in list order, then each parent's child
    // list (or scene's root list) is compacted once, however many of its entries go.
    void DestroyNow(std::span<SceneObject* const> objects);

    // Frame steps.
    void RunPhysicsStep();
    void RunFirstFrames();
    void RunFrame();
    void RunDestructions();

    std::size_t LiveCount() const { return liveCount; }

private:
    void Activate(std::span<SceneObject* const> roots);
    void UpdateLive(Component& component);
    // `alreadyMarked`: every object of the subtrees is marked as destroying (they were queued).
    void DestroyListed(std::span<const Handle<SceneObject>> handles, bool alreadyMarked);
    void CallbacksBeforeFree(SceneObject& object);
    static void MarkDestroying(SceneObject& object);
    // Frees the marked entries of one child or root list, keeping the others' order.
    void FreeMarked(std::vector<std::unique_ptr<SceneObject>>& list);
    // The same for the list that holds `object` (which is marked, and freed with the rest).
    void FreeMarkedBeside(SceneObject& object);
    void RetireComponent(Component& component);
    void Compact();
    void AddToCallbackLists(Component& component);

    // Live components that get a per-frame (or physics-step) callback, in the order they went live.
    // Removal leaves a hole, filled in when no walk is under way.
    struct CallbackList {
        explicit CallbackList(int Component::*slot) : slot(slot) {}
        void Add(Component& c);
        void Remove(Component& c);
        void Compact();
        std::vector<Component*> items;
        std::size_t holes = 0;
        int Component::*slot;
    };

    RoutineScheduler& routines;
    CallbackList frameList;
    CallbackList physicsList;
    std::size_t liveCount = 0;
    int iterating = 0;
    std::vector<Handle<Component>> firstFrameQueue, firstFrameRunning;
    std::vector<Handle<SceneObject>> destroyObjects, destroyingObjects;
    std::vector<Handle<Component>> destroyComponents, destroyingComponents;
    std::vector<Handle<SceneObject>> childStack;  // CallbacksBeforeFree's walk
    std::vector<Handle<Component>> componentStack;
    // Activate's and DestroyNow's lists, so activations and destructions in play do not allocate.
    KeptList<Handle<Component>> keptComponents, keptCreated;
    struct PendingCreation {
        int executionOrder;
        uint32_t position;  // in hierarchy order
        Component* component;
    };
    KeptList<PendingCreation> keptPending;
    KeptList<Handle<SceneObject>> keptObjects;
    KeptList<std::size_t> keptRuns;
    std::size_t marked = 0;  // objects marked for taking out of their lists, not yet taken
    int destroyDepth = 0;    // DestroyListed calls under way (callbacks may start another)
    bool childAddedToDestroying = false;
    int batchDepth = 0;
    std::vector<Handle<SceneObject>> batchRoots;
    std::vector<Component*> collected;
    uint32_t collectStamp = 0;
};

}  // namespace engine
