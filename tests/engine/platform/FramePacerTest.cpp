#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, EarlyFramesWaitOutTheirPeriodWithoutDrift) {
    FramePacer pacer;
    const Clock::time_point start{};
    pacer.Reset(start);
    // Frames that take 5 ms at 50 frames per second start every 20 ms, measured from the deadlines.
    Clock::time_point next = pacer.FrameDone(start + 5ms, 50);
    EXPECT_EQ(next, start + 20ms);
    next = pacer.FrameDone(next + 5ms, 50);
    EXPECT_EQ(next, start + 40ms);
}

TEST(FramePacer, ALateFrameStartsTheNextAtOnceAndForgivesTheDebt) {
    FramePacer pacer;
    const Clock::time_point start{};
    pacer.Reset(start);
    Clock::time_point next = pacer.FrameDone(start + 70ms, 50);  // 50 ms late
    EXPECT_EQ(next, start + 70ms);
    // The next frame gets a whole period again rather than a burst of catch-up frames.
    next = pacer.FrameDone(start + 75ms, 50);
    EXPECT_EQ(next, start + 90ms);
}

TEST(FramePacer, NoTargetRateMeansNoWait) {
    FramePacer pacer;
    const Clock::time_point start{};
    pacer.Reset(start);
    EXPECT_EQ(pacer.FrameDone(start + 1ms, 0), start + 1ms);
    EXPECT_EQ(pacer.FrameDone(start + 2ms, -1), start + 2ms);
}

}  // namespace
}  // namespace engine
