// The background thread: jobs run one at a time in the order given, a job's
// fault stays in its future, and closing lets the given jobs finish.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/app/WorkerThread.h"

namespace {

TEST(WorkerThread, RunsJobsInOrderAndKeepsTheirFaults) {
    std::vector<int> order; // touched by the worker only, read after every job ran
    std::shared_future<void> last, faulty;
    {
        engine::WorkerThread worker;
        for (int i = 0; i < 20; ++i) worker.post([&order, i] { order.push_back(i); });
        faulty = worker.post([] { throw std::runtime_error("broken picture"); });
        last = worker.post([&order] { order.push_back(99); });
        last.wait();
        EXPECT_EQ(worker.waiting(), 0u);
    }
    ASSERT_EQ(order.size(), 21u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    EXPECT_EQ(order.back(), 99) << "a fault does not stop the jobs after it";
    EXPECT_THROW(faulty.get(), std::runtime_error);
}

TEST(WorkerThread, ClosingLetsTheGivenJobsRun) {
    std::atomic<int> ran{0};
    {
        engine::WorkerThread worker;
        for (int i = 0; i < 50; ++i) worker.post([&ran] { ran.fetch_add(1); });
    }
    EXPECT_EQ(ran.load(), 50);
}

} // namespace
