#pragma once
// An item that names the effect owning it applies ("speedUp10P", "reincarnation").
#include <string>

#include "Scripts/Items/BaseItem.h"

namespace Abilities::Items {

struct Ability : ::Items::BaseItem {
    std::string effectId;

    const std::string& EffectId() const { return effectId; }
};

}  // namespace Abilities::Items
