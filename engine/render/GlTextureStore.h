#pragma once
// Textures on the GPU for the interface and materials: single-channel coverage (glyphs) and RGBA8
// (icons, palettes), each read smoothly or texel by texel as it was made. Id 0 is a white texel,
// the texture of everything untextured.
#include <vector>

#include "engine/platform/Gles.h"
#include "engine/render/GlObjects.h"
#include "engine/render/ScreenQuads.h"

namespace engine {

class GlTextureStore final : public TextureStore {
public:
    GlTextureStore();

    TextureId Create(int width, int height, int channels, const uint8_t* pixels,
                     TextureFilter filter = TextureFilter::Smooth) override;
    void Update(TextureId id, int width, int height, int channels, const uint8_t* pixels) override;
    void UpdateRegion(TextureId id, int width, int height, int channels, const uint8_t* pixels,
                      const TextureRegion& region) override;

    // The GL texture behind an id; the white one for 0 or an unknown id.
    GLuint Texture(TextureId id) const;

private:
    struct Entry {
        GlTexture texture;
        int width = 0;
        int height = 0;
        int channels = 0;
        TextureFilter filter = TextureFilter::Smooth;
    };
    static void Upload(Entry& entry, int width, int height, int channels, const uint8_t* pixels,
                       const TextureRegion& region);
    TextureId LastId() const { return static_cast<TextureId>(entries.size() - 1); }
    std::vector<Entry> entries;  // index = id; entry 0 is white
};

}  // namespace engine
