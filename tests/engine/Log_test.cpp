#include "engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// Workers log while the game thread does: a sink must get the messages one at a
// time, or a sink that keeps them (as the tests' sinks do) is written by two
// threads at once.
TEST(Log, ASinkGetsMessagesFromSeveralThreadsOneAtATime) {
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::vector<std::string> kept;
    engine::Log::setSink([&](engine::LogLevel, std::string_view m) {
        if (m == "inner") {
            kept.emplace_back(m);
            return;
        }
        if (inside.fetch_add(1) != 0) overlapped = true;
        kept.emplace_back(m);
        // A sink that logs again from inside gets its own message through.
        if (m == "again") engine::Log::error("inner");
        inside.fetch_sub(1);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 2000; ++i) engine::Log::error("message");
        });
    for (auto& t : threads) t.join();
    engine::Log::error("again");
    engine::Log::reset();
    EXPECT_FALSE(overlapped);
    ASSERT_EQ(kept.size(), 4u * 2000u + 2u);
    EXPECT_EQ(kept.back(), "inner");
}
