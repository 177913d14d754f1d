#pragma once
// Numbers for names (material properties, animator parameters), computed once by whoever uses a
// name often, so per-frame code compares integers. The same name gives the same number in every run.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int NameToId(std::string_view name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
