#pragma once
// The engine's contact system: colliders, rigid bodies and the events between them.
//
// Make one per engine, after the engine and destroyed before it:
//     engine::PhysicsWorld physics(engine);
// It takes its turn after each physics step's OnPhysicsStep callbacks, and in each step:
//  1. carries out the rigid bodies' RequestMove requests;
//  2. brings Bullet up to date with the transforms that moved since they were last read;
//  3. finds the pairs of colliders that overlap and compares them with the last step's;
//  4. pushes non-kinematic bodies out of static solid colliders;
//  5. delivers the events: leaves of colliders that went away since the last delivery, then the
//     step's leaves and entries, in a fixed order.
// Who is told: trigger callbacks (OnTriggerEntered/OnTriggerLeft) need a trigger collider in the
// pair and a rigid body on at least one side; OnCollided is called once when two solid colliders
// start touching and one side has a rigid body. Every live component of both colliders' objects
// is told (and of a rigid body's object that sits above its collider). Two colliders of the same
// object or the same body never report. A collider that is switched off (disabled, or its
// object deactivated) reports a leave for each trigger pair it was in; one that is destroyed is
// gone by the next delivery, so its other sides hear nothing.
// Game code reaches the running engine's world with PhysicsWorld::Current().
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/ContactDelivery.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/Depenetration.h"

class btBroadphaseInterface;
struct btDbvtBroadphase;
class btCollisionConfiguration;
class btCollisionObject;
class btCollisionWorld;
class btPersistentManifold;

namespace engine {

class Collider;
class ContactDispatcher;
class Engine;
class RigidBody;
class SceneObject;

struct RayHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // the surface's, facing the ray's origin
    float distance = 0.0f;
};

class PhysicsWorld final : public FrameSystem, private TransformListener {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of an engine, or of the running one; none if it has no world.
    static PhysicsWorld* Of(const Engine& engine);
    static PhysicsWorld* Current();

    Engine& GetEngine() const { return engine; }

    // One step's contact work (the frame runs it after each physics step).
    void Step();
    void AfterPhysicsStep(Engine&) override { Step(); }

    // The nearest collider along a ray from `origin` within `maxDistance`; triggers only when asked.
    bool RayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RayHit& hit,
                 bool hitTriggers = false);

    std::size_t ColliderCount() const { return members.size() - freeSlots.size(); }
    // Pairs that touched in the last step and report (a rigid body on one side).
    std::size_t TouchingPairCount() const { return pairs.Count(); }

private:
    friend class Collider;
    friend class RigidBody;
    struct ColliderRay;

    // A collider in its slot. A transform tells the world the first slot of its colliders when
    // it moves; the others on it follow from there.
    struct Member {
        Collider* collider = nullptr;  // none in a free slot
        int nextOnTransform = -1;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void BodyChanged(RigidBody& body);
    void QueueMove(RigidBody& body);
    void MarkForSync(const Collider& collider);
    void TransformMoved(uint32_t firstSlot) override;
    void MarkUnsynced(int slot);
    void Listen(int slot);
    void StopListening(int slot);

    void AddToBullet(Collider& collider);
    void RebuildTreesAfterManyAdds();
    void ResolveBody(Collider& collider);
    void ApplyMoves();
    void SyncMoved();
    void Sync(Collider& collider);
    void FindPairs();
    // One contact record of the step: a pair that touches, or a wall a pushed body may meet.
    void TakeRecord(const btPersistentManifold& manifold, Collider& a, Collider& b, bool touching);
    void QueueEntered(const TouchingPair& pair);
    void QueueLeft(const TouchingPair& pair);
    Collider* ColliderOf(const btCollisionObject* object) const;

    Engine& engine;
    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<ContactDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    btDbvtBroadphase* tree = nullptr;  // the broadphase, as what it is
    // Colliders that joined Bullet since its trees were last rebuilt, and the steps since the last.
    std::size_t addedSinceRebuild = 0;
    int stepsSinceAdded = 0;
    std::unique_ptr<btCollisionWorld> world;

    std::vector<Member> members;  // by slot
    std::vector<uint64_t> unsynced;  // a bit per slot: Bullet has not seen its collider's latest pose
    std::vector<int> syncing;        // the slots of this sync, kept for its room
    std::vector<int> freeSlots;
    std::vector<Handle<RigidBody>> moves;
    ContactPairs pairs;
    std::vector<const btCollisionObject*> pushers;  // this step's bodies pushed out of some wall
    static constexpr std::size_t PusherBitCount = 4096;
    static std::size_t PusherBit(const btCollisionObject* object);
    std::bitset<PusherBitCount> pusherBits;  // set for this step's pushers while walls are sought
    ContactDelivery delivery;
    Depenetration depenetration;
};

}  // namespace engine
