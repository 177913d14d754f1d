#pragma once
// The game's random numbers. A small PCG32 generator of our own, so a seed gives the same
// sequence on every platform and standard library (std:: distributions are implementation-defined).
#include <cstdint>

namespace engine {

// One independent stream of random numbers; a plain value, cheap to copy.
class RandomStream {
public:
    static constexpr uint32_t kDefaultSeed = 0x5A77D00Du;

    explicit RandomStream(uint32_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(uint32_t seed);
    // The raw 32-bit output; every other operation is built on it.
    uint32_t NextUInt();
    // An integer in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // A float in [0, 1], both ends included.
    float Value();

private:
    uint64_t state = 0;
    uint64_t increment = 0;
};

// The process-wide stream, used from the main thread; the app seeds it from --seed.
// Until seeded it starts from RandomStream::kDefaultSeed, so unseeded runs repeat too.
class Random {
public:
    static void Seed(uint32_t seed) { Stream().Seed(seed); }
    static int Range(int min, int maxExclusive) { return Stream().Range(min, maxExclusive); }
    static float Range(float min, float maxInclusive) { return Stream().Range(min, maxInclusive); }
    static float Value() { return Stream().Value(); }

private:
    static RandomStream& Stream();
};

}  // namespace engine
