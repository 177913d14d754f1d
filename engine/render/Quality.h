#pragma once
// Process-wide drawing quality. The game's presets switch shadows on a slow device; until they do,
// shadows stay as the settings here were left.
namespace engine {

enum class ShadowQuality {
    Disable,   // no shadows
    HardOnly,  // hard shadows from the light's shadow map
};

class Quality {
public:
    // The sizes the shadow map follows the drawable with: the map spans about the room, which
    // spans about the screen's width, so a drawable narrower than the small map still gets a
    // texel or more per pixel from it, at a quarter of the fill.
    static constexpr int LargeShadowMap = 1024;
    static constexpr int SmallShadowMap = 512;

    static ShadowQuality Shadows();
    static void SetShadows(ShadowQuality value);
    // Texels along each side of the shadow map for a drawable of this many pixels: the large map,
    // or the small one when the drawable's shorter side is no wider than it; a fixed size set
    // below holds instead.
    static int ShadowMapSize(int drawableWidth, int drawableHeight);
    // A fixed size (a power of two, 256 to 4096) whatever the drawable; 0 follows the drawable again.
    static void SetShadowMapSize(int texels);
};

}  // namespace engine
