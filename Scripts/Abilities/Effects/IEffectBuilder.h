#pragma once
// Makes new, not yet applied effects of one effect id.
#include <functional>
#include <memory>
#include <string>

#include "Scripts/Abilities/Effects/Effect.h"
#include "engine/ui/Sprite.h"

namespace Abilities::Effects {

// Where a builder reads its effect's icon at each build (the resource locator's effect sprites);
// an empty source gives no icon.
using SpriteSource = std::function<engine::Sprite()>;

class IEffectBuilder {
public:
    virtual ~IEffectBuilder() = default;

    virtual const std::string& Id() const = 0;
    virtual std::unique_ptr<Effect> Build() = 0;
};

}  // namespace Abilities::Effects
