/*
 * Hands queued contact events to the components on both sides of a pair. DeliverAll swaps the
 * queue into a second list and walks that, so events raised by callbacks gather in the emptied
 * queue for the next call. An event not withdrawn is told to side a, then to side b with the
 * normal turned round, and on either side to the collider's object before its rigid body's.
 * Callbacks may destroy what is being walked, so handles are resolved again between steps.
 */
#include "engine/physics/ContactDelivery.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

const char* CallbackName(ContactEventKind kind) {
    switch (kind) {
        case ContactEventKind::TriggerEntered:
            return "OnTriggerEntered";
        case ContactEventKind::TriggerLeft:
            return "OnTriggerLeft";
        case ContactEventKind::Collided:
            return "OnCollided";
        case ContactEventKind::Withdrawn:
            break;
    }
    return "?";
}

// A failing callback is logged and delivery goes on, like every other engine callback.
void Call(Component& component, Collider& other, ContactEventKind kind, const Contact& contact) {
    Guarded(CallbackName(kind), component, [&] {
        switch (kind) {
            case ContactEventKind::TriggerEntered:
                component.OnTriggerEntered(other);
                break;
            case ContactEventKind::TriggerLeft:
                component.OnTriggerLeft(other);
                break;
            case ContactEventKind::Collided:
                component.OnCollided(contact);
                break;
            case ContactEventKind::Withdrawn:
                break;
        }
    });
}

// A leave is no entry, so Withdraw passes it by and it is still delivered.
bool IsEntry(ContactEventKind kind) {
    return kind == ContactEventKind::TriggerEntered || kind == ContactEventKind::Collided;
}

}  // namespace

void ContactDelivery::Reserve(std::size_t events) {
    // The two lists trade places at every delivery, so both need the room.
    queued.reserve(events);
    delivering.reserve(events);
}

bool ContactDelivery::Withdraw(Collider& a, Collider& b) {
    const Handle<Collider> ha(&a), hb(&b);
    // Starting at `next` leaves out the event being delivered, which DeliverAll has already
    // stepped past; outside a delivery the list is empty and the answer is false.
    for (std::size_t i = next; i < delivering.size(); ++i) {
        ContactEvent& e = delivering[i];
        if (IsEntry(e.kind) && ((e.a == ha && e.b == hb) || (e.a == hb && e.b == ha))) {
            // Marked rather than erased, which would shift the events DeliverAll is indexing.
            e.kind = ContactEventKind::Withdrawn;
            return true;
        }
    }
    return false;
}

void ContactDelivery::DeliverAll() {
    std::swap(queued, delivering);
    for (next = 0; next < delivering.size();) {
        const ContactEvent event = delivering[next++];
        Deliver(event);
    }
    delivering.clear();
    next = 0;
}

void ContactDelivery::Deliver(const ContactEvent& event) {
    if (event.kind == ContactEventKind::Withdrawn) return;
    Collider* a = event.a.Get();
    Collider* b = event.b.Get();
    if (!a || !b) return;
    Tell(*a, *b, event, Contact{a, b, event.normal, event.point, event.depth});
    // Looked up again: the first side's callbacks ran in between.
    a = event.a.Get();
    b = event.b.Get();
    if (!a || !b) return;
    // If a rests on b and the event's normal is (0, 1, 0), b is told (0, -1, 0), pointing from a
    // towards b.
    Tell(*b, *a, event, Contact{b, a, -event.normal, event.point, event.depth});
}

void ContactDelivery::Tell(Collider& self, Collider& other, const ContactEvent& event,
                           const Contact& contact) {
    const Handle<Collider> selfHandle(&self);
    SceneObject* bodyObject = nullptr;
    if (RigidBody* body = self.AttachedRigidBody()) bodyObject = &body->Object();
    const Handle<SceneObject> bodyHandle(bodyObject);
    TellObject(self.Object(), other, event.kind, contact);
    // A body on the collider's own object was already told above; one higher up is told only if
    // both it and the collider outlived those callbacks.
    if (bodyObject && selfHandle && bodyHandle && bodyObject != &selfHandle->Object())
        TellObject(*bodyObject, other, event.kind, contact);
}

void ContactDelivery::TellObject(SceneObject& object, Collider& other, ContactEventKind kind,
                                 const Contact& contact) {
    // Callbacks may add components (the list may move) or free things: walk by index and handles.
    const Handle<SceneObject> objectHandle(&object);
    const Handle<Collider> otherHandle(&other);
    // Fixed before the first callback: with three components, a fourth added meanwhile at index 3
    // is not reached by this event.
    const std::size_t count = object.Components().size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject* o = objectHandle.Get();
        if (!o || !otherHandle || i >= o->Components().size()) return;
        Component& component = *o->Components()[i];
        if (component.IsLive()) Call(component, other, kind, contact);
    }
}

}  // namespace engine
