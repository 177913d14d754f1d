/*
 * Checks that the thread pool runs queued items on its workers, survives items that throw and
 * finishes its queue on shutdown. Most tests put the pool in an inner block: its destructor waits
 * for the items, so the results read after the block are final. The counters and locks that items
 * capture are declared outside that block and therefore outlive the workers.
 */
#include "engine/core/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(ThreadPool, RunsEveryQueuedItemOffTheCallingThread) {
    std::atomic<int> ran{0};
    std::atomic<int> onCaller{0};
    const auto caller = std::this_thread::get_id();
    {
        ThreadPool pool(3);
        for (int i = 0; i < 200; ++i)
            pool.Queue([&] {
                // The comparison adds 1 only when an item runs on the thread that queued it.
                onCaller += std::this_thread::get_id() == caller;
                ++ran;
            });
    }
    EXPECT_EQ(ran, 200);
    EXPECT_EQ(onCaller, 0);
}

TEST(ThreadPool, DefaultSizeLeavesACoreForTheMainThread) {
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown, and max then gives 1; with 8
    // cores the result is 7.
    EXPECT_EQ(ThreadPool().ThreadCount(), std::max(1, hardware - 1));
    EXPECT_EQ(ThreadPool(2).ThreadCount(), 2);
}

TEST(ThreadPool, WorkersRunItemsAtTheSameTime) {
    // Each item waits for all three to have started; that only happens with three workers.
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    std::atomic<int> metAll{0};
    {
        ThreadPool pool(3);
        for (int i = 0; i < 3; ++i)
            pool.Queue([&] {
                std::unique_lock lock(mutex);
                ++started;
                changed.notify_all();
                // Waiting releases the mutex, which lets the other items in to raise the count.
                // The time limit turns too few workers into a failed check instead of a hang.
                if (changed.wait_for(lock, 10s, [&] { return started == 3; })) ++metAll;
            });
    }
    EXPECT_EQ(metAll, 3);
}

TEST(ThreadPool, DestructorFinishesItemsStillQueued) {
    std::atomic<int> ran{0};
    {
        // With a single worker, the sleeping item holds up the 50 behind it.
        ThreadPool pool(1);
        pool.Queue([&] {
            std::this_thread::sleep_for(20ms);  // keeps the rest waiting in the queue
            ++ran;
        });
        for (int i = 0; i < 50; ++i) pool.Queue([&] { ++ran; });
    }
    EXPECT_EQ(ran, 51);
}

TEST(ThreadPool, AThrowingItemIsLoggedAndTheWorkerGoesOn) {
    LogCapture log;
    std::atomic<int> ran{0};
    {
        ThreadPool pool(1);
        pool.Queue([] { throw std::runtime_error("disk on fire"); });
        // An int is not a std::exception and carries no message, so it needs a catch of its own
        // and is logged as unknown.
        pool.Queue([] { throw 17; });
        pool.Queue([&] { ++ran; });
    }
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "disk on fire"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown exception"));
}

TEST(ThreadPool, QueueingWhileShuttingDownThrows) {
    auto pool = std::make_unique<ThreadPool>(1);
    std::promise<void> running;
    std::atomic<bool> threw{false};
    // The item keeps queueing until the destructor, running on this thread, starts shutting down.
    pool->Queue([&, raw = pool.get()] {
        running.set_value();
        for (;;) {
            try {
                // Uses the raw pointer because reset changes the unique_ptr on the other thread.
                // The pool itself stays alive meanwhile, as its destructor waits for this item.
                raw->Queue([] {});
            } catch (const std::runtime_error&) {
                threw = true;
                return;
            }
            std::this_thread::yield();
        }
    });
    // Makes sure the item is already running when the shutdown begins.
    running.get_future().wait();
    pool.reset();
    EXPECT_TRUE(threw);
}

}  // namespace
}  // namespace engine
