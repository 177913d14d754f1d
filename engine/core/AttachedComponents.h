#pragma once
// An object's components, in the order they were added. The first two sit inside the object, so
// reading the list (every teardown does, for every object) costs no trip to memory of its own and
// making an object allocates nothing for it; a longer list moves to the heap as a whole and keeps
// its order there. It behaves as the vector it replaces: entries are owning pointers, removing one
// closes the gap, clearing destroys them first to last.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AttachedComponents {
public:
    using Entry = std::unique_ptr<Component>;
    static constexpr std::size_t InlineCount = 2;

    AttachedComponents() : inlineItems{} {}
    ~AttachedComponents() {
        clear();
        if (OnHeap())
            delete[] heap;
        else
            for (Entry& e : inlineItems) e.~Entry();
    }
    AttachedComponents(const AttachedComponents&) = delete;
    AttachedComponents& operator=(const AttachedComponents&) = delete;

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    std::size_t capacity() const { return room; }
    const Entry* data() const { return OnHeap() ? heap : inlineItems; }
    const Entry* begin() const { return data(); }
    const Entry* end() const { return data() + count; }
    Entry* begin() { return OnHeap() ? heap : inlineItems; }
    Entry* end() { return begin() + count; }
    const Entry& operator[](std::size_t index) const { return data()[index]; }

    void push_back(Entry&& entry) {
        // The larger array is made before anything moves, so a failure leaves the list as it was
        // and the entry with its caller.
        if (count == room) Grow();
        begin()[count++] = std::move(entry);
    }

    // Removes the entry at `at` (the later ones move up, as in a vector); returns the position
    // that now holds the next one.
    Entry* erase(const Entry* at) {
        Entry* position = begin() + (at - data());
        std::move(position + 1, end(), position);
        begin()[--count].reset();
        return position;
    }

    void clear() {
        // As a vector's clear: each entry still points at its component while that is deleted,
        // and the count drops only once all are gone.
        for (Entry& e : *this) {
            if (Component* c = e.get()) {
                delete c;
                (void)e.release();
            }
        }
        count = 0;
    }

private:
    // Once on the heap a list stays there.
    bool OnHeap() const { return room > InlineCount; }

    void Grow() {
        const std::size_t larger = room * 2;
        Entry* grown = new Entry[larger];
        std::move(begin(), end(), grown);
        if (OnHeap()) {
            delete[] heap;
        } else {
            for (Entry& e : inlineItems) e.~Entry();  // all empty, moved
        }
        heap = grown;
        room = static_cast<uint32_t>(larger);
    }

    uint32_t count = 0;
    uint32_t room = InlineCount;
    // The entries inside the object, or (past InlineCount) where they went.
    union {
        Entry inlineItems[InlineCount];
        Entry* heap;
    };
};

}  // namespace engine
