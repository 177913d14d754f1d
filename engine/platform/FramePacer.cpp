/*
 * Turns a target rate into successive frame deadlines by advancing one stored time point.
 */
#include "engine/platform/FramePacer.h"

namespace engine {

FramePacer::Clock::time_point FramePacer::FrameDone(Clock::time_point now, int targetFrameRate) {
    if (targetFrameRate <= 0) {
        next = now;
        return now;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    next += period;
    // At 50 frames a second, a deadline missed by 5 ms becomes now.
    if (next < now) next = now;
    return next;
}

}  // namespace engine
