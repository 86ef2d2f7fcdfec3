/*
 * Turns transparent huge pages off for the process and back on while one object lives.
 */
#include "engine/LargePages.h"

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace engine {

namespace {
bool gSmallPagesRule = false;
bool gLifted = false;
} // namespace

LargePages::LargePages(size_t bytes) {
#if defined(__linux__)
    // A nested object returns here with lifted_ still false, so its destructor leaves the setting
    // to the object that lifted it.
    if (bytes < kWorthIt || !gSmallPagesRule || gLifted) return;
    if (prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0) != 0) return;
    lifted_ = gLifted = true;
#else
    (void)bytes;
#endif
}

LargePages::~LargePages() {
#if defined(__linux__)
    if (!lifted_) return;
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    gLifted = false;
#endif
}

void LargePages::smallFromNowOn() {
#if defined(__linux__)
    if (prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) == 0) gSmallPagesRule = true;
#endif
}

bool LargePages::lifted() { return gLifted; }

} // namespace engine
