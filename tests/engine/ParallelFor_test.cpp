// Work split over threads for one call: every index runs once, on no more
// threads than asked (the caller's among them), and all is done on return.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/ParallelFor.h"

namespace {

TEST(ParallelFor, EveryIndexRunsOnceOnTheThreadsAsked) {
    struct Case {
        size_t count, threads;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 4}, Case{5, 1}, Case{200, 3}, Case{3, 8}}) {
        SCOPED_TRACE(std::to_string(c.count) + " on " + std::to_string(c.threads));
        std::vector<std::atomic<int>> runs(c.count);
        std::mutex mutex;
        std::set<std::thread::id> on;
        engine::ParallelFor::run(c.count, c.threads, [&](size_t i) {
            runs[i].fetch_add(1);
            std::lock_guard<std::mutex> lock(mutex);
            on.insert(std::this_thread::get_id());
        });
        for (size_t i = 0; i < c.count; ++i) EXPECT_EQ(runs[i].load(), 1) << i;
        EXPECT_LE(on.size(), std::max<size_t>(1, std::min(c.count, c.threads)));
        if (c.threads <= 1 && c.count > 0) EXPECT_EQ(on, std::set<std::thread::id>{std::this_thread::get_id()});
    }
}

} // namespace
