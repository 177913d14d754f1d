/*
 * Walks the live mesh renderers, particle effects and lines of one engine and turns them into draw
 * list entries, each a batching key plus the data of one instance. The key holds mesh, submesh,
 * texture and flags, which later decide the pass, culling and shadow handling. Mesh renderers also
 * widen the scene and caster bounds that the shadow map is fitted to. The list is begun with the
 * camera's position and direction before anything is added.
 */
#include "engine/render/SceneCollector.h"

#include "engine/core/SceneObject.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"

namespace engine {

namespace {

// A see-through material never casts: with castShadows set it still gets DrawTransparent without
// DrawCastsShadow. Receiving does not depend on transparency.
uint8_t FlagsOf(const Material& m, bool castShadows, bool receiveShadows) {
    uint8_t flags = 0;
    if (m.transparent) flags |= DrawTransparent;
    if (m.doubleSided) flags |= DrawDoubleSided;
    if (castShadows && !m.transparent) flags |= DrawCastsShadow;
    if (receiveShadows) flags |= DrawReceivesShadow;
    return flags;
}

// Palette images are read texel by texel, so each cell of a checker is one flat tone.
TextureId TextureOf(const Material& m, TextureStore& textures) {
    // 0 stands for no texture, and the scene pass then picks its untextured program.
    return m.texture ? m.texture->TextureIn(textures, TextureFilter::Nearest) : 0;
}

// Adds one entry per submesh that has indices. They share the whole mesh's world box and centre,
// so submeshes are not placed separately by depth.
void AddRenderer(const MeshRenderer& r, DrawList& list, TextureStore& textures) {
    const Mesh* mesh = r.mesh.get();
    if (!mesh || mesh->VertexCount() == 0) return;
    const glm::mat4& model = r.Object().GetTransform().LocalToWorld();
    const Bounds box = mesh->GetBounds().Transformed(model);
    const glm::vec3 center = box.Center();
    list.sceneBounds.Add(box);
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        if (mesh->GetSubMesh(s).indexCount == 0) continue;
        const Material& m = r.MaterialFor(s);
        const DrawKey key{mesh->Id(), mesh, static_cast<uint32_t>(s), TextureOf(m, textures),
                          FlagsOf(m, r.castShadows, r.receiveShadows)};
        if (key.flags & DrawCastsShadow) list.casterBounds.Add(box);
        // The fourth component beside the emission carries the receive-shadows choice per
        // instance, as 1 or 0.
        list.Add(key, {model, m.color, glm::vec4(m.emission, r.receiveShadows ? 1.0f : 0.0f)}, center, box);
    }
}

// One key serves the whole effect, so its particles can share a batch. Transparency wins over
// castShadows, as for materials, and an effect without a mesh uses the fallback.
void AddParticles(const ParticleEffect& e, const Mesh& fallback, DrawList& list) {
    if (e.Particles().empty()) return;
    const Mesh* mesh = e.mesh ? e.mesh.get() : &fallback;
    uint8_t flags = DrawReceivesShadow;
    if (e.transparent) flags |= DrawTransparent;
    else if (e.castShadows) flags |= DrawCastsShadow;
    const DrawKey key{mesh->Id(), mesh, 0, 0, flags};
    for (const Particle& p : e.Particles()) {
        const glm::mat4 model = e.DrawMatrix(p);
        const glm::vec4 color = e.ColorOf(p);
        // The glow is the particle's own colour scaled: 0.5 with an emission of 2 gives 1. Column
        // 3 of the matrix is its translation, used as the centre.
        list.Add(key, {model, color, glm::vec4(glm::vec3(color) * e.emission, 1.0f)}, glm::vec3(model[3]));
    }
}

void AddLine(LineRenderer& line, const glm::vec3& viewPoint, DrawList& list) {
    if (line.PositionCount() < 2 || line.color.a <= 0.0f) return;
    const Mesh& ribbon = *line.Ribbon(viewPoint);
    uint8_t flags = DrawDoubleSided;
    if (line.color.a < 1.0f) flags |= DrawTransparent;
    // Unlit: no colour for the light to act on, all of it as glow.
    const InstanceData instance{glm::mat4(1.0f), glm::vec4(0.0f, 0.0f, 0.0f, line.color.a),
                                glm::vec4(glm::vec3(line.color), 0.0f)};
    list.Add({ribbon.Id(), &ribbon, 0, 0, flags}, instance, ribbon.GetBounds().Center(), ribbon.GetBounds());
}

}  // namespace

// The component registries span engines, hence the engine test in each loop; without it another
// engine's objects would appear in this picture.
void CollectScene(const Engine& engine, const Camera& camera, DrawList& list, TextureStore& textures) {
    const Transform& view = camera.Object().GetTransform();
    const glm::vec3 viewPoint = view.Position();
    list.Begin(viewPoint, view.Forward());
    for (const auto& entry : MeshRenderer::All())
        if (entry.engine == &engine) AddRenderer(*entry.component, list, textures);
    // Made on the first call and kept for the life of the process, so the mesh pointer placed in
    // particle keys stays valid after this function returns.
    static const std::shared_ptr<Mesh> cube = BuiltInMesh("cube");
    for (const auto& entry : ParticleEffect::All())
        if (entry.engine == &engine) AddParticles(*entry.component, *cube, list);
    for (const auto& entry : LineRenderer::All())
        if (entry.engine == &engine) AddLine(*entry.component, viewPoint, list);
}

}  // namespace engine
