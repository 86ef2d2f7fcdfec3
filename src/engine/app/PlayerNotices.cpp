/*
 * Keeps reported notices in two lists of one process-wide store: one is emptied when it is taken,
 * the other remembers what was already reported so that a repeat is dropped.
 */
#include "engine/app/PlayerNotices.h"

#include <algorithm>

namespace engine {

namespace {
struct NoticeStore {
    std::vector<PlayerNotices::Notice> waiting;
    std::vector<PlayerNotices::Notice> seen;
};

NoticeStore& noticeStore() {
    static NoticeStore store;
    return store;
}

bool sameNotice(const PlayerNotices::Notice& a, const PlayerNotices::Notice& b) {
    return a.key == b.key && a.detail == b.detail;
}
} // namespace

void PlayerNotices::add(const std::string& key, const std::string& detail) {
    NoticeStore& s = noticeStore();
    const Notice n{key, detail};
    auto same = [&](const Notice& o) { return sameNotice(o, n); };
    if (std::any_of(s.seen.begin(), s.seen.end(), same)) return;
    s.seen.push_back(n);
    s.waiting.push_back(n);
}

bool PlayerNotices::pending() { return !noticeStore().waiting.empty(); }

std::vector<PlayerNotices::Notice> PlayerNotices::take() {
    std::vector<Notice> out;
    // Swapping with an empty vector hands the notices over and empties the queue in one step. The
    // seen list stays, so a taken notice is not queued again until reset.
    out.swap(noticeStore().waiting);
    return out;
}

void PlayerNotices::reset() {
    noticeStore().waiting.clear();
    noticeStore().seen.clear();
}

} // namespace engine
