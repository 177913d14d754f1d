#include "engine/render/GlTextureStore.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/NullTextureStore.h"

namespace engine {

using namespace gles;

GlTextureStore::GlTextureStore() {
    const uint8_t white[4] = {255, 255, 255, 255};
    entries.emplace_back();
    Upload(entries[0], 1, 1, 4, white);
}

GlTextureStore::~GlTextureStore() {
    if (!gles::Loaded()) return;
    for (const Entry& e : entries) glDeleteTextures(1, &e.texture);
}

void GlTextureStore::Upload(Entry& entry, int width, int height, int channels, const uint8_t* pixels) {
    if (!entry.texture) glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool resize = entry.width != width || entry.height != height || entry.channels != channels;
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    if (resize) {
        glTexImage2D(GL_TEXTURE_2D, 0, channels == 1 ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                     pixels);
        const GLint filter = entry.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
    }
    entry.width = width;
    entry.height = height;
    entry.channels = channels;
}

TextureId GlTextureStore::Create(int width, int height, int channels, const uint8_t* pixels,
                                 TextureFilter filter) {
    if (!CheckTextureArguments("creation", width, height, channels, pixels)) return 0;
    entries.emplace_back().filter = filter;
    Upload(entries.back(), width, height, channels, pixels);
    return static_cast<TextureId>(entries.size() - 1);
}

void GlTextureStore::Update(TextureId id, int width, int height, int channels, const uint8_t* pixels) {
    if (id == 0 || id >= entries.size()) {
        Log::Error("Texture update refused: no texture " + std::to_string(id));
        return;
    }
    if (!CheckTextureArguments("update", width, height, channels, pixels)) return;
    Upload(entries[id], width, height, channels, pixels);
}

GLuint GlTextureStore::Texture(TextureId id) const {
    return id < entries.size() ? entries[id].texture : entries[0].texture;
}

}  // namespace engine
