#pragma once
// Gathers everything an engine's live renderers, particle effects and lines would draw into a
// draw list, as seen from a camera. Needs no GL, so batching is tested headless.
namespace engine {

class Camera;
class DrawList;
class Engine;
class TextureStore;

// Material textures are made in `textures` (the drawing renderer's store) as they are first met.
void CollectScene(const Engine& engine, const Camera& camera, DrawList& list, TextureStore& textures);

}  // namespace engine
