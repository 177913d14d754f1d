#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletBlocks.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Prefetch.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RoundBoxCollision.h"

namespace engine {

namespace {

// Statics are never tested against statics: a pair without a rigid body reports nothing.
constexpr int MovingGroup = btBroadphaseProxy::DefaultFilter;
constexpr int MovingMask = btBroadphaseProxy::AllFilter;
constexpr int StaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int StaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

// Room for a busy room's contacts before any step has to grow a list.
constexpr std::size_t ReservedPairs = 512;
constexpr std::size_t ReservedEvents = 128;
// A batch of adds this big makes the broadphase trees worth building again (a room load).
constexpr std::size_t RebuildAfterAdds = 256;
// Bullet moves still colliders into its still tree over two steps of pair finding.
constexpr int StepsToSettle = 2;

std::vector<PhysicsWorld*>& Worlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

RigidBody* FindLiveBody(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (const auto& component : t->Object().Components())
            if (auto* body = dynamic_cast<RigidBody*>(component.get()); body && body->IsLive())
                return body;
    return nullptr;
}

bool IsPushable(const Collider& collider, const RigidBody* body) {
    return !collider.isTrigger && body && !body->kinematic;
}

}  // namespace

// Bullet's ray casts: the default one is exact on boxes but off by millimetres on rounded shapes,
// and the GJK one is exact on those but misses boxes without a margin. Each pass takes one family.
struct PhysicsWorld::ColliderRay : btCollisionWorld::ClosestRayResultCallback {
    ColliderRay(const btVector3& from, const btVector3& to, const PhysicsWorld& world, bool hitTriggers,
                bool rounded)
        : ClosestRayResultCallback(from, to), world(world), hitTriggers(hitTriggers), rounded(rounded) {
        if (rounded) m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider* collider = world.ColliderOf(object);
        return collider && (hitTriggers || !collider->isTrigger) &&
               object->getCollisionShape()->isPolyhedral() != rounded;
    }

    const PhysicsWorld& world;
    bool hitTriggers;
    bool rounded;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : FrameSystem(FrameSlot::Physics), engine(engine) {
    assert(!Of(engine) && "an engine has one physics world");
    [[maybe_unused]] const bool recycled = BulletBlocksRecycled();
    assert(recycled && "Bullet's blocks are recycled from before main");
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<ContactDispatcher>(configuration.get());
    RegisterRoundBoxCollision(*dispatcher);
    auto tree = std::make_unique<btDbvtBroadphase>();
    // Bounds of moving colliders reach half their size ahead (Bullet adds the prediction times
    // half the size in the direction of the move), so a collider moving a few centimetres a step
    // re-sorts itself in the tree every several steps rather than every few: at ten times the
    // colliders that walk of the trees is what misses the cache. A quarter of the size ahead
    // re-sorted 2 in 10 moving colliders a step; half the size, 1.2 in 10, for a quarter more pairs
    // kept in the cache, whose bounds are told apart without a shape test.
    tree->setVelocityPrediction(1.0f);
    this->tree = tree.get();
    broadphase = std::move(tree);
    world = std::make_unique<btCollisionWorld>(dispatcher.get(), broadphase.get(), configuration.get());
    // Bounds are refreshed here only for colliders whose transforms moved.
    world->setForceUpdateAllAabbs(false);
    pairs.Reserve(ReservedPairs);
    dispatcher->Reserve(ReservedPairs);
    pushers.reserve(ReservedEvents);
    delivery.Reserve(ReservedEvents);
    depenetration.Reserve(ReservedEvents);
    moves.reserve(ReservedEvents);
    Worlds().push_back(this);
    engine.AddSystem(*this);
}

PhysicsWorld::~PhysicsWorld() {
    engine.RemoveSystem(*this);
    std::erase(Worlds(), this);
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        Collider* collider = members[slot].collider;
        if (!collider) continue;
        StopListening(static_cast<int>(slot));
        if (collider->inBullet) world->removeCollisionObject(&collider->CollisionObject());
        collider->inBullet = false;
        collider->world = nullptr;
        collider->slot = -1;
        collider->body.Reset();
    }
    for (const auto& handle : moves)
        if (RigidBody* body = handle.Get()) body->movePending = false;
}

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) {
    for (PhysicsWorld* w : Worlds())
        if (&w->engine == &engine) return w;
    return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    const Engine* running = Engine::Current();
    return running ? Of(*running) : nullptr;
}

void PhysicsWorld::Step() {
    ApplyMoves();
    SyncMoved();
    // Not performDiscreteCollisionDetection: it would recompute the bounds of every collider.
    world->computeOverlappingPairs();
    RebuildTreesAfterManyAdds();
    dispatcher->TestPairs(*broadphase->getOverlappingPairCache(), world->getDispatchInfo());
    FindPairs();
    pairs.FinishStep([this](const TouchingPair& pair) { QueueEntered(pair); },
                     [this](const TouchingPair& pair) { QueueLeft(pair); });
    depenetration.Run(*world, *dispatcher);
    delivery.DeliverAll();
}

bool PhysicsWorld::RayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RayHit& hit, bool hitTriggers) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f) || !std::isfinite(maxDistance) || !std::isfinite(length)) {
        Log::Warning("RayCast needs a direction and a finite positive distance");
        return false;
    }
    SyncMoved();
    const btVector3 from = bullet::ToBullet(origin);
    const btVector3 to = bullet::ToBullet(origin + direction / length * maxDistance);
    ColliderRay boxes(from, to, *this, hitTriggers, false);
    ColliderRay rounded(from, to, *this, hitTriggers, true);
    world->rayTest(from, to, boxes);
    world->rayTest(from, to, rounded);
    const ColliderRay& ray = rounded.m_closestHitFraction < boxes.m_closestHitFraction ? rounded : boxes;
    Collider* collider = ray.hasHit() ? ColliderOf(ray.m_collisionObject) : nullptr;
    if (!collider) return false;
    hit.collider = collider;
    hit.point = bullet::ToGlm(ray.m_hitPointWorld);
    hit.normal = glm::normalize(bullet::ToGlm(ray.m_hitNormalWorld));
    hit.distance = ray.m_closestHitFraction * maxDistance;
    return true;
}

void PhysicsWorld::Add(Collider& collider) {
    assert(!collider.world && "a collider joins one world once");
    int slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<int>(members.size());
        members.emplace_back();
        // Room for every slot to come free, so colliders leaving in play never allocate.
        if (freeSlots.capacity() < members.capacity()) freeSlots.reserve(members.capacity());
        if (syncing.capacity() < members.capacity()) syncing.reserve(members.capacity());
        if (unsynced.size() * 64 < members.size()) unsynced.push_back(0);
    }
    members[static_cast<std::size_t>(slot)] = {&collider, -1};
    collider.world = this;
    collider.slot = slot;
    Listen(slot);
    MarkUnsynced(slot);
    collider.CollisionObject().setUserIndex(slot);
    collider.body = FindLiveBody(collider.Object());
    // Bullet gets it at the next sync, so fields set right after Add count.
    collider.Refresh();
}

void PhysicsWorld::Remove(Collider& collider) {
    assert(collider.world == this);
    if (collider.inBullet) world->removeCollisionObject(&collider.CollisionObject());
    collider.inBullet = false;
    const auto slot = static_cast<uint32_t>(collider.slot);
    pairs.Forget(slot, [&](const TouchingPair& pair) {
        Collider& a = *members[pair.SlotA()].collider;
        Collider& b = *members[pair.SlotB()].collider;
        // An entry its other side has not heard of yet is withdrawn instead of followed by a leave.
        const bool announced = !delivery.Withdraw(a, b);
        if (announced && pair.kind == PairKind::Trigger)
            delivery.Queue({ContactEventKind::TriggerLeft, &a, &b});
    });
    StopListening(collider.slot);
    unsynced[slot / 64] &= ~(uint64_t{1} << (slot % 64));
    members[static_cast<std::size_t>(slot)] = {};
    freeSlots.push_back(collider.slot);
    collider.world = nullptr;
    collider.slot = -1;
    collider.body.Reset();
}

void PhysicsWorld::AddToBullet(Collider& collider) {
    collider.moving = collider.body.Get() != nullptr;
    collider.inBullet = true;
    ++addedSinceRebuild;
    stepsSinceAdded = 0;
    world->addCollisionObject(&collider.CollisionObject(), collider.moving ? MovingGroup : StaticGroup,
                              collider.moving ? MovingMask : StaticMask);
}

void PhysicsWorld::RebuildTreesAfterManyAdds() {
    // Bullet's trees take colliders one by one: a room's worth added at once (a load) leaves them
    // deep and lopsided, and every moving collider's query then walks far more of them than it
    // needs (ten times the colliders made a step about fifty times slower). Its own repair is a
    // few nodes a step, so after a big batch of adds the trees are built again from the top, once.
    // The build waits until the still colliders have gone from the new set to the still one, which
    // Bullet does over the steps after they were added.
    if (addedSinceRebuild == 0 || ++stepsSinceAdded <= StepsToSettle) return;
    // The rebuilt trees' nodes are laid out as they are made, each before its children, so that
    // a query walking down them reads memory forwards; Bullet's own repair of a tree keeps that
    // order, since it swaps a node with its parent only where the parent lies further on.
    if (addedSinceRebuild >= RebuildAfterAdds) {
        const BulletBlocksInOrder inOrder;
        tree->optimize();
    }
    addedSinceRebuild = 0;
}

void PhysicsWorld::BodyChanged(RigidBody& body) {
    // The colliders at and below the body may have gained or lost it.
    body.Object().VisitDepthFirst(true, [&](const SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* collider = dynamic_cast<Collider*>(component.get());
                collider && collider->world == this)
                ResolveBody(*collider);
        return true;
    });
}

void PhysicsWorld::ResolveBody(Collider& collider) {
    RigidBody* found = FindLiveBody(collider.Object());
    collider.body = found;
    if (!collider.inBullet || collider.moving == (found != nullptr)) return;
    // Bullet's filter group is fixed while an object is in the world.
    world->removeCollisionObject(&collider.CollisionObject());
    AddToBullet(collider);
}

void PhysicsWorld::QueueMove(RigidBody& body) {
    moves.emplace_back(&body);
}

void PhysicsWorld::MarkForSync(const Collider& collider) {
    MarkUnsynced(collider.slot);
}

void PhysicsWorld::MarkUnsynced(int slot) {
    const auto s = static_cast<std::size_t>(slot);
    unsynced[s / 64] |= uint64_t{1} << (s % 64);
}

void PhysicsWorld::TransformMoved(uint32_t firstSlot) {
    for (int slot = static_cast<int>(firstSlot); slot >= 0;
         slot = members[static_cast<std::size_t>(slot)].nextOnTransform)
        MarkUnsynced(slot);
}

void PhysicsWorld::Listen(int slot) {
    Transform& transform = members[static_cast<std::size_t>(slot)].collider->GetTransform();
    // The transform's other colliders, if any, follow this one.
    if (transform.Listener() == this)
        members[static_cast<std::size_t>(slot)].nextOnTransform = static_cast<int>(transform.ListenerToken());
    else
        assert(!transform.Listener() && "a transform has one listener");
    transform.SetListener(this, static_cast<uint32_t>(slot));
}

void PhysicsWorld::StopListening(int slot) {
    Member& member = members[static_cast<std::size_t>(slot)];
    Transform& transform = member.collider->GetTransform();
    if (transform.Listener() != this) return;
    const int first = static_cast<int>(transform.ListenerToken());
    if (first == slot) {
        if (member.nextOnTransform >= 0)
            transform.SetListener(this, static_cast<uint32_t>(member.nextOnTransform));
        else
            transform.SetListener(nullptr);
    } else {
        int before = first;
        while (members[static_cast<std::size_t>(before)].nextOnTransform != slot)
            before = members[static_cast<std::size_t>(before)].nextOnTransform;
        members[static_cast<std::size_t>(before)].nextOnTransform = member.nextOnTransform;
    }
    member.nextOnTransform = -1;
}

void PhysicsWorld::ApplyMoves() {
    for (const auto& handle : moves) {
        RigidBody* body = handle.Get();
        if (!body || !body->movePending) continue;
        body->movePending = false;
        body->SetPosition(body->pendingPosition);
    }
    moves.clear();
}

std::size_t PhysicsWorld::PusherBit(const btCollisionObject* object) {
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    // The top bits of a multiplicative hash: objects a fixed size apart spread over all bits.
    constexpr int bits = std::bit_width(PusherBitCount - 1);
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object) const {
    const int slot = object ? object->getUserIndex() : -1;
    return slot >= 0 && static_cast<std::size_t>(slot) < members.size()
               ? members[static_cast<std::size_t>(slot)].collider
               : nullptr;
}

void PhysicsWorld::SyncMoved() {
    // Slot order from a bit per slot: the colliders that moved, and only those.
    syncing.clear();
    for (std::size_t word = 0; word < unsynced.size(); ++word)
        for (uint64_t bits = std::exchange(unsynced[word], 0); bits != 0; bits &= bits - 1)
            syncing.push_back(static_cast<int>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
    // Each sync follows a chain of reads (collider, transform, Bullet object, shape, bounds):
    // every link is fetched some colliders ahead of its turn, once the link before it has come.
    const std::size_t count = syncing.size();
    const auto ahead = [&](std::size_t i) { return members[static_cast<std::size_t>(syncing[i])].collider; };
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 12 < count) Prefetch(ahead(i + 12), sizeof(Collider));
        if (i + 6 < count) {
            if (const Collider* c = ahead(i + 6)) {
                Prefetch(&c->GetTransform(), sizeof(Transform));
                Prefetch(c->collisionObject.get(), sizeof(btCollisionObject));
            }
        }
        if (i + 3 < count) {
            if (const Collider* c = ahead(i + 3); c && c->collisionObject) {
                Prefetch(c->shape.get(), 128);
                Prefetch(c->collisionObject->getBroadphaseHandle(), sizeof(btDbvtProxy));
            }
        }
        if (i + 1 < count) {
            if (const Collider* c = ahead(i + 1); c && c->collisionObject) {
                if (const auto* proxy = static_cast<const btDbvtProxy*>(c->collisionObject->getBroadphaseHandle()))
                    Prefetch(proxy->leaf, sizeof(btDbvtNode));
            }
        }
        if (Collider* collider = ahead(i)) Sync(*collider);
    }
}

void PhysicsWorld::Sync(Collider& collider) {
    const bool moved = collider.SyncPose();
    if (collider.inBullet) {
        // A body put back where it was keeps its bounds untouched: Bullet then moves it into its
        // tree of still colliders after a few steps, where it costs nothing until it moves again.
        if (!moved) return;
        world->updateSingleAabb(&collider.CollisionObject());
        dispatcher->BoundsRefreshed(collider.CollisionObject());
    } else {
        AddToBullet(collider);
    }
}

void PhysicsWorld::FindPairs() {
    pairs.BeginStep();
    depenetration.BeginStep();
    pushers.clear();
    // The touching pairs' colliders lie anywhere in memory: each is fetched a few pairs ahead.
    const auto& touching = dispatcher->Touching();
    const auto memberOf = [&](int slot) {
        return slot >= 0 && static_cast<std::size_t>(slot) < members.size() ? &members[static_cast<std::size_t>(slot)]
                                                                             : nullptr;
    };
    for (std::size_t i = 0; i < touching.size(); ++i) {
        if (i + 6 < touching.size()) {
            Prefetch(memberOf(touching[i + 6].user0), sizeof(Member));
            Prefetch(memberOf(touching[i + 6].user1), sizeof(Member));
        }
        if (i + 3 < touching.size()) {
            if (const Member* m = memberOf(touching[i + 3].user0)) Prefetch(m->collider, sizeof(Collider));
            if (const Member* m = memberOf(touching[i + 3].user1)) Prefetch(m->collider, sizeof(Collider));
        }
        const Member* a = memberOf(touching[i].user0);
        const Member* b = memberOf(touching[i].user1);
        if (a && b && a->collider && b->collider) TakeRecord(*touching[i].manifold, *a->collider, *b->collider, true);
    }
    // A quiet pair matters only as a wall a body that touches some wall could be pushed into.
    // A bit per hashed object first: most quiet pairs hold no pusher and are passed by on one bit,
    // without a search.
    std::sort(pushers.begin(), pushers.end());
    for (const btCollisionObject* object : pushers) pusherBits.set(PusherBit(object));
    const auto pushes = [&](const btCollisionObject* object) {
        return pusherBits.test(PusherBit(object)) &&
               std::binary_search(pushers.begin(), pushers.end(), object);
    };
    for (const ContactDispatcher::QuietPair& pair : dispatcher->QuietPairs()) {
        if (pushers.empty()) break;
        if (!pushes(pair.a) && !pushes(pair.b)) continue;
        dispatcher->ForEachRecord(pair, [&](const btPersistentManifold& manifold) {
            Collider* a = ColliderOf(manifold.getBody0());
            Collider* b = ColliderOf(manifold.getBody1());
            if (a && b) TakeRecord(manifold, *a, *b, false);
        });
    }
    for (const btCollisionObject* object : pushers) pusherBits.reset(PusherBit(object));
}

void PhysicsWorld::TakeRecord(const btPersistentManifold& manifold, Collider& a, Collider& b, bool touching) {
    RigidBody* bodyA = a.AttachedRigidBody();
    RigidBody* bodyB = b.AttachedRigidBody();
    if (!a.isTrigger && !b.isTrigger) {
        Collider* pushed = nullptr;
        if (IsPushable(a, bodyA) && !bodyB) {
            depenetration.AddCandidate(a, b, touching);
            pushed = &a;
        } else if (IsPushable(b, bodyB) && !bodyA) {
            depenetration.AddCandidate(b, a, touching);
            pushed = &b;
        }
        if (pushed && touching) pushers.push_back(&pushed->CollisionObject());
    }
    if (!touching || (!bodyA && !bodyB)) return;
    if (&a.Object() == &b.Object() || (bodyA && bodyA == bodyB)) return;
    const PairKind kind = a.isTrigger || b.isTrigger ? PairKind::Trigger : PairKind::Collision;
    pairs.Add(static_cast<uint32_t>(a.slot), static_cast<uint32_t>(b.slot), kind, &manifold);
}

void PhysicsWorld::QueueEntered(const TouchingPair& pair) {
    Collider* a = members[pair.SlotA()].collider;
    Collider* b = members[pair.SlotB()].collider;
    if (pair.kind == PairKind::Trigger) {
        delivery.Queue({ContactEventKind::TriggerEntered, a, b});
        return;
    }
    const btPersistentManifold& manifold = *pair.manifold;
    int deepest = 0;
    for (int i = 1; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() < manifold.getContactPoint(deepest).getDistance())
            deepest = i;
    const btManifoldPoint& point = manifold.getContactPoint(deepest);
    // Bullet's normal points from its second object towards its first.
    glm::vec3 normal = bullet::ToGlm(point.m_normalWorldOnB);
    if (manifold.getBody0() != &a->CollisionObject()) normal = -normal;
    const glm::vec3 middle =
        (bullet::ToGlm(point.getPositionWorldOnA()) + bullet::ToGlm(point.getPositionWorldOnB())) * 0.5f;
    delivery.Queue({ContactEventKind::Collided, a, b, normal, middle, -point.getDistance()});
}

void PhysicsWorld::QueueLeft(const TouchingPair& pair) {
    if (pair.kind == PairKind::Trigger)
        delivery.Queue(
            {ContactEventKind::TriggerLeft, members[pair.SlotA()].collider, members[pair.SlotB()].collider});
}

}  // namespace engine
