/*
 * Works out the contact between a rounded segment and a box, and plugs it into Bullet as a
 * collision algorithm. RoundBoxClosest measures from the segment's nearest point to the box; when
 * that point lies inside there is no gap to take a direction from, so Penetrating picks one by
 * separating axes. RoundBoxAlgorithm brings the round shape into the box's frame, calls
 * RoundBoxClosest and turns the answer back to world space, in the body order Bullet gave.
 */
#include "engine/physics/RoundBoxCollision.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {

// Where along the segment it comes nearest the box: the squared distance is convex in t, so its
// slope crosses zero once and halving finds it.
float NearestParameter(const glm::vec3& a, const glm::vec3& d, const glm::vec3& h) {
    // Half the derivative of the squared distance. Only axes on which the point lies outside the
    // box add to it, so inside the box it is exactly 0.
    const auto slope = [&](float t) {
        const glm::vec3 p = a + t * d;
        float g = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float outside = std::abs(p[i]) - h[i];
            if (outside > 0.0f) g += outside * (p[i] < 0.0f ? -d[i] : d[i]);
        }
        return g;
    };
    // A slope already rising at the start, or still falling at the end, makes that end the nearest
    // point. A segment of no length has slope 0 and returns here.
    if (slope(0.0f) >= 0.0f) return 0.0f;
    if (slope(1.0f) <= 0.0f) return 1.0f;
    float lo = 0.0f, hi = 1.0f;
    // 24 halvings narrow the interval to about 6e-8, close to what a float can tell apart near 1.
    for (int i = 0; i < 24; ++i) {
        const float mid = 0.5f * (lo + hi);
        (slope(mid) < 0.0f ? lo : hi) = mid;
    }
    return 0.5f * (lo + hi);
}

// The segment reaches into the box: the separating axis of least overlap (the box's faces, and
// the segment's direction crossed with each box axis) says which way out is shortest.
RoundBoxContact Penetrating(const glm::vec3& a, const glm::vec3& b, float radius, const glm::vec3& h) {
    const glm::vec3 middle = 0.5f * (a + b);
    const glm::vec3 half = 0.5f * (b - a);
    glm::vec3 best(0, 1, 0);
    float bestOverlap = INFINITY;
    const auto consider = [&](glm::vec3 axis) {
        const float length = glm::length(axis);
        // The cross product vanishes when the segment is parallel to the box axis or has no
        // length, and such an axis has no direction to normalise.
        if (length < 1e-6f) return;
        axis /= length;
        const float centre = glm::dot(middle, axis);
        // The box's half-width plus the segment's along this axis, less the distance between their
        // centres. The radius is left out: it would add the same to every axis and not change
        // which is least.
        const float overlap = glm::dot(h, glm::abs(axis)) + std::abs(glm::dot(half, axis)) - std::abs(centre);
        if (overlap < bestOverlap) {
            bestOverlap = overlap;
            best = centre < 0.0f ? -axis : axis;
        }
    };
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const glm::vec3& axis : axes) consider(axis);
    for (const glm::vec3& axis : axes) consider(glm::cross(half, axis));
    // The end lying farthest back along the way out is the deepest; when the segment is level with
    // respect to it, both ends are equally deep and the middle stands for them.
    const glm::vec3 deepest =
        std::abs(glm::dot(b - a, best)) < 1e-6f ? middle : (glm::dot(a, best) < glm::dot(b, best) ? a : b);
    // For a sphere of radius 0.5 at (0, 0.8, 0) in a box of half extents 1, the y axis wins with
    // overlap 0.2. Its lowest point is at y 0.3, the contact goes 0.7 up to the face at y 1, and
    // the distance is -0.7.
    const glm::vec3 onRound = deepest - best * radius;
    return {best, onRound + best * (bestOverlap + radius), -(bestOverlap + radius)};
}

}  // namespace

RoundBoxContact RoundBoxClosest(const glm::vec3& a, const glm::vec3& b, float radius, const glm::vec3& h) {
    const glm::vec3 d = b - a;
    const glm::vec3 p = a + NearestParameter(a, d, h) * d;
    // Clamping gives the box's nearest point to p. A sphere of radius 0.5 at (0, 1.3, 0) over half
    // extents 1 gets q at y 1, gap 0.3 and distance -0.2, so shallow overlaps are settled here
    // too.
    const glm::vec3 q = glm::clamp(p, -h, h);
    const float gap = glm::length(p - q);
    if (gap < 1e-6f) return Penetrating(a, b, radius, h);
    return {(p - q) / gap, q, gap - radius};
}

namespace {

class RoundBoxAlgorithm : public btActivatingCollisionAlgorithm {
public:
    RoundBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                      const btCollisionObjectWrapper* body1, bool boxFirst)
        : btActivatingCollisionAlgorithm(info, body0, body1), boxFirst(boxFirst) {
        // The algorithm owns this manifold for as long as it lives, and its destructor gives it
        // back to the dispatcher.
        manifold = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    }
    ~RoundBoxAlgorithm() override {
        if (manifold) m_dispatcher->releaseManifold(manifold);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        const btCollisionObjectWrapper* round = boxFirst ? body1 : body0;
        const btCollisionObjectWrapper* box = boxFirst ? body0 : body1;
        result->setPersistentManifold(manifold);
        // One fresh point per step says all the engine needs: touching, normal, depth.
        manifold->clearManifold();

        float radius;
        // Left at zero for a sphere, so both segment ends fall on its centre. For a capsule it is
        // the centre of one cap, and its negative is the other.
        btVector3 tip(0, 0, 0);
        if (round->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
            const auto* capsule = static_cast<const btCapsuleShape*>(round->getCollisionShape());
            radius = capsule->getRadius();
            tip[capsule->getUpAxis()] = capsule->getHalfHeight();
        } else {
            radius = static_cast<const btSphereShape*>(round->getCollisionShape())->getRadius();
        }
        const btTransform& boxPose = box->getWorldTransform();
        const btTransform toBox = boxPose.inverse() * round->getWorldTransform();
        // Bullet keeps a box's extents shrunk by its margin; adding the margin back gives the full
        // size.
        const btVector3 halfExtents =
            static_cast<const btBoxShape*>(box->getCollisionShape())->getHalfExtentsWithMargin();
        const RoundBoxContact c = RoundBoxClosest(bullet::ToGlm(toBox(tip)), bullet::ToGlm(toBox(-tip)),
                                                  radius, bullet::ToGlm(halfExtents));
        // Returning here leaves the manifold cleared, so a pair that is too far apart carries no
        // contact point.
        if (c.distance >= result->m_closestPointDistanceThreshold) return;

        // A direction takes only the box's rotation; the point below takes its position as well.
        const btVector3 normal = boxPose.getBasis() * bullet::ToBullet(c.normal);
        const btVector3 onBox = boxPose(bullet::ToBullet(c.pointOnBox));
        // Bullet wants the normal on its second object and the point on it.
        if (boxFirst)
            result->addContactPoint(-normal, onBox + normal * c.distance, c.distance);
        else
            result->addContactPoint(normal, onBox, c.distance);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold) manifolds.push_back(manifold);
    }

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        // The base class's m_swapped flag is used here to say that the box is the first body.
        explicit CreateFunc(bool boxFirst) { m_swapped = boxFirst; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override {
            // The memory comes from the dispatcher's own allocator, so the object is built in
            // place instead of with plain new.
            void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundBoxAlgorithm));
            return new (memory) RoundBoxAlgorithm(info, body0, body1, m_swapped);
        }
    };

private:
    btPersistentManifold* manifold = nullptr;
    bool boxFirst;
};

}  // namespace

void RegisterRoundBoxCollision(btCollisionDispatcher& dispatcher) {
    // Stateless, so one pair of factories serves every dispatcher.
    static RoundBoxAlgorithm::CreateFunc roundFirst(false), boxFirst(true);
    // Bullet looks an algorithm up by the ordered pair of shape types, so each round shape is
    // registered both before and after the box.
    for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &roundFirst);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &boxFirst);
        dispatcher.registerClosestPointsCreateFunc(round, BOX_SHAPE_PROXYTYPE, &roundFirst);
        dispatcher.registerClosestPointsCreateFunc(BOX_SHAPE_PROXYTYPE, round, &boxFirst);
    }
}

}  // namespace engine
