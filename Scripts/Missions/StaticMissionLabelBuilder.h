#pragma once
// A label that never changes with the count ("PUSH THE BUTTON").
#include <string>

#include "Scripts/Missions/CollectMissionLabelBuilderOverride.h"

namespace Missions {

class StaticMissionLabelBuilder : public CollectMissionLabelBuilderOverride {
public:
    std::string label = "<color=white>PUSH \nTHE</color>\nBUTTON";

    std::string BuildLabel(int) const override { return label; }
};

}  // namespace Missions
