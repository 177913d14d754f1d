/*
 * Keeps the shadow settings shared by the whole process and picks a shadow map size.
 */
#include "engine/render/Quality.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {
ShadowQuality shadows = ShadowQuality::HardOnly;
int fixedShadowMapSize = 0;  // 0: follows the drawable
}  // namespace

ShadowQuality Quality::Shadows() { return shadows; }
void Quality::SetShadows(ShadowQuality value) { shadows = value; }

int Quality::ShadowMapSize(int drawableWidth, int drawableHeight) {
    if (fixedShadowMapSize > 0) return fixedShadowMapSize;
    // The shorter side decides, so turning the screen does not change the size.
    return std::min(drawableWidth, drawableHeight) > SmallShadowMap ? LargeShadowMap : SmallShadowMap;
}

void Quality::SetShadowMapSize(int texels) {
    // Rounds down to a power of two: 3000 gives 2048, 100 gives 256.
    fixedShadowMapSize =
        texels <= 0 ? 0 : static_cast<int>(std::bit_floor(static_cast<unsigned>(std::clamp(texels, 256, 4096))));
}

}  // namespace engine
