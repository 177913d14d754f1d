#pragma once
// Textures without a GPU (headless runs, tests): ids are handed out and sizes remembered, so the
// interface lays out and checks its calls exactly as with a window.
#include <vector>

#include "engine/render/ScreenQuads.h"

namespace engine {

class NullTextureStore final : public TextureStore {
public:
    struct Entry {
        int width = 0;
        int height = 0;
        int channels = 0;
        TextureFilter filter = TextureFilter::Smooth;
    };

    TextureId Create(int width, int height, int channels, const uint8_t* pixels,
                     TextureFilter filter = TextureFilter::Smooth) override;
    void Update(TextureId id, int width, int height, int channels, const uint8_t* pixels) override;
    void UpdateRegion(TextureId id, int width, int height, int channels, const uint8_t* pixels,
                      const TextureRegion& region) override;

    // The texture's size, channels and filter; nothing for 0 or an id never handed out.
    const Entry* Find(TextureId id) const;
    int Count() const { return static_cast<int>(entries.size()); }

private:
    // Only sizes are kept, so a whole update and one of a region differ only in their checks.
    void Take(TextureId id, int width, int height, int channels, const uint8_t* pixels,
              const TextureRegion* region);
    std::vector<Entry> entries;  // id - 1
};

// Checks arguments the same way for every store; false (and an error naming `operation`) when wrong.
bool CheckTextureArguments(const char* operation, int width, int height, int channels, const uint8_t* pixels);
// The same for an update of texture `id` in a store whose ids run from 1 to `lastId`, and, when
// given, for the region to update: it must cover a texel and lie inside the image.
bool CheckTextureUpdate(TextureId id, TextureId lastId, int width, int height, int channels,
                        const uint8_t* pixels, const TextureRegion* region = nullptr);

}  // namespace engine
