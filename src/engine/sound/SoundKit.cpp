/*
 * Keeps the named groups in one static map and drives them together with the mixer. Groups are
 * created on first request and live until reset(), after which references to them are no longer
 * valid. Each pump() hands out ended playbacks first, then advances the fades of all groups with a
 * single time reading.
 */
#include "engine/sound/SoundKit.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/Clock.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundGroup.h"
#include "engine/sound/SoundMixer.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<SoundGroup>>& groups() {
    // The mixer first, so that it outlives the groups at exit.
    static SoundMixer& mixer = SoundMixer::get();
    (void)mixer;
    // Function statics are destroyed in reverse order of construction, and instances detach from
    // the mixer when destroyed.
    static std::map<std::string, std::unique_ptr<SoundGroup>> g;
    return g;
}
} // namespace

SoundGroup& SoundKit::group(const std::string& name) {
    auto& g = groups()[name];
    if (!g) g = std::make_unique<SoundGroup>(name);
    return *g;
}

bool SoundKit::hasGroup(const std::string& name) { return groups().count(name) != 0; }

std::shared_ptr<SoundData> SoundKit::load(const std::string& path) { return SoundData::fromFile(path); }

void SoundKit::pump() {
    SoundMixer::get().pump();
    int32_t now = Clock::getTimer();
    for (auto& [name, g] : groups()) g->update(now);
}

std::vector<std::pair<std::string, std::string>> SoundKit::musicFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    // An error while walking ends the loop; the files found so far are still returned.
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::string file = p.filename().string();
        if (!file.empty() && file[0] == '.') {
            // A hidden folder is not entered, so its contents are skipped too.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        std::string ext = p.extension().string();
        // Lower case makes "Song.MP3" match; the unsigned char keeps tolower defined for bytes
        // above 127.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext != ".mp3" && ext != ".mpeg" && ext != ".ogg" && ext != ".wav") continue;
        out.emplace_back(p.stem().string(), p.string());
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return out;
}

void SoundKit::reset() {
    for (auto& [name, g] : groups()) g->stopAll();
    // Stopped channels stay busy until pumped; this frees them and their hold on the recordings.
    SoundMixer::get().pump();
    groups().clear();
}

void SoundKit::shutdown() {
    // Runs before the close, because detaching and pumping do nothing once the mixer is closed.
    reset();
    SoundMixer::get().close();
}

} // namespace engine
