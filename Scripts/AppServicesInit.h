#pragma once
// Starts the app services once: their dependency check runs off the main thread, and only when it
// reports everything in place is the services' application made.
#include "engine/core/Component.h"

namespace engine {
enum class DependencyStatus;
}

class AppServicesInit : public engine::Component {
public:
    void OnFirstFrame() override;

private:
    // On the main thread, once the check has completed.
    static void CheckCompleted(engine::DependencyStatus status);
};
