#pragma once
// What a drawing was made from, written down as bytes: the same bytes next frame mean the geometry
// made from them still holds. The buffer keeps its storage, so writing a key again allocates
// nothing once it has reached its size. Write plain values one by one (not structs with padding).
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

class PaintKey {
public:
    void Clear() { used = 0; }
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (used + sizeof(T) > bytes.size()) bytes.resize((used + sizeof(T)) * 2 + 64);
        std::memcpy(bytes.data() + used, &value, sizeof(T));
        used += sizeof(T);
    }
    std::size_t Size() const { return used; }
    bool operator==(const PaintKey& other) const {
        return used == other.used && std::memcmp(bytes.data(), other.bytes.data(), used) == 0;
    }
    void Swap(PaintKey& other) noexcept {
        bytes.swap(other.bytes);
        std::swap(used, other.used);
    }

private:
    std::vector<std::byte> bytes;
    std::size_t used = 0;
};

}  // namespace engine
