#pragma once
// Saved counters add as plain 32-bit integers: past the top they wrap round instead of being undefined.
#include <cstdint>

namespace Quarnel::Player {

inline int32_t AddWrapping(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace Quarnel::Player
