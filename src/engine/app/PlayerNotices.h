#pragma once
// Faults the player should hear about, not only the log: damaged settings that
// were reset, a mod that failed, a missing picture atlas or database. Each is
// noted where it is found and shown once, plainly, by the next screen that asks.
#include <string>
#include <vector>

namespace engine {

class PlayerNotices {
public:
    struct Notice {
        std::string key;     // text key of the sentence the player reads
        std::string detail;  // the file or item concerned; may be empty
    };

    // Notes a fault; the same key and detail are noted once a run.
    static void add(const std::string& key, const std::string& detail = {});
    // True while notices wait to be shown.
    static bool pending();
    // The waiting notices, in the order they were noted; they are not shown again.
    static std::vector<Notice> take();
    static void reset();
};

} // namespace engine
