/*
 * Keeps one process-wide table of files by path, filled by worker threads and emptied by whoever
 * takes the results. Starting adds entries and queues their paths; a worker moves each entry from
 * Queued through Running to Done, and a take removes it. A single mutex guards the table, the
 * queue and the thread list, while reading, decoding and parsing run outside it. A condition
 * variable, notified after each finished file, wakes takers that wait on a running one.
 */
#include "engine/assets/AssetPrefetch.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/io/Folders.h"
#include "engine/io/JsonFile.h"
#include "engine/textures/Bitmap.h"

namespace engine {

namespace {

enum class PrefetchKind { Picture, Json };
enum class PrefetchStage { Queued, Running, Done };

// One file's place in the table. A worker fills only the field that matches the kind; at Done, a
// null json means the document could not be read or parsed.
struct PrefetchEntry {
    PrefetchKind kind = PrefetchKind::Picture;
    PrefetchStage stage = PrefetchStage::Queued;
    Bitmap picture;
    std::shared_ptr<nlohmann::json> json;
};

// The extension decides the kind, whatever its case: "a/Map.PNG" gives "png", a picture. A path
// without a dot has no kind.
std::optional<PrefetchKind> prefetchKindOf(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return std::nullopt;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "png" || ext == "jpg" || ext == "jpeg") return PrefetchKind::Picture;
    if (ext == "json") return PrefetchKind::Json;
    return std::nullopt;
}

struct PrefetchState {
    std::mutex lock;
    std::condition_variable done;
    std::map<std::string, PrefetchEntry> entries;
    std::deque<std::string> order;  // paths still to begin
    std::vector<std::thread> workers;

    // A std::thread destroyed while still joinable ends the program, so the workers are joined
    // first.
    ~PrefetchState() { joinAll(); }

    void joinAll() {
        // The threads are moved out and joined without the lock, because a worker needs it to
        // store its result; joining under it would deadlock. With the queue emptied, each worker
        // ends after the file it is on.
        std::vector<std::thread> running;
        {
            std::lock_guard<std::mutex> g(lock);
            order.clear();
            running.swap(workers);
        }
        for (std::thread& t : running)
            if (t.joinable()) t.join();
    }

    void work() {
        for (;;) {
            std::string path;
            PrefetchKind kind;
            {
                std::lock_guard<std::mutex> g(lock);
                auto it = entries.end();
                // Skips paths whose entry was taken before a worker began it, and repeats. A path
                // queued, taken and queued again stands here twice; the second finds its entry
                // begun or gone.
                while (!order.empty() && it == entries.end()) {
                    path = std::move(order.front());
                    order.pop_front();
                    it = entries.find(path);
                    if (it != entries.end() && it->second.stage != PrefetchStage::Queued) it = entries.end();
                }
                if (it == entries.end()) return;
                it->second.stage = PrefetchStage::Running;
                kind = it->second.kind;
            }
            Bitmap picture;
            std::shared_ptr<nlohmann::json> json;
            if (kind == PrefetchKind::Picture) {
                picture = Bitmap::loadPng(path);
            } else if (auto text = Folders::readText(path, Folders::kMaxDocumentBytes)) {
                json = std::make_shared<nlohmann::json>();
                if (!JsonFile::parse(*text, *json)) json.reset();
            }
            {
                std::lock_guard<std::mutex> g(lock);
                // The entry is still there: take() waits for a Running one and clear() joins the
                // workers before erasing.
                PrefetchEntry& e = entries[path];
                e.picture = std::move(picture);
                e.json = std::move(json);
                e.stage = PrefetchStage::Done;
            }
            // Wakes all waiters, since they may wait for different paths and a single wake-up
            // could reach the wrong one.
            done.notify_all();
        }
    }

    // Takes the entry of the path once it is done; false when the caller reads it itself.
    bool take(const std::string& path, PrefetchKind kind, PrefetchEntry& out) {
        std::unique_lock<std::mutex> g(lock);
        auto it = entries.find(path);
        if (it == entries.end() || it->second.kind != kind) return false;
        // Not begun yet: the entry goes, so that no worker repeats what the caller now reads
        // itself. Its path stays in the queue and is skipped there.
        if (it->second.stage == PrefetchStage::Queued) {
            entries.erase(it);
            return false;
        }
        done.wait(g, [&] {
            auto e = entries.find(path);
            return e == entries.end() || e->second.stage == PrefetchStage::Done;
        });
        // The wait gave up the lock, so another taker may have removed the entry; the earlier
        // iterator cannot be relied on.
        it = entries.find(path);
        if (it == entries.end()) return false;
        out = std::move(it->second);
        entries.erase(it);
        return true;
    }
};

PrefetchState& prefetchState() {
    static PrefetchState s;
    return s;
}

} // namespace

void AssetPrefetch::start(const std::vector<std::string>& paths) {
    PrefetchState& s = prefetchState();
    size_t added = 0;
    {
        std::lock_guard<std::mutex> g(s.lock);
        for (const std::string& p : paths) {
            const std::optional<PrefetchKind> kind = prefetchKindOf(p);
            // A path already in the table, even from earlier in the same list, is not queued
            // twice.
            if (!kind || s.entries.count(p)) continue;
            s.entries[p].kind = *kind;
            s.order.push_back(p);
            ++added;
        }
    }
    if (added == 0) return;
    // The game thread keeps a core of its own.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // One to three workers, but no more than new files: 8 cores and 2 files give 2, a single core
    // still gives 1.
    const size_t count = std::min<size_t>(added, std::clamp<unsigned>(cores - 1, 1, 3));
    std::lock_guard<std::mutex> g(s.lock);
    for (size_t i = 0; i < count; ++i) s.workers.emplace_back([&s] { s.work(); });
}

std::optional<Bitmap> AssetPrefetch::takePicture(const std::string& path) {
    PrefetchEntry e;
    if (!prefetchState().take(path, PrefetchKind::Picture, e)) return std::nullopt;
    return std::move(e.picture);
}

std::shared_ptr<nlohmann::json> AssetPrefetch::takeJson(const std::string& path) {
    PrefetchEntry e;
    if (!prefetchState().take(path, PrefetchKind::Json, e)) return nullptr;
    return e.json;
}

bool AssetPrefetch::ready(const std::string& path) {
    PrefetchState& s = prefetchState();
    std::lock_guard<std::mutex> g(s.lock);
    auto it = s.entries.find(path);
    return it == s.entries.end() || it->second.stage == PrefetchStage::Done;
}

void AssetPrefetch::waitUntilPrepared() {
    PrefetchState& s = prefetchState();
    std::unique_lock<std::mutex> g(s.lock);
    s.done.wait(g, [&s] {
        return std::all_of(s.entries.begin(), s.entries.end(),
                           [](const auto& e) { return e.second.stage == PrefetchStage::Done; });
    });
}

void AssetPrefetch::clear() {
    PrefetchState& s = prefetchState();
    // Before the lock is taken: joinAll() locks the same mutex, which is not recursive, and
    // running workers still write to the table.
    s.joinAll();
    std::lock_guard<std::mutex> g(s.lock);
    s.entries.clear();
}

size_t AssetPrefetch::waiting() {
    PrefetchState& s = prefetchState();
    std::lock_guard<std::mutex> g(s.lock);
    return s.entries.size();
}

} // namespace engine
