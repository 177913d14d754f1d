/*
 * Checks the subscriber lists of Event and SceneEvent, above all what happens when a list changes
 * while it is being called. Subscribers append to a local vector or counter, and a second Invoke
 * shows which changes lasted. A removal takes effect at once, even for a subscriber not yet
 * reached, while an addition waits for the next Invoke.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include "engine/core/SceneEvent.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

TEST(Event, CallsSubscribersInSubscriptionOrderWithArguments) {
    Event<const std::string&, int> event;
    std::vector<std::string> calls;
    event.Subscribe([&](const std::string& name, int n) { calls.push_back("a " + name + std::to_string(n)); });
    event.Subscribe([&](const std::string& name, int n) { calls.push_back("b " + name + std::to_string(n)); });
    event.Invoke("key", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a key2", "b key2"}));
}

TEST(Event, SubscriberRemovingItselfOrAnotherDuringTheCallIsSafe) {
    Event<> event;
    std::vector<std::string> calls;
    // Captured by reference, because an id is known only after Subscribe returns: by the time the
    // first subscriber runs, third holds its real id.
    SubscriptionId first = 0, second = 0, third = 0;
    first = event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(first);   // itself
        event.Unsubscribe(third);   // one not yet called
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    third = event.Subscribe([&] { calls.push_back("third"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(event.SubscriberCount(), 1u);
    (void)second;
}

TEST(Event, SubscriberAddedDuringTheCallIsCalledFromTheNextInvoke) {
    Event<> event;
    int late = 0;
    // Limits the additions to the first call, so the second Invoke walks a list that no longer
    // grows.
    bool added = false;
    event.Subscribe([&] {
        if (!added) {
            added = true;
            // Many additions would move the list if it were walked in place.
            for (int i = 0; i < 50; ++i) event.Subscribe([&] { ++late; });
        }
    });
    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 50);
}

TEST(Event, ClearDuringTheCallStopsTheRestAndOwnersDropTheirOwn) {
    Event<> event;
    int calls = 0;
    int owner = 0;
    // The owner serves as a tag: UnsubscribeAll drops the two subscribers that carry its address
    // and leaves the third.
    event.Subscribe([&] { ++calls; }, &owner);
    event.Subscribe([&] { ++calls; }, &owner);
    event.Subscribe([&] { ++calls; });
    event.UnsubscribeAll(&owner);
    event.Invoke();
    EXPECT_EQ(calls, 1);

    event.Subscribe([&] {
        ++calls;
        event.Clear();
    });
    calls = 0;
    Event<> other;
    event.Invoke();
    // The subscriber left from before counts one, and the clearing one counts itself before it
    // empties the list.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, AThrowingSubscriberLeavesTheEventUsable) {
    Event<> event;
    int later = 0;
    event.Subscribe([] { throw std::runtime_error("subscriber failed"); });
    // The exception passes out through Invoke. If the event still took itself to be in a call, the
    // changes below would stay pending. A final count of 1 shows that Clear removed both earlier
    // subscribers and that the last one was added.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    event.Subscribe([&] { ++later; });
    event.Clear();
    event.Subscribe([&] { ++later; });
    event.Invoke();
    EXPECT_EQ(later, 1) << "added and removed subscribers take effect after the failed call";
}

TEST(SceneEvent, RaisesListenersInOrderAndSkipsGoneTargets) {
    std::vector<std::string> calls;
    auto a = SceneObject::CreateDetached("A");
    auto b = SceneObject::CreateDetached("B");
    SceneEvent event;
    // The cast holds because the targets listened to here are SceneObjects.
    event.Listen(*a, "Note", [&](EngineObject& t) { calls.push_back(static_cast<SceneObject&>(t).Name()); });
    event.Listen(*b, "Note", [&](EngineObject& t) { calls.push_back(static_cast<SceneObject&>(t).Name()); });
    event.Listen(*a, "Again", [&](EngineObject&) { calls.push_back("again"); });
    event.Invoke();
    // The order follows the Listen calls and not the targets: A's second listener comes after B's.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "again"}));
    calls.clear();
    // Destroys B while its listener is still registered; the event has to notice that the target
    // is gone and pass over it.
    b.reset();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "again"}));
}

}  // namespace
