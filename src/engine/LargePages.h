#pragma once
// Huge pages for the large blocks that are filled as soon as they are made.
//
// After start-up the game asks the system for small pages only (a block only
// partly used then holds no more memory than it uses). A texture, a filter's
// pass or the screen's frame is different: the driver fills all of it the
// moment it is made, one fault for every 4 KiB page, thousands in one frame.
// While a LargePages lives, fresh pages of such blocks come 2 MiB at a time
// (where the C library marked them for it, see main), so the same memory
// costs a few hundred times fewer faults. Small blocks change nothing.
#include <cstddef>

namespace engine {

class LargePages {
public:
    // Blocks of at least this many bytes are worth a huge page.
    static constexpr size_t kWorthIt = size_t{2} << 20;

    // Lifts the small-pages rule while it lives when `bytes` is worth it and the
    // rule is on; otherwise does nothing. Game thread only.
    explicit LargePages(size_t bytes);
    ~LargePages();
    LargePages(const LargePages&) = delete;
    LargePages& operator=(const LargePages&) = delete;

    // From now on fresh pages are small ones, except while a LargePages lives.
    static void smallFromNowOn();
    // Whether a LargePages lifts the small-pages rule now.
    static bool lifted();

private:
    bool lifted_ = false;
};

} // namespace engine
