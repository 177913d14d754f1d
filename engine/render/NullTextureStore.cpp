/*
 * Checks texture calls and records sizes without looking at the pixels. The two free functions
 * hold the rules: CheckTextureUpdate tests the id and region itself and leaves the rest to
 * CheckTextureArguments. Both kinds of update go through Take, which changes an entry only once
 * the checks pass.
 */
#include "engine/render/NullTextureStore.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool CheckTextureArguments(const char* operation, int width, int height, int channels, const uint8_t* pixels) {
    if (width < 1 || height < 1 || (channels != 1 && channels != 4) || !pixels) {
        Log::Error(std::string("Texture ") + operation + " refused: " + std::to_string(width) + "x" +
                   std::to_string(height) + " with " + std::to_string(channels) + " channels" +
                   (pixels ? "" : " and no pixels"));
        return false;
    }
    return true;
}

bool CheckTextureUpdate(TextureId id, TextureId lastId, int width, int height, int channels,
                        const uint8_t* pixels, const TextureRegion* region) {
    if (id == 0 || id > lastId) {
        Log::Error("Texture update refused: no texture " + std::to_string(id));
        return false;
    }
    if (!CheckTextureArguments("update", width, height, channels, pixels)) return false;
    if (!region) return true;
    const TextureRegion& r = *region;
    // Comparing x with width - r.width, not x + r.width with width, cannot overflow, as both
    // widths are at least 1 by then. In an image 64 wide, a region 16 wide may start at 48 at the
    // latest.
    if (r.width < 1 || r.height < 1 || r.x < 0 || r.y < 0 || r.x > width - r.width ||
        r.y > height - r.height) {
        Log::Error("Texture update refused: the region " + std::to_string(r.width) + "x" +
                   std::to_string(r.height) + " at " + std::to_string(r.x) + "," + std::to_string(r.y) +
                   " is not inside texture " + std::to_string(id) + " (" + std::to_string(width) + "x" +
                   std::to_string(height) + ")");
        return false;
    }
    return true;
}

TextureId NullTextureStore::Create(int width, int height, int channels, const uint8_t* pixels,
                                   TextureFilter filter) {
    if (!CheckTextureArguments("creation", width, height, channels, pixels)) return 0;
    entries.push_back({width, height, channels, filter});
    // The size after the push is the new id, so the first texture is 1 and 0 is left to mean
    // refusal.
    return static_cast<TextureId>(entries.size());
}

void NullTextureStore::Update(TextureId id, int width, int height, int channels, const uint8_t* pixels) {
    Take(id, width, height, channels, pixels, nullptr);
}

void NullTextureStore::UpdateRegion(TextureId id, int width, int height, int channels, const uint8_t* pixels,
                                    const TextureRegion& region) {
    Take(id, width, height, channels, pixels, &region);
}

void NullTextureStore::Take(TextureId id, int width, int height, int channels, const uint8_t* pixels,
                            const TextureRegion* region) {
    const auto lastId = static_cast<TextureId>(entries.size());
    if (!CheckTextureUpdate(id, lastId, width, height, channels, pixels, region)) return;
    // An update may change the size and channel count, but the filter stays as chosen at creation.
    entries[id - 1] = {width, height, channels, entries[id - 1].filter};
}

// The pointer leads into the vector, so a later Create may invalidate it.
const NullTextureStore::Entry* NullTextureStore::Find(TextureId id) const {
    if (id == 0 || id > entries.size()) return nullptr;
    return &entries[id - 1];
}

}  // namespace engine
