#pragma once
// The root of an environment template (walls, floor, lighting), shared by consecutive rooms that
// name the same environment.
#include <string>

#include "engine/core/Component.h"

class RoomEnvironmentAsset : public engine::Component {
public:
    // Two environments with the same id (compared exactly) count as the same one.
    std::string id;

    const std::string& Id() const { return id; }
};
