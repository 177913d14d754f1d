/*
 * Stores touching pairs under keys that ignore argument order and counts pairs per slot, so Forget
 * can skip a slot in none.
 */
#include "engine/physics/ContactPairs.h"

#include <utility>

namespace engine {

void ContactPairs::Add(uint32_t slotA, uint32_t slotB, PairKind kind, const btPersistentManifold* manifold) {
    // Slots 7 and 3 give the same key as 3 and 7, so FinishStep matches them across steps.
    if (slotB < slotA) std::swap(slotA, slotB);
    current.push_back({(static_cast<uint64_t>(slotA) << 32) | slotB, kind, manifold});
}

void ContactPairs::Count(const TouchingPair& pair, int change) {
    const std::size_t highest = std::max(pair.SlotA(), pair.SlotB());
    if (highest >= pairsOf.size()) pairsOf.resize(highest + 1, 0);
    // A change of -1 wraps to 4294967295, and the unsigned sum then drops by one.
    pairsOf[pair.SlotA()] += static_cast<uint32_t>(change);
    pairsOf[pair.SlotB()] += static_cast<uint32_t>(change);
}

void ContactPairs::Reserve(std::size_t pairs) {
    previous.reserve(pairs);
    current.reserve(pairs);
}

}  // namespace engine
