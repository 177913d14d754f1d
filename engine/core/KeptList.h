#pragma once
// A list that a function needs for the length of one call, kept between calls so that calls
// stop allocating once it has reached its size. The call borrows it for its length; a nested
// call of the same function (from a callback) finds it lent out and starts a list of its own.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class KeptList {
public:
    class Loan {
    public:
        explicit Loan(KeptList& owner) : owner(owner) { items.swap(owner.spare); }
        ~Loan() {
            items.clear();
            if (items.capacity() > owner.spare.capacity()) items.swap(owner.spare);
        }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        std::vector<T>& operator*() { return items; }
        std::vector<T>* operator->() { return &items; }

    private:
        KeptList& owner;
        std::vector<T> items;
    };

    Loan Lend() { return Loan(*this); }
    void Reserve(std::size_t count) { spare.reserve(count); }

private:
    std::vector<T> spare;
};

}  // namespace engine
