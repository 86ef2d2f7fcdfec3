/*
 * Passes when the result is ready or another thread takes it; otherwise logs an error and, without
 * NDEBUG, aborts.
 */
#include "engine/NeverWaits.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace engine {

void NeverWaits::check(bool ready, std::thread::id asker, const char* what) {
    if (ready || std::this_thread::get_id() != asker) return;
    Log::error(std::string(what) + " is taken before its worker answered: the thread that asked for it would wait");
#ifndef NDEBUG
    std::abort();
#endif
}

} // namespace engine
