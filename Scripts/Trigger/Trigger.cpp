/*
 * Filters entering colliders by tag and raises OnTriggered.
 */
#include "Scripts/Trigger/Trigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

void Trigger::OnTriggerEntered(engine::Collider& other) {
    // The empty check comes first, so an untagged trigger accepts everything.
    if (tag.empty() || other.Object().HasTag(tag)) OnTriggered.Invoke();
}

void Trigger::OnDestroyed() {
    OnTriggered.Clear();
}
