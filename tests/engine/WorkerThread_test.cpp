// The background thread: jobs run one at a time in the order given, a job's
// fault stays in its future, closing lets the given jobs finish, and its
// first and last steps run on it around every job.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/WorkerThread.h"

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

TEST(WorkerThread, ItsFirstAndLastStepsRunOnItAroundEveryJob) {
    std::vector<std::string> steps;   // touched by the worker only, read after it ended
    std::thread::id firstOn, lastOn, jobOn;
    {
        engine::WorkerThread worker(
            [&] {
                firstOn = std::this_thread::get_id();
                steps.push_back("first");
            },
            [&] {
                lastOn = std::this_thread::get_id();
                steps.push_back("last");
            });
        for (int i = 0; i < 3; ++i)
            worker.post([&, i] {
                jobOn = std::this_thread::get_id();
                steps.push_back("job " + std::to_string(i));
            });
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "job 0", "job 1", "job 2", "last"}));
    EXPECT_EQ(firstOn, jobOn);
    EXPECT_EQ(lastOn, jobOn);
    EXPECT_NE(jobOn, std::this_thread::get_id());
}

} // namespace
