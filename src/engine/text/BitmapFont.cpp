/*
 * Keeps a table of fonts by name, each with the file resolved through FontLibrary, a native size
 * and a smoothing flag that is off for bitmap-only faces. Registering and resetting advance
 * FontLibrary's generation, so text measurements kept under the old one no longer match.
 */
#include "engine/text/BitmapFont.h"

#include <map>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"

namespace engine {

namespace {
std::map<std::string, BitmapFont::Info>& fonts() {
    static std::map<std::string, BitmapFont::Info> m;
    return m;
}
} // namespace

bool BitmapFont::registerFont(const std::string& name, const std::string& family, int size, bool bold) {
    std::string file = FontLibrary::resolve(family, bold);
    if (file.empty() || size <= 0) return false;
    Info info;
    info.file = file;
    info.nativeSize = size;
    info.bold = bold;
    int face = GlyphCache::instance().openFace(file);
    info.smoothing = !GlyphCache::instance().isBitmapFace(face);
    fonts()[name] = info;
    FontLibrary::changed();
    return true;
}

// The pointer survives later registrations, but not reset, which clears the map.
const BitmapFont::Info* BitmapFont::find(const std::string& name) {
    auto it = fonts().find(name);
    return it == fonts().end() ? nullptr : &it->second;
}

void BitmapFont::reset() {
    fonts().clear();
    FontLibrary::changed();
}

} // namespace engine
