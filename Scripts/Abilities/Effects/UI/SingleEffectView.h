#pragma once
// One effect icon in the HUD: the effect's sprite and a cooldown fill.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

namespace Abilities::Effects::UI {

class SingleEffectView : public engine::Component {
public:
    engine::Handle<engine::Image> effectIcon;
    engine::Handle<engine::Image> cooldownFiller;

    // Shows the sprite with an empty cooldown fill.
    void Init(const engine::Sprite& sprite);
    // 0 empty, 1 full.
    void SetCooldown01(float cd01);
};

}  // namespace Abilities::Effects::UI
