#pragma once
// Runs the scene pass (every setup, then every injection) when its scene object is created.
#include "engine/core/Component.h"

namespace njector {

class InjectionRunner : public engine::Component {
public:
    // Before every other creation callback: components use their injected objects in theirs.
    static constexpr int ExecutionOrder = -1000;
    void OnCreated() override;
};

}  // namespace njector
