#pragma once
// The live components of one type, so the renderer walks a flat list each frame instead of the
// scene tree. A component joins when it goes live (OnEnabled) and leaves when it stops
// (OnDisabled, or its destruction); each entry remembers its engine, since tests may hold two.
#include <cassert>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
struct ListedComponent {
    T* component;
    Engine* engine;
};

template <class T>
class ComponentList {
public:
    static ComponentList& Global() {
        static ComponentList list;
        return list;
    }

    std::span<const ListedComponent<T>> Items() const { return items; }

    void Add(T& component, Engine* engine, int& slot) {
        assert(slot < 0);
        slot = static_cast<int>(items.size());
        items.push_back({&component, engine});
        slots.push_back(&slot);
    }
    void Remove(int& slot) {
        assert(slot >= 0 && slot < static_cast<int>(items.size()));
        const std::size_t last = items.size() - 1;
        items[static_cast<std::size_t>(slot)] = items[last];
        slots[static_cast<std::size_t>(slot)] = slots[last];
        *slots[static_cast<std::size_t>(slot)] = slot;
        items.pop_back();
        slots.pop_back();
        slot = -1;
    }

private:
    std::vector<ListedComponent<T>> items;
    std::vector<int*> slots;
};

// A component's place in its type's list; leaves the list when the component is freed.
template <class T>
class ListMembership {
public:
    ListMembership() = default;
    ListMembership(const ListMembership&) = delete;
    ListMembership& operator=(const ListMembership&) = delete;
    ~ListMembership() { Leave(); }

    void Join(T& component) {
        if (slot >= 0) return;
        Scene* scene = component.Object().GetScene();
        ComponentList<T>::Global().Add(component, scene ? &scene->GetEngine() : nullptr, slot);
    }
    void Leave() {
        if (slot >= 0) ComponentList<T>::Global().Remove(slot);
    }
    bool Joined() const { return slot >= 0; }

private:
    int slot = -1;
};

}  // namespace engine
