#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ull;
// A fixed stream selector: the seed picks the starting state, every stream uses the same sequence.
constexpr uint64_t kStreamSelector = 54u;
constexpr uint32_t kFloatSteps = (1u << 24) - 1;  // 24 bits fill a float's mantissa exactly
}  // namespace

void RandomStream::Seed(uint32_t seed) {
    // The reference PCG32 seeding, so known outputs of the published generator apply.
    state = 0;
    increment = (kStreamSelector << 1u) | 1u;
    NextUInt();
    state += seed;
    NextUInt();
}

uint32_t RandomStream::NextUInt() {
    const uint64_t old = state;
    state = old * kMultiplier + increment;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int RandomStream::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Reject the few low outputs that would make some results more likely than others.
    const uint32_t threshold = (0u - span) % span;
    uint32_t r = NextUInt();
    while (r < threshold) r = NextUInt();
    return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float RandomStream::Range(float min, float maxInclusive) {
    const float result = min + (maxInclusive - min) * Value();
    // Rounding in the line above may step just past an end.
    return std::clamp(result, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float RandomStream::Value() {
    // Division (not multiplication by the reciprocal) keeps the top value at exactly 1.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(kFloatSteps);
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
