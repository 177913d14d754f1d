#pragma once
// A rectangle of whole pixels (or shadow-map texels): [x0, x1) x [y0, y1), y up as GL counts it.
#include <algorithm>
#include <cstdint>

namespace engine {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    int64_t Area() const { return Empty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
    bool Overlaps(const PixelRect& r) const { return x0 < r.x1 && r.x0 < x1 && y0 < r.y1 && r.y0 < y1; }
    bool Holds(const PixelRect& r) const {
        return r.Empty() || (x0 <= r.x0 && y0 <= r.y0 && x1 >= r.x1 && y1 >= r.y1);
    }
    // The smallest rectangle around both (an empty one adds nothing).
    void Add(const PixelRect& r) {
        if (r.Empty()) return;
        if (Empty()) {
            *this = r;
            return;
        }
        x0 = std::min(x0, r.x0);
        y0 = std::min(y0, r.y0);
        x1 = std::max(x1, r.x1);
        y1 = std::max(y1, r.y1);
    }
    // What both cover (empty when they do not meet).
    PixelRect Intersection(const PixelRect& r) const {
        return {std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
    }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
