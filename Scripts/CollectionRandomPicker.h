#pragma once
// Draws the elements of a reference list in random order without repeats: every element once,
// then the pool refills from the reference list. The reference list is the caller's own (not
// copied); the pool is a private copy.
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

template <class T>
class CollectionRandomPicker {
public:
    using Predicate = std::function<bool(const T&)>;

    // `list` must outlive the picker.
    explicit CollectionRandomPicker(std::vector<T>& list) : staticList(list) { RenewList(); }

    // The pool becomes a fresh copy of the reference list; an empty reference list leaves it as it was.
    void RenewList() {
        if (staticList.empty()) {
            engine::Log::Error("Reference list is empty!");
            return;
        }
        list = staticList;
    }

    // A random element of the pool, taken out of it; none when there is nothing to draw from.
    std::optional<T> GetNext() {
        if (!list || list->empty()) RenewList();
        if (!list || list->empty()) return std::nullopt;
        const int index = engine::Random::Range(0, static_cast<int>(list->size()));
        T picked = (*list)[static_cast<std::size_t>(index)];
        RemoveFirst(picked);
        return picked;
    }

    // The first element of the pool, in pool order, for which `p` holds, taken out of it. With
    // `shuffle` a pool without a match is refilled and searched again.
    std::optional<T> GetNextWhere(const Predicate& p, bool shuffle) {
        if (list && !list->empty()) {
            std::optional<T> found = FirstWhere(p);
            if (!found && shuffle) {
                RenewList();
                found = FirstWhere(p);
            }
            if (found) RemoveFirst(*found);
            return found;
        }
        RenewList();
        std::optional<T> found = FirstWhere(p);
        if (found) {
            RemoveFirst(*found);
            return found;
        }
        engine::Log::Error("No object matching such predicate!");
        return std::nullopt;
    }

    // Takes every element matching `p` out of the pool and out of the reference list (the caller's
    // list changes too), logging which ones went.
    void RemoveWhere(const Predicate& p) {
        std::string removed;
        for (const T& element : staticList)
            if (p(element)) removed += (removed.empty() ? "" : ", ") + Describe(element);
        engine::Log::Error(removed);
        if (list) std::erase_if(*list, p);
        std::erase_if(staticList, p);
    }

    // The elements still to draw before the next refill (none before the first fill).
    const std::optional<std::vector<T>>& Pool() const { return list; }

private:
    std::optional<T> FirstWhere(const Predicate& p) const {
        if (!list) return std::nullopt;
        const auto it = std::find_if(list->begin(), list->end(), p);
        return it != list->end() ? std::optional<T>(*it) : std::nullopt;
    }
    void RemoveFirst(const T& element) {
        const auto it = std::find(list->begin(), list->end(), element);
        if (it != list->end()) list->erase(it);
    }
    static std::string Describe(const T& element) {
        if constexpr (requires(std::ostream& out) { out << element; }) {
            std::ostringstream text;
            text << element;
            return text.str();
        } else {
            return "element";
        }
    }

    std::vector<T>& staticList;
    std::optional<std::vector<T>> list;
};
