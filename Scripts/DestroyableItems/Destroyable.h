#pragma once
// A breakable item: every firing of its trigger shows the break effect and hides the intact item.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class Trigger;

namespace DestroyableItems {

class Destroyable : public engine::Component {
public:
    engine::Handle<engine::SceneObject> destroyFx;  // inactive in the scene
    engine::Handle<engine::SceneObject> geometry;
    engine::Handle<Trigger> trigger;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Break();

    engine::SubscriptionId subscription = 0;
};

}  // namespace DestroyableItems
