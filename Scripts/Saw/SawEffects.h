#pragma once
// Spawning the shared one-shot effects of the resource locator (saw death, boss death, heart
// collect) where a hazard or pickup needs one. A missing locator or effect is logged, never fatal.
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/Audio/GameSound.h"
#include "Scripts/ResourcesHelpers/VfxAssets.h"

namespace engine {
class Component;
}

namespace Saw {

using VfxSlot = engine::AssetRef<engine::Template> VfxAssets::*;

// Which effect, how the log names it ("saw-death", VfxAssets.sawDeath), and the sound heard with
// it (none when empty).
struct VfxChoice {
    VfxSlot slot;
    std::string_view what;
    std::string_view field;
    std::string_view sound;
};
inline constexpr VfxChoice SawDeathVfx{&VfxAssets::sawDeath, "saw-death", "sawDeath", ""};
inline constexpr VfxChoice BossDeathVfx{&VfxAssets::bossDeath, "boss-death", "bossDeath", GameSound::BossDeath};
inline constexpr VfxChoice HeartCollectVfx{&VfxAssets::bossHeartCollect, "heart-collect", "bossHeartCollect",
                                           GameSound::BossHeart};

// A copy of the chosen effect at a world pose, for `owner`, with its sound.
void SpawnVfx(const engine::Component& owner, const VfxChoice& choice, const glm::vec3& position,
              const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

}  // namespace Saw
