/*
 * Collects the names of the content found below an assets folder and compares a list of required
 * names with them. load() rebuilds two shared tables: the names found per kind, and the kinds that
 * can be checked at all. parseRequirements turns a text into requirements, check() sorts them into
 * found, missing or skipped, and Report::describe prints the result. Until load() has run both
 * tables are empty, so check() would skip all requirements. Unreadable content is logged and left
 * out, and loading goes on.
 */
#include "assets/ContentCatalog.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

// names() returns a reference, so a kind without an entry needs a set that outlives the call.
const std::set<std::string> kEmpty;

// False means the file could not be opened, and out is then untouched. An empty file reads as true
// with an empty text, which the JSON callers then refuse as invalid.
bool readFile(const fs::path& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    *out = ss.str();
    return true;
}

// The error_code overload makes a missing or unreachable path a plain false instead of an
// exception.
bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Carriage returns go too, so files with Windows line ends read the same: "lang OkButton\r"
// becomes "lang OkButton". Blanks inside the text stay.
std::string trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return std::string(s.substr(a, b - a));
}

// Every regular file below dir, sorted, so scans are stable.
std::vector<fs::path> filesBelow(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    // An error on opening the folder or moving on ends the walk without throwing; the files found
    // up to then are still returned.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

ContentCatalog::ContentCatalog(std::string assetsRoot) : root_(std::move(assetsRoot)) {}

// These words are both what a requirement line starts with and what reports print, so changing one
// changes the requirement format.
std::string_view ContentCatalog::kindName(Kind kind) {
    switch (kind) {
        case Kind::Lang: return "lang";
        case Kind::Sprite: return "sprite";
        case Kind::Sound: return "sound";
        case Kind::Db: return "db";
        case Kind::Font: return "font";
        case Kind::Picture: return "picture";
        case Kind::Star: return "star";
        case Kind::Station: return "station";
    }
    return "?";
}

// Searches through kindName, so both directions share one spelling. A new kind must also be added
// to this array, or its requirement lines are refused. The match is case-sensitive, and *kind
// keeps its value when nothing matches.
bool ContentCatalog::kindFromName(std::string_view text, Kind* kind) {
    static const Kind all[] = {Kind::Lang, Kind::Sprite, Kind::Sound,   Kind::Db,
                               Kind::Font, Kind::Picture, Kind::Star, Kind::Station};
    for (Kind k : all) {
        if (kindName(k) == text) {
            *kind = k;
            return true;
        }
    }
    return false;
}

// Both tables are cleared first, so names of files removed since the last load do not linger. The
// loaders do not depend on each other's results.
void ContentCatalog::load() {
    names_.clear();
    available_.clear();
    loadLang();
    loadDatabases();
    loadSounds();
    loadFonts();
    loadPictures();
    loadSprites();
    loadPlaces();
}

void ContentCatalog::loadLang() {
    const fs::path dir = fs::path(root_) / "lang";
    if (!isDir(dir)) return;
    // Marked before the file is read: with the folder there but the file broken, required texts
    // are reported missing rather than skipped.
    available_.insert(Kind::Lang);
    auto& keys = names_[Kind::Lang];
    // The English file is the one every other language is completed from, so
    // it is the one that must hold every key.
    const fs::path file = dir / "lang_en.json";
    std::string text;
    if (!readFile(file, &text)) {
        engine::Log::error("content: cannot read " + file.string());
        return;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which has to be tested
    // before the rows are used.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        engine::Log::error("content: " + file.string() + " is not a JSON array");
        return;
    }
    for (const auto& row : doc) {
        if (!row.is_object()) continue;
        auto name = row.find("Name");
        auto value = row.find("Text");
        if (name == row.end() || !name->is_string() || value == row.end() || !value->is_string()) continue;
        keys.insert(name->get<std::string>());
    }
}

void ContentCatalog::loadDatabases() {
    const fs::path dir = fs::path(root_) / "data";
    if (!isDir(dir)) return;
    available_.insert(Kind::Db);
    auto& dbs = names_[Kind::Db];
    for (const auto& path : filesBelow(dir)) {
        if (path.extension() != ".json") continue;
        std::string text;
        if (!readFile(path, &text)) {
            engine::Log::error("content: cannot read " + path.string());
            continue;
        }
        // accept() checks the syntax without building the document, since just the file's stem is
        // kept: "data/StationsDB.json" gives "StationsDB". Files with the same stem in different
        // subfolders count as one name.
        if (!nlohmann::json::accept(text)) {
            engine::Log::error("content: " + path.string() + " is not valid JSON");
            continue;
        }
        dbs.insert(path.stem().string());
    }
}

void ContentCatalog::loadSounds() {
    // Checked once the folder holds at least one sound file.
    const fs::path dir = fs::path(root_) / "sounds";
    if (!isDir(dir)) return;
    auto& sounds = names_[Kind::Sound];
    for (const auto& path : filesBelow(dir)) {
        // The comparison is case-sensitive, so "click.OGG" does not count as a sound.
        const auto ext = path.extension().string();
        if (ext == ".ogg" || ext == ".wav" || ext == ".mp3" || ext == ".flac") {
            sounds.insert(path.stem().string());
            available_.insert(Kind::Sound);
        }
    }
}

void ContentCatalog::loadFonts() {
    // fonts.txt: "family<TAB>file<TAB>package" per line; the file is a path of
    // the system (a Debian font package) or relative to the fonts folder.
    const fs::path dir = fs::path(root_) / "fonts";
    if (!isDir(dir)) return;
    available_.insert(Kind::Font);
    auto& fonts = names_[Kind::Font];
    std::string text;
    if (!readFile(dir / "fonts.txt", &text)) {
        engine::Log::error("content: cannot read " + (dir / "fonts.txt").string());
        return;
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string family = trim(std::string_view(line).substr(0, tab));
        // Cuts out the second field in two steps. "Sans<TAB>sans.ttf<TAB>pkg" first leaves
        // "sans.ttf<TAB>pkg", then "sans.ttf"; without a package the second find returns npos and
        // the whole rest is taken.
        std::string file = line.substr(tab + 1);
        file = trim(file.substr(0, file.find('\t')));
        fs::path p(file);
        if (p.is_relative()) p = dir / p;
        std::error_code ec;
        // The family is offered only when its file is really there. An empty file field resolves
        // to the fonts folder itself, which is no regular file, and is logged as missing.
        if (fs::is_regular_file(p, ec)) {
            fonts.insert(family);
        } else {
            engine::Log::error("content: font file " + p.string() + " for \"" + family + "\" is missing");
        }
    }
}

void ContentCatalog::loadPictures() {
    const fs::path dir = fs::path(root_) / "galaxy";
    if (!isDir(dir)) return;
    available_.insert(Kind::Picture);
    for (const auto& path : filesBelow(dir)) {
        if (path.extension() == ".png") names_[Kind::Picture].insert(path.stem().string());
    }
}

void ContentCatalog::loadSprites() {
    // Sprite names are atlas region names (<SubTexture name="..."> of every
    // atlas description) and the stems of the vector and bitmap drawings the
    // atlases are built from. Checked once either folder holds such a file.
    auto& sprites = names_[Kind::Sprite];
    for (const char* sub : {"atlases", "art"}) {
        const fs::path dir = fs::path(root_) / sub;
        if (!isDir(dir)) continue;
        for (const auto& path : filesBelow(dir)) {
            const auto ext = path.extension().string();
            if (ext == ".svg" || ext == ".png") {
                const std::string stem = path.stem().string();
                sprites.insert(stem);
                // A frame drawing ("name_0001") also provides its child's name.
                const size_t us = stem.rfind('_');
                // The underscore and what follows must be five characters, the last four digits:
                // in "ship_0001" it is 9 - 4 = 5, so "ship" is added beside the full stem, while
                // "ship_12" gives 3 and adds nothing more.
                if (us != std::string::npos && stem.size() - us == 5 &&
                    stem.find_first_not_of("0123456789", us + 1) == std::string::npos)
                    sprites.insert(stem.substr(0, us));
                available_.insert(Kind::Sprite);
            } else if (ext == ".xml") {
                available_.insert(Kind::Sprite);
                pugi::xml_document doc;
                if (!doc.load_file(path.c_str())) {
                    engine::Log::error("content: cannot parse atlas " + path.string());
                    continue;
                }
                // In pugixml a missing TextureAtlas gives a null node without children, so an XML
                // file with another root adds no names.
                for (auto node : doc.child("TextureAtlas").children("SubTexture")) {
                    sprites.insert(node.attribute("name").as_string());
                }
            }
        }
    }
}

void ContentCatalog::loadPlaces() {
    // The systems of the star table and the stations of the station table, by
    // the names the game looks them up by. A table that cannot be read offers
    // nothing, so every place named from it is missing.
    const fs::path dir = fs::path(root_) / "data";
    if (!isDir(dir)) return;
    available_.insert(Kind::Star);
    available_.insert(Kind::Station);
    auto readTable = [](const fs::path& file, nlohmann::json* doc) {
        std::string text;
        if (!readFile(file, &text)) {
            engine::Log::error("content: cannot read " + file.string());
            return false;
        }
        *doc = nlohmann::json::parse(text, nullptr, false);
        if (doc->is_discarded()) {
            engine::Log::error("content: " + file.string() + " is not valid JSON");
            return false;
        }
        return true;
    };
    // An empty string stands for a row without a usable name, and both loops below drop it.
    auto nameOf = [](const nlohmann::json& row, const char* key) {
        if (!row.is_object()) return std::string();
        const auto it = row.find(key);
        return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    nlohmann::json stars;
    // The star table is a bare array whose rows use "name"; the station table is an object holding
    // a "stations" array whose rows use "Name".
    if (readTable(dir / "starsDBv2.json", &stars) && stars.is_array()) {
        for (const auto& row : stars)
            if (std::string n = nameOf(row, "name"); !n.empty()) names_[Kind::Star].insert(std::move(n));
    }
    nlohmann::json stations;
    // The order of the tests matters: indexing a value that is not an object throws, and indexing
    // an absent key of a non-const object would insert a null.
    if (readTable(dir / "StationsDB.json", &stations) && stations.is_object() && stations.contains("stations") &&
        stations["stations"].is_array()) {
        for (const auto& row : stations["stations"])
            if (std::string n = nameOf(row, "Name"); !n.empty()) names_[Kind::Station].insert(std::move(n));
    }
}

// Tells whether a kind can be checked, not whether it holds names: an empty "galaxy" folder makes
// pictures available with none found.
bool ContentCatalog::available(Kind kind) const { return available_.count(kind) != 0; }

bool ContentCatalog::has(Kind kind, std::string_view name) const {
    auto it = names_.find(kind);
    return it != names_.end() && it->second.count(std::string(name)) != 0;
}

// The reference points into the catalog, so for a kind with names the next load() empties or
// invalidates it.
const std::set<std::string>& ContentCatalog::names(Kind kind) const {
    auto it = names_.find(kind);
    return it == names_.end() ? kEmpty : it->second;
}

// A requirement counts either as checked or as a skipped line. With one known text and two sprites
// required but no sprites available, checked is 1, skippedLines is 2 and skipped holds "sprite"
// once. Missing entries keep the order of the input, repeats included.
ContentCatalog::Report ContentCatalog::check(const std::vector<Requirement>& required) const {
    Report report;
    std::set<Kind> skipped;
    for (const auto& r : required) {
        if (!available(r.kind)) {
            skipped.insert(r.kind);
            ++report.skippedLines;
            continue;
        }
        ++report.checked;
        if (!has(r.kind, r.name)) report.missing.push_back(std::string(kindName(r.kind)) + " " + r.name);
    }
    for (Kind k : skipped) report.skipped.emplace_back(kindName(k));
    return report;
}

// Gives a summary line such as "3 checked, 1 missing, 2 skipped (no folder yet for: sprite)", then
// one indented line per missing name.
std::string ContentCatalog::Report::describe() const {
    std::ostringstream out;
    out << checked << " checked, " << missing.size() << " missing";
    if (!skipped.empty()) {
        out << ", " << skippedLines << " skipped (no folder yet for:";
        for (const auto& k : skipped) out << ' ' << k;
        out << ')';
    }
    for (const auto& m : missing) out << "\n  missing: " << m;
    return out.str();
}

// A line that cannot be read does not stop the parse: it is described in errors, if the caller
// passed a list, and left out of the result.
std::vector<ContentCatalog::Requirement> ContentCatalog::parseRequirements(std::string_view text,
                                                                           std::vector<std::string>* errors) {
    std::vector<Requirement> out;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string line = trim(text.substr(pos, end - pos));
        // Counted before blank and comment lines are passed over, so the numbers match the lines
        // of the text.
        ++lineNo;
        pos = end + 1;
        if (line.empty() || line[0] == '#') {
            if (end == text.size()) break;
            continue;
        }
        // Splits at the first blank only, so names may hold spaces: "station Old Port" gives
        // "station" and "Old Port". A kind standing alone gets an empty name and is refused below.
        const size_t space = line.find_first_of(" \t");
        Requirement r;
        r.line = lineNo;
        const std::string kind = line.substr(0, space);
        r.name = space == std::string::npos ? std::string() : trim(std::string_view(line).substr(space + 1));
        if (!kindFromName(kind, &r.kind) || r.name.empty()) {
            if (errors) errors->push_back("line " + std::to_string(lineNo) + ": cannot read \"" + line + "\"");
        } else {
            out.push_back(std::move(r));
        }
        if (end == text.size()) break;
    }
    return out;
}
