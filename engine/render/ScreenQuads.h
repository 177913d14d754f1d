#pragma once
// Flat, screen-space quads that the interface layer fills each frame and the renderer draws on top
// of the 3D picture (after the post effect), in the order they were added.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// 0 is the built-in white texture (plain coloured quads).
using TextureId = uint32_t;

struct ScreenVertex {
    glm::vec2 position;  // pixels, origin at the top left of the screen, y down
    glm::vec2 uv;
    glm::vec4 color;  // premultiplied by nothing: straight alpha
};

struct ScreenDrawCommand {
    TextureId texture = 0;
    bool alphaTexture = false;  // single-channel coverage (glyphs): colour * coverage
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class ScreenQuads {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Corners in pixels (top left, bottom right); uv of the same corners.
    void AddQuad(glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                 const glm::vec4& color, TextureId texture = 0, bool alphaTexture = false) {
        AddQuad({topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}},
                {uvTopLeft, {uvBottomRight.x, uvTopLeft.y}, uvBottomRight, {uvTopLeft.x, uvBottomRight.y}}, color,
                texture, alphaTexture);
    }
    // Any four corners in order (top left, top right, bottom right, bottom left), e.g. rotated.
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color,
                 TextureId texture = 0, bool alphaTexture = false) {
        if (color.a <= 0.0f) return;
        if (commands.empty() || commands.back().texture != texture || commands.back().alphaTexture != alphaTexture)
            commands.push_back({texture, alphaTexture, static_cast<uint32_t>(indices.size()), 0});
        const auto base = static_cast<uint32_t>(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
        commands.back().indexCount += 6;
    }

    // Adds another list's quads after these, joining its first batch to the last one here when
    // they share a texture.
    void Append(const ScreenQuads& other) {
        if (other.commands.empty()) return;
        const auto base = static_cast<uint32_t>(vertices.size());
        const auto indexBase = static_cast<uint32_t>(indices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        const std::size_t firstIndex = indices.size();
        indices.insert(indices.end(), other.indices.begin(), other.indices.end());
        for (std::size_t i = firstIndex; i < indices.size(); ++i) indices[i] += base;
        std::size_t c = 0;
        const ScreenDrawCommand& head = other.commands.front();
        if (!commands.empty() && commands.back().texture == head.texture &&
            commands.back().alphaTexture == head.alphaTexture) {
            commands.back().indexCount += head.indexCount;
            c = 1;
        }
        for (; c < other.commands.size(); ++c) {
            ScreenDrawCommand command = other.commands[c];
            command.firstIndex += indexBase;
            commands.push_back(command);
        }
    }

    std::vector<ScreenVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<ScreenDrawCommand> commands;
};

// How a texture is read between its texels: smoothly blended (glyphs, icons) or each texel as one
// flat tone (palette images on 3D surfaces).
enum class TextureFilter : uint8_t { Smooth, Nearest };

// A part of a texture, in texels from its top left corner.
struct TextureRegion {
    int x = 0, y = 0, width = 0, height = 0;
};

// Textures the interface and materials need (glyph atlas, icons, palettes): made by the renderer when
// a window exists; without one (headless) ids are still handed out so layout and tests run the same.
class TextureStore {
public:
    virtual ~TextureStore() = default;
    // Pixels row by row from the top; channels 1 (coverage) or 4 (RGBA8). The filter stays with the
    // texture through updates.
    virtual TextureId Create(int width, int height, int channels, const uint8_t* pixels,
                             TextureFilter filter = TextureFilter::Smooth) = 0;
    virtual void Update(TextureId id, int width, int height, int channels, const uint8_t* pixels) = 0;
    // Takes only `region` of the texture from `pixels`, which hold the whole image at the texture's
    // size and channels (so a large texture with a small change sends only the change). A store
    // that cannot take part of a texture takes all of it.
    virtual void UpdateRegion(TextureId id, int width, int height, int channels, const uint8_t* pixels,
                              const TextureRegion& /*region*/) {
        Update(id, width, height, channels, pixels);
    }
};

}  // namespace engine
