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

    // The texture's size, channels and filter; nothing for 0 or an id never handed out.
    const Entry* Find(TextureId id) const;
    int Count() const { return static_cast<int>(entries.size()); }

private:
    std::vector<Entry> entries;  // id - 1
};

// Checks arguments the same way for every store; false (and an error naming `operation`) when wrong.
bool CheckTextureArguments(const char* operation, int width, int height, int channels, const uint8_t* pixels);

}  // namespace engine
