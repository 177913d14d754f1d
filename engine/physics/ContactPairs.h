#pragma once
// The pairs of colliders touching this step, compared with the last step's to find entries and
// leaves. Colliders are named by their slot in the physics world; a slot's pairs are forgotten
// when its collider leaves, before the slot can be given to another.
#include <algorithm>
#include <cstdint>
#include <vector>

class btPersistentManifold;

namespace engine {

enum class PairKind : uint8_t { Trigger, Collision };

struct TouchingPair {
    uint64_t key;  // lower slot in the high half
    PairKind kind;
    // Where Bullet found the contact; valid only during the step that found it.
    const btPersistentManifold* manifold;

    uint32_t SlotA() const { return static_cast<uint32_t>(key >> 32); }
    uint32_t SlotB() const { return static_cast<uint32_t>(key); }
};

class ContactPairs {
public:
    void BeginStep() { current.clear(); }
    void Add(uint32_t slotA, uint32_t slotB, PairKind kind, const btPersistentManifold* manifold);

    // Walks this step's pairs against the last step's, then keeps this step's as the last:
    // entered(pair) for new ones, left(pair) for gone ones. A pair whose kind changed (a collider
    // became a trigger) leaves as the old kind and enters as the new one.
    template <class Entered, class Left>
    void FinishStep(Entered&& entered, Left&& left);

    // A collider left the world: left(pair) for each pair it was in, which are then forgotten.
    // A collider in no pair costs nothing here, so tearing a room down stays linear.
    template <class Left>
    void Forget(uint32_t slot, Left&& left);

    std::size_t Count() const { return previous.size(); }
    // Reserve room so steps do not allocate as contacts come and go.
    void Reserve(std::size_t pairs);

private:
    void Count(const TouchingPair& pair, int change);

    std::vector<TouchingPair> previous, current;
    std::vector<uint32_t> pairsOf;  // by slot: how many of the last step's pairs hold it
};

template <class Entered, class Left>
void ContactPairs::FinishStep(Entered&& entered, Left&& left) {
    const auto byKey = [](const TouchingPair& a, const TouchingPair& b) { return a.key < b.key; };
    std::sort(current.begin(), current.end(), byKey);
    // Bullet keeps one manifold per pair of objects, but nothing here relies on it.
    current.erase(std::unique(current.begin(), current.end(),
                              [](const TouchingPair& a, const TouchingPair& b) { return a.key == b.key; }),
                  current.end());
    auto p = previous.begin();
    auto c = current.begin();
    while (p != previous.end() || c != current.end()) {
        if (c == current.end() || (p != previous.end() && p->key < c->key)) {
            Count(*p, -1);
            left(*p++);
        } else if (p == previous.end() || c->key < p->key) {
            Count(*c, 1);
            entered(*c++);
        } else {
            if (p->kind != c->kind) {
                left(*p);
                entered(*c);
            }
            ++p;
            ++c;
        }
    }
    std::swap(previous, current);
}

template <class Left>
void ContactPairs::Forget(uint32_t slot, Left&& left) {
    if (slot >= pairsOf.size() || pairsOf[slot] == 0) return;
    std::erase_if(previous, [&](const TouchingPair& pair) {
        if (pair.SlotA() != slot && pair.SlotB() != slot) return false;
        Count(pair, -1);
        left(pair);
        return true;
    });
}

}  // namespace engine
