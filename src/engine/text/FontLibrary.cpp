/*
 * Maps family names to font files through one registry, filled on first use from built-in paths
 * and then from the fonts.txt list. A request goes through a cache of earlier answers before the
 * families are searched and the disk is checked. One mutex guards the registry, while the
 * generation counter is atomic and can be read without it. Changing the families drops the cached
 * answers and advances that counter.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/Log.h"
#include "engine/io/Folders.h"

namespace engine {

namespace {
struct Entry { std::string regular, bold; };

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string assetsDir() { return Folders::applicationFolder(); }

// The error_code form makes a path that cannot be examined count as absent instead of throwing.
bool exists(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

struct Registry {
    std::map<std::string, Entry> families;
    // What resolve found for a family as asked for (bold after a tab): every
    // text laid out asks, and the answer stays until the families change.
    std::map<std::string, std::string> resolved;
    bool loaded = false;

    void load() {
        if (loaded) return;
        // Set before the list is read, so a missing fonts.txt is not tried again at each request;
        // only reset makes it load anew.
        loaded = true;
        const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
        families["dejavu sans"] = {dejavu + "DejaVuSans.ttf", dejavu + "DejaVuSans-Bold.ttf"};
        families["dejavu sans mono"] = {dejavu + "DejaVuSansMono.ttf", dejavu + "DejaVuSansMono-Bold.ttf"};
        const std::string terminus = "/usr/share/fonts/opentype/terminus/";
        families["basis33"] = {terminus + "terminus-normal.otb", terminus + "terminus-bold.otb"};
        std::ifstream in(assetsDir() + "/fonts/fonts.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            size_t a = line.find('\t');
            if (a == std::string::npos) continue;
            size_t b = line.find('\t', a + 1);
            std::string family = line.substr(0, a);
            // For "Foo", tab, "foo.ttf", tab, "pkg" the tabs are at 3 and 11, so the file is the 7
            // characters from 4. Without a second tab the file runs to the end of the line.
            std::string file = line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
            if (file.size() && file[0] != '/') file = assetsDir() + "/fonts/" + file;
            // Only the regular file is set. A family known from the list alone has no bold file,
            // and a bold request for it gets the regular one.
            Entry& e = families[lower(family)];
            e.regular = file;
        }
    }
};

Registry& registry() {
    static Registry r;
    return r;
}
std::mutex g_mutex;
} // namespace

namespace {
// A family without a usable bold file gives its own regular face before the default family is
// considered. The caller must hold the mutex.
std::string resolveUncached(Registry& r, const std::string& family, bool bold) {
    auto it = r.families.find(lower(family));
    if (it != r.families.end()) {
        if (bold && exists(it->second.bold)) return it->second.bold;
        if (exists(it->second.regular)) return it->second.regular;
    }
    // Unknown or missing: the default face.
    auto def = r.families.find("dejavu sans");
    if (def != r.families.end()) {
        if (bold && exists(def->second.bold)) return def->second.bold;
        if (exists(def->second.regular)) return def->second.regular;
    }
    Log::errorOnce("no font file found for family '" + family + "'");
    return {};
}
} // namespace

std::string FontLibrary::resolve(const std::string& family, bool bold) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Registry& r = registry();
    r.load();
    // The key keeps the case as asked, so "Arial" and "arial" take two entries with the same
    // answer. An empty answer is kept as well, which spares repeated disk checks.
    std::string key = family;
    key += bold ? "\tb" : "\tr";
    auto known = r.resolved.find(key);
    if (known != r.resolved.end()) return known->second;
    std::string file = resolveUncached(r, family, bold);
    r.resolved.emplace(std::move(key), file);
    return file;
}

const std::vector<std::string>& FontLibrary::fallbackFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> out;
        for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf"})
            if (exists(p)) out.emplace_back(p);
        return out;
    }();
    return files;
}

void FontLibrary::registerFamily(const std::string& family, const std::string& file, bool bold) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Registry& r = registry();
    // Loading first matters: a later load would write the built-in and listed files over the one
    // registered here.
    r.load();
    Entry& e = r.families[lower(family)];
    (bold ? e.bold : e.regular) = file;
    r.resolved.clear();
    changed();
}

void FontLibrary::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    registry() = Registry();
    changed();
}

namespace {
std::atomic<uint32_t> g_generation{0};
} // namespace

uint32_t FontLibrary::generation() { return g_generation.load(); }
void FontLibrary::changed() { ++g_generation; }

} // namespace engine
