#pragma once
// Pushes non-kinematic rigid bodies out of static solid colliders after a step.
//
// Each wall is resolved in turn along its own contact normal, so a body driven diagonally into a
// wall keeps the part of its move along the wall (it slides); walls are visited again, because
// leaving one wall can leave the body a little inside another at a corner. In a sharp wedge each pass
// only halves what is left (45 degrees), so passes go on until nothing moves, up to MaxPasses.
#include <vector>

class btCollisionWorld;

namespace engine {

class Collider;
class ContactDispatcher;

class Depenetration {
public:
    static constexpr int MaxPasses = 16;
    // Overlaps shallower than this are left alone (a body resting against a wall stays put).
    static constexpr float Tolerance = 1e-4f;

    void BeginStep() { candidates.clear(); }
    // `pushed` is a solid collider of a non-kinematic body, `wall` a solid static one, and their
    // bounds overlap; `touching` when they already overlap for real.
    void AddCandidate(Collider& pushed, Collider& wall, bool touching);
    void Run(btCollisionWorld& world, ContactDispatcher& dispatcher);
    void Reserve(std::size_t count) { candidates.reserve(count); }

private:
    struct Candidate {
        Collider* pushed;
        Collider* wall;
        int pushedSlot, wallSlot;  // the order of the runs, kept here so sorting reads no collider
        bool touching;
    };
    void Resolve(btCollisionWorld& world, ContactDispatcher& dispatcher, const Candidate* begin,
                 const Candidate* end);

    std::vector<Candidate> candidates;
};

}  // namespace engine
