#pragma once
// Exact contacts between a rounded shape (a capsule, or a sphere as a capsule of no length) and a
// box, and the Bullet collision algorithm that uses them.
//
// Bullet tests these pairs with its general convex solver, which costs microseconds once the
// shapes overlap deeply (a saw passing through a trigger volume); this closed form costs a tenth.
#include <glm/glm.hpp>

class btCollisionDispatcher;

namespace engine {

struct RoundBoxContact {
    glm::vec3 normal;      // unit, from the box towards the round shape
    glm::vec3 pointOnBox;  // where the contact is, on (or, when overlapping, in) the box
    float distance;        // between the surfaces; negative when they overlap
};

// Segment from `a` to `b` with `radius`, against the box of `halfExtents` about the origin; all in
// the box's frame.
RoundBoxContact RoundBoxClosest(const glm::vec3& a, const glm::vec3& b, float radius,
                                const glm::vec3& halfExtents);

// Makes the dispatcher use RoundBoxClosest for sphere-box and capsule-box pairs, both for the
// step's contacts and for pair queries.
void RegisterRoundBoxCollision(btCollisionDispatcher& dispatcher);

}  // namespace engine
