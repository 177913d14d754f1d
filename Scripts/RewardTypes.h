#pragma once
namespace engine {
class TypeRegistry;
}

// Keys, chests, the reward overlay, the coin display, the tutorial hint and the safe-area panel.
// Registers KeyReceiver before RewardUiAnimator, which refers to it.
void RegisterRewardTypes(engine::TypeRegistry& types);
