#pragma once
// The check that what a worker makes is taken only once it is there: a take
// that would wait, on the thread that asked for the work (the game thread,
// whose frames never wait for a worker), is logged as a fault, and a debug
// build (the test build) stops at it. A caller that means to wait (the
// start-up before the title, a run on the frames that must repeat) says so
// first, with the wait of what it takes.
#include <thread>

namespace engine {

class NeverWaits {
public:
    // Before `what` is taken: `ready`, the worker has answered; `asker`, the
    // thread that gave it the work.
    static void check(bool ready, std::thread::id asker, const char* what);
};

} // namespace engine
