#pragma once
// The lit picture: solid batches first, then see-through ones back to front.
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/Gles.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlObjects.h"
#include "engine/render/GlProgram.h"
#include "engine/render/ShadowReach.h"
#include "engine/render/TriangleReach.h"

namespace engine {

class GlMeshCache;
class GlTextureStore;
struct RenderStats;

struct SceneLighting {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 toLight{0.0f, 1.0f, 0.0f};
    glm::vec3 lightColor{0.0f};
    glm::vec3 ambient{1.0f};
    bool shadows = false;
    glm::mat4 shadowViewProjection{1.0f};
    float shadowNormalOffset = 0.0f;
    GLuint shadowMap = 0;
    ShadowReach* reach = nullptr;  // where a shadow can fall; none: anywhere
    // Drawing for the darkening pass: solid things leave their emission's share in alpha.
    bool emissionInAlpha = false;
};

class ScenePass {
public:
    ScenePass();
    bool Valid() const;
    void Render(const DrawList& list, const SceneLighting& lighting, GlMeshCache& meshes,
                const GlTextureStore& textures, GLuint instanceBuffer, uint64_t frame, RenderStats& stats);

private:
    // One program per need: with or without a palette texture, with or without shadows, and solid
    // things drawn for the darkening pass (the software renderer pays for code it does not need).
    struct Variant {
        GlProgram program;
        GLint viewProjection = -1, shadowViewProjection = -1, shadowNormalOffset = -1, toLight = -1,
              lightColor = -1, ambient = -1, shadowMap = -1, texture = -1;
    };
    static constexpr int TexturedVariant = 1, ShadowedVariant = 2, EmissionVariant = 4, VariantCount = 8;

    // A receiver split by triangle, with its index list on the GPU (rewritten when it changes).
    struct SplitReceiver {
        TriangleReach triangles;
        GlBuffer indices;
        uint64_t lastUsedFrame = 0;
    };
    static constexpr uint64_t UnusedFramesBeforeFree = 120;

    void Use(int variant, const SceneLighting& lighting);
    // `fresh`: its list is new (or made again) and not yet on the GPU.
    SplitReceiver& SplitFor(const DrawBatch& batch, uint64_t frame, bool& fresh);
    void DrawSplit(const DrawBatch& batch, int base, const SceneLighting& lighting, GlMeshCache& meshes,
                   GLuint instanceBuffer, uint64_t frame, RenderStats& stats);
    // `base`: the variant's bits other than shadows.
    void Draw(const DrawBatch& batch, bool transparent, int base, const SceneLighting& lighting,
              GlMeshCache& meshes, GLuint instanceBuffer, uint64_t frame, RenderStats& stats);
    void DrawBatches(const DrawList& list, bool transparent, const SceneLighting& lighting, GlMeshCache& meshes,
                     const GlTextureStore& textures, GLuint instanceBuffer, uint64_t frame, RenderStats& stats);
    Variant variants[VariantCount];
    int current = -1;  // the variant in use while drawing
    unsigned primed = 0;  // bit per variant: given this frame's uniforms
    std::vector<ShadowReach::Piece> pieces;  // of a receiver drawn piece by piece
    std::vector<SplitReceiver> splits;
    std::span<const InstanceData> lastInstances;  // this frame's, while it draws
};

}  // namespace engine
