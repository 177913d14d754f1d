#pragma once
// Builds a collect mission's whole label instead of its default three lines.
#include <string>

#include "engine/core/Component.h"

namespace Missions {

class CollectMissionLabelBuilderOverride : public engine::Component {
public:
    // The label for `count` items left.
    virtual std::string BuildLabel(int count) const = 0;
};

}  // namespace Missions
