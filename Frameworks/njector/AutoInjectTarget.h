#pragma once
// Injects the components of its own object when the object is created (objects made from templates).
#include "engine/core/Component.h"

namespace njector {

class AutoInjectTarget : public engine::Component {
public:
    static constexpr int ExecutionOrder = -1000;
    bool async = false;  // inject on a worker thread (only for operations that touch no engine object)
    void OnCreated() override;
};

}  // namespace njector
