/*
 * Threads draw indices from one shared atomic counter, so a slow index holds up only its own
 * thread.
 */
#include "engine/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor::run(size_t count, size_t threads, const std::function<void(size_t)>& each) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) each(i);
    };
    // With 3 indices and 8 threads allowed, two are started and the caller is the third.
    threads = std::min(threads, count);
    if (threads <= 1) {
        work();
        return;
    }
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

} // namespace engine
