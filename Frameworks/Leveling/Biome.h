#pragma once
// A group of level templates, in play order.
#include <string>
#include <vector>

#include "Frameworks/Leveling/ALevel.h"

namespace Quarnel::Leveling {

class Biome {
public:
    // The biome's interface image, as its path under content/ (no game feature reads it).
    std::string icon;
    // The ALevel at the root of each level template; the templates belong to whoever loaded them.
    std::vector<const ALevel*> levels;

    int Count() const { return static_cast<int>(levels.size()); }
};

}  // namespace Quarnel::Leveling
