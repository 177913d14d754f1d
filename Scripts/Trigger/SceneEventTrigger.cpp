/*
 * Forwards the code event OnTriggered to the scene event.
 */
#include "Scripts/Trigger/SceneEventTrigger.h"

void SceneEventTrigger::OnCreated() {
    Trigger::OnCreated();
    // Subscribing at creation puts this ahead of later listeners.
    OnTriggered.Subscribe([this] { onTriggered.Invoke(); }, this);
}
