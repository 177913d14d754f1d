/*
 * Checks the queue that lets any thread post work for one thread to run. Post only stores an item;
 * Drain runs what was waiting on the calling thread and returns how many items it took. Order,
 * nested posting and exceptions are each tested on a queue of their own.
 */
#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(MainThreadQueue, DrainRunsItemsInPostingOrderOnTheCallingThread) {
    MainThreadQueue queue;
    std::vector<int> order;
    const auto caller = std::this_thread::get_id();
    bool allOnCaller = true;
    for (int i = 0; i < 5; ++i)
        queue.Post([&, i] {
            order.push_back(i);
            allOnCaller &= std::this_thread::get_id() == caller;
        });
    EXPECT_TRUE(order.empty());  // nothing runs before the drain
    EXPECT_EQ(queue.Drain(), 5);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(allOnCaller);
    EXPECT_EQ(queue.Drain(), 0);
}

TEST(MainThreadQueue, KeepsEachPostingThreadsOrder) {
    constexpr int kThreads = 4, kPerThread = 250;
    MainThreadQueue queue;
    std::vector<std::vector<int>> received(kThreads);
    {
        // The threads join at the end of this scope, so all 1000 items are posted before Drain
        // starts.
        std::vector<std::jthread> posters;
        for (int t = 0; t < kThreads; ++t)
            posters.emplace_back([&, t] {
                // The items run inside Drain on one thread, so the vectors need no lock. Order is
                // promised per posting thread, not between threads.
                for (int i = 0; i < kPerThread; ++i) queue.Post([&, t, i] { received[t].push_back(i); });
            });
    }
    EXPECT_EQ(queue.Drain(), kThreads * kPerThread);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(static_cast<int>(received[t].size()), kPerThread);
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(received[t][i], i) << "thread " << t;
    }
}

TEST(MainThreadQueue, ItemsPostedWhileDrainingWaitForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        // Posted during the first drain, so it runs in the second; otherwise an item that reposts
        // itself could keep Drain from ending.
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    EXPECT_EQ(queue.Drain(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, AThrowingItemIsLoggedAndTheRestStillRun) {
    LogCapture log;
    MainThreadQueue queue;
    int ran = 0;
    queue.Post([&] { ++ran; });
    queue.Post([] { throw std::runtime_error("bad continuation"); });
    queue.Post([&] { ++ran; });
    // The throwing item counts as drained too: three taken, two of them completed.
    EXPECT_EQ(queue.Drain(), 3);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad continuation"));
}

}  // namespace
}  // namespace engine
