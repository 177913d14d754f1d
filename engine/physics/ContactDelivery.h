#pragma once
// Contact events, collected during a step and delivered after it.
//
// Events hold handles, so a collider freed before its turn is skipped. Callbacks may activate,
// deactivate or destroy anything: events raised meanwhile wait for the next delivery, and a
// collider that leaves the world during a delivery withdraws its entries still waiting in it
// (its other side never hears of a contact that is already over).
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Collider;
class Component;
class SceneObject;
struct Contact;

enum class ContactEventKind : uint8_t { TriggerEntered, TriggerLeft, Collided, Withdrawn };

struct ContactEvent {
    ContactEventKind kind;
    Handle<Collider> a, b;
    glm::vec3 normal{0.0f};  // collisions: from b towards a
    glm::vec3 point{0.0f};
    float depth = 0.0f;
};

class ContactDelivery {
public:
    void Queue(const ContactEvent& event) { queued.push_back(event); }
    // Withdraws an entry (trigger entry or collision) of the pair still waiting in the running
    // delivery; true if there was one.
    bool Withdraw(Collider& a, Collider& b);

    // Delivers everything queued so far, in order: each event to every live component of both
    // sides' objects (and of their rigid bodies' objects, when those sit higher up).
    void DeliverAll();

    std::size_t QueuedCount() const { return queued.size(); }
    void Reserve(std::size_t events);

private:
    void Deliver(const ContactEvent& event);
    void Tell(Collider& self, Collider& other, const ContactEvent& event, const Contact& contact);
    void TellObject(SceneObject& object, Collider& other, ContactEventKind kind, const Contact& contact);

    std::vector<ContactEvent> queued, delivering;
    std::size_t next = 0;  // the first event of `delivering` not yet delivered
};

}  // namespace engine
