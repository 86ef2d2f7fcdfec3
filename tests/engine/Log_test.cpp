#include "engine/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The copy in a file keeps the run before's as ".1", holds every line logged
// while it runs (whatever the sink), and stops at its bound with a last line
// that says so; a file that cannot be made is an answer, not a fault.
TEST(Log, TheCopyInAFileIsKeptBoundedAndTheRunBeforeKept) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orvandel_log_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "orvandel.log";
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::ofstream(file) << "[info] the run before\n";
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    ASSERT_EQ(engine::Log::copyToFile(file.string(), 200), "");
    engine::Log::warning("first line");
    for (int i = 0; i < 20; ++i) engine::Log::error("a line that repeats");
    engine::Log::stopCopy();
    engine::Log::error("after the copy stopped");
    engine::Log::reset();
    EXPECT_EQ(read(dir / "orvandel.log.1"), "[info] the run before\n");
    const std::string text = read(file);
    EXPECT_EQ(text.rfind("[warning] first line\n[error] a line that repeats\n", 0), 0u) << text;
    EXPECT_LE(text.size(), 200u + 80u);
    EXPECT_NE(text.find("the log is full"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the copy stopped"), std::string::npos);
    EXPECT_NE(engine::Log::copyToFile((dir / "missing" / "orvandel.log").string(), 200), "");
    fs::remove_all(dir);
}
