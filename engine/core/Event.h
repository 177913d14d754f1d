#pragma once
// Multicast events: subscribers are called in subscription order.
//
// Safe against changes during a call: a subscriber removed during the call (itself or another)
// is not called any more; one added during the call is first called at the next Invoke.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;  // subscribers belong to one owner
    Event& operator=(const Event&) = delete;

    // `owner` lets a subscriber drop all its subscriptions at once (UnsubscribeAll).
    SubscriptionId Subscribe(Callback callback, const void* owner = nullptr) {
        const SubscriptionId id = ++lastId;
        // While a call runs, the list being walked must not move: new entries wait beside it.
        (depth > 0 ? added : entries).push_back({id, owner, std::move(callback), true});
        ++liveCount;
        return id;
    }
    void Unsubscribe(SubscriptionId id) {
        RemoveIf([id](const Entry& e) { return e.id == id; });
    }
    void UnsubscribeAll(const void* owner) {
        if (owner) RemoveIf([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }
    bool HasSubscribers() const { return liveCount > 0; }
    std::size_t SubscriberCount() const { return liveCount; }

    void Invoke(Args... args) {
        if (liveCount == 0) return;
        // A throwing subscriber ends the call but must not leave the event stuck "in a call".
        struct CallScope {
            Event& event;
            explicit CallScope(Event& e) : event(e) { ++event.depth; }
            ~CallScope() {
                if (--event.depth == 0) event.Tidy();
            }
        } scope(*this);
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i)
            if (entries[i].active) entries[i].callback(args...);
    }

private:
    struct Entry {
        SubscriptionId id;
        const void* owner;
        Callback callback;
        bool active;
    };

    template <class Pred>
    void RemoveIf(Pred pred) {
        for (auto* list : {&entries, &added})
            for (auto& e : *list)
                if (e.active && pred(e)) {
                    e.active = false;  // the callback itself stays alive until no call runs
                    --liveCount;
                    ++removed;
                }
        if (depth == 0) Tidy();
    }
    void Tidy() {
        if (removed > 0) {
            std::erase_if(entries, [](const Entry& e) { return !e.active; });
            std::erase_if(added, [](const Entry& e) { return !e.active; });
            removed = 0;
        }
        if (!added.empty()) {
            for (auto& e : added) entries.push_back(std::move(e));
            added.clear();
        }
    }

    std::vector<Entry> entries, added;
    std::size_t liveCount = 0;
    std::size_t removed = 0;
    int depth = 0;
    SubscriptionId lastId = 0;
};

}  // namespace engine
