#include "engine/render/Quality.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {
ShadowQuality shadows = ShadowQuality::HardOnly;
int shadowMapSize = 2048;
}  // namespace

ShadowQuality Quality::Shadows() { return shadows; }
void Quality::SetShadows(ShadowQuality value) { shadows = value; }
int Quality::ShadowMapSize() { return shadowMapSize; }

void Quality::SetShadowMapSize(int texels) {
    shadowMapSize = static_cast<int>(std::bit_floor(static_cast<unsigned>(std::clamp(texels, 256, 4096))));
}

}  // namespace engine
