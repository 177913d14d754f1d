#pragma once
// When the next frame may start, for a target frame rate. A frame that ends late starts the next
// one at once and forgives the debt (no burst of quick frames to catch up); one that ends early
// waits out the rest of its period, measured from the previous deadline so the average rate holds.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Starts counting periods from `now` (at start and after a pause).
    void Reset(Clock::time_point now) { next = now; }
    // A frame finished at `now`: the moment the next one should start (`now` when the rate is 0 or less,
    // meaning as fast as possible).
    Clock::time_point FrameDone(Clock::time_point now, int targetFrameRate);

private:
    Clock::time_point next{};
};

}  // namespace engine
