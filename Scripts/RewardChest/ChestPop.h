#pragma once
// What a player sees when a chest is taken: its model leaves the chest object (which is removed at
// once, as before), kicks its scale like a spring, shrinks away and is removed; a burst of coins
// flies out where it stood.
#include <glm/glm.hpp>

#include "engine/content/Asset.h"
#include "engine/content/Template.h"

namespace engine {
class Transform;
}

namespace RewardChest {

struct ChestPop {
    static constexpr float KickTime = 0.3f;  // scaled seconds
    static constexpr float Kick = 0.45f;     // how far the first swing goes past the rest scale
    static constexpr float ShrinkTime = 0.15f;

    // `model` may be none (nothing pops) and so may `coins` (no burst); the model must not be the
    // chest's own object, which goes at the end of this frame.
    static void Play(engine::Transform* model, const engine::AssetRef<engine::Template>& coins,
                     const glm::vec3& position);
};

}  // namespace RewardChest
