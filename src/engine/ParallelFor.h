#pragma once
// Work split over threads for the length of one call: every index of a count
// handed out one at a time to up to `threads` threads, the calling one among
// them, all ended before the call returns. For work whose parts depend on
// nothing but their index (rows of a picture, drawings of a sheet); a job
// that outlives its call goes to a WorkerThread instead.
#include <cstddef>
#include <functional>

namespace engine {

class ParallelFor {
public:
    // Calls `each(i)` once for every i in [0, count), on the calling thread
    // and up to `threads` - 1 more.
    static void run(size_t count, size_t threads, const std::function<void(size_t)>& each);
};

} // namespace engine
