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
    static ShadowQuality Shadows();
    static void SetShadows(ShadowQuality value);
    // Texels along each side of the shadow map (a power of two, 256 to 4096).
    static int ShadowMapSize();
    static void SetShadowMapSize(int texels);
};

}  // namespace engine
