#pragma once
// A saw travelling straight across the floor that turns back at walls: by 180° plus a random
// angle from [bounceAngleMin, bounceAngleMax] (always to the same side), or exactly 180° with
// justFlipDir180. Its motion follows the world time factor, so it freezes while the avatar is dead.
#include <glm/glm.hpp>

#include "Scripts/Saw/BaseSaw.h"
#include "Scripts/Trigger/Trigger.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/RigidBody.h"

namespace Saw {

class PingPongSaw : public BaseSaw {
public:
    bool justFlipDir180 = false;
    glm::vec3 initialDirection{1.0f, 0.0f, 0.0f};  // zero: the body's forward direction
    float speed = 8.0f;                             // units per second while playing
    float bounceAngleMax = 22.0f;                   // degrees
    float bounceAngleMin = 8.0f;                    // degrees
    engine::Handle<engine::RigidBody> tr;
    glm::vec3 currentDirection{0.0f};  // unit length or zero
    float currSpeedInternal = 0.0f;
    // The Trigger on the saw's own object; its tag filter decides what is a wall.
    engine::Handle<Trigger> wallHitTrigger;

    void Play() override;
    void Pause() override;

    // Moves in the physics steps, so a long frame cannot carry it through a wall or the avatar unseen.
    void OnPhysicsStep() override;
    void OnDestroyed() final;

protected:
    void OnSawCreated() override;
    // Runs when the object is destroyed: lets go of the wall trigger.
    virtual void OnSawDestroyed();
    void OnWallHit();

private:
    engine::SubscriptionId wallHitSubscription = 0;
};

}  // namespace Saw
