#pragma once
// A trigger for level design: every firing raises the scene-editor event `onTriggered`, before any
// listener that code adds later.
#include "Scripts/Trigger/Trigger.h"
#include "engine/core/SceneEvent.h"

class SceneEventTrigger : public Trigger {
public:
    engine::SceneEvent onTriggered;

    void OnCreated() override;
};
