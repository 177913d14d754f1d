/*
 * Stores textures in a growing list whose index is the id handed out. Create appends an entry,
 * while Update and UpdateRegion reuse one; all three check their arguments first and then go
 * through Upload, which chooses between allocating storage and sending part of the image. The
 * constructor fills entry 0 with a white texel, and Texture falls back to it, so drawing code gets
 * a usable name for an unknown id.
 */
#include "engine/render/GlTextureStore.h"

#include "engine/render/GlState.h"
#include "engine/render/NullTextureStore.h"

namespace engine {

using namespace gles;

namespace {
TextureRegion Whole(int width, int height) {
    return {0, 0, width, height};
}
}  // namespace

GlTextureStore::GlTextureStore() {
    const uint8_t white[4] = {255, 255, 255, 255};
    entries.emplace_back();
    // The fresh entry has size 0 by 0, which differs from 1 by 1, so Upload allocates storage
    // here.
    Upload(entries[0], 1, 1, 4, white, Whole(1, 1));
}

// A texture of another size or kind is made again whole; otherwise only `region` is sent, read
// from the whole image through the row length.
void GlTextureStore::Upload(Entry& entry, int width, int height, int channels, const uint8_t* pixels,
                            const TextureRegion& region) {
    glBindTexture(GL_TEXTURE_2D, entry.texture.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // single-channel rows need not be a multiple of four bytes
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    // Also the path of a new entry's first upload, as its size and channel count start at zero.
    // `region` is ignored here, so `pixels` must hold the whole image in either case.
    if (entry.width != width || entry.height != height || entry.channels != channels) {
        glTexImage2D(GL_TEXTURE_2D, 0, channels == 1 ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                     pixels);
        // Sampling parameters belong to the texture object, so the partial path need not set them
        // again.
        SetTextureSampling(entry.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
        entry.width = width;
        entry.height = height;
        entry.channels = channels;
        return;
    }
    // Byte offset of the region's first pixel: with width 8, four channels and a region at x 2, y
    // 3 it is (3 * 8 + 2) * 4 = 104. The row length then makes GL step a full image row, not a
    // region row, between lines.
    const std::size_t first = (static_cast<std::size_t>(region.y) * width + region.x) * channels;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, format,
                    GL_UNSIGNED_BYTE, pixels + first);
    // Unpack state is shared by all uploads; a leftover row length would skew the next whole image
    // of another width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

TextureId GlTextureStore::Create(int width, int height, int channels, const uint8_t* pixels,
                                 TextureFilter filter) {
    // A refused creation returns 0, which is the id of the white texture, so the result can still
    // be drawn with.
    if (!CheckTextureArguments("creation", width, height, channels, pixels)) return 0;
    // Growing the vector may move the entries, but GlName hands its GL name over on a move, so
    // names and ids stay as they were.
    entries.emplace_back().filter = filter;
    Upload(entries.back(), width, height, channels, pixels, Whole(width, height));
    return LastId();
}

void GlTextureStore::Update(TextureId id, int width, int height, int channels, const uint8_t* pixels) {
    if (!CheckTextureUpdate(id, LastId(), width, height, channels, pixels)) return;
    // A changed size reallocates storage under the same GL name, so ids already handed out remain
    // valid.
    Upload(entries[id], width, height, channels, pixels, Whole(width, height));
}

void GlTextureStore::UpdateRegion(TextureId id, int width, int height, int channels, const uint8_t* pixels,
                                  const TextureRegion& region) {
    if (!CheckTextureUpdate(id, LastId(), width, height, channels, pixels, &region)) return;
    Upload(entries[id], width, height, channels, pixels, region);
}

GLuint GlTextureStore::Texture(TextureId id) const {
    return id < entries.size() ? entries[id].texture.Get() : entries[0].texture.Get();
}

}  // namespace engine
