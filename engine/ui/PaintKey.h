#pragma once
// What a drawing was made from, written down as bytes: the same bytes next frame mean the geometry
// made from them still holds. The buffer keeps its storage, so writing a key again allocates
// nothing once it has reached its size. Write plain values one by one (not structs with padding).
//
// A key can also be checked in place: after BeginCheck the same Add calls compare each value with
// the one written there instead of writing it, and Matches tells whether all of them were equal.
// The check stores nothing, so it costs a read and a compare a value (no second key to fill).
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

class PaintKey {
public:
    void Clear() {
        used = 0;
        checking = false;
    }
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (checking) {
            differs |= used + sizeof(T) > written || std::memcmp(bytes.data() + used, &value, sizeof(T)) != 0;
            used += sizeof(T);
            return;
        }
        if (used + sizeof(T) > bytes.size()) bytes.resize((used + sizeof(T)) * 2 + 64);
        std::memcpy(bytes.data() + used, &value, sizeof(T));
        used += sizeof(T);
    }
    std::size_t Size() const { return checking ? written : used; }

    // Compares the Adds from here on with the key as written; Clear ends the check (and starts a
    // new key).
    void BeginCheck() {
        if (!checking) written = used;
        checking = true;
        differs = false;
        used = 0;
    }
    // True while every value added since BeginCheck was the one written there.
    bool SoFarSame() const { return !differs; }
    // True when the values added since BeginCheck were exactly the key, no more and no fewer.
    bool Matches() const { return !differs && used == written; }

    bool operator==(const PaintKey& other) const {
        return Size() == other.Size() && std::memcmp(bytes.data(), other.bytes.data(), Size()) == 0;
    }
    void Swap(PaintKey& other) noexcept {
        bytes.swap(other.bytes);
        std::swap(used, other.used);
        std::swap(written, other.written);
        std::swap(checking, other.checking);
        std::swap(differs, other.differs);
    }

private:
    std::vector<std::byte> bytes;
    std::size_t used = 0;     // bytes written, or while checking, bytes compared
    std::size_t written = 0;  // while checking: the key's length
    bool checking = false;
    bool differs = false;
};

}  // namespace engine
