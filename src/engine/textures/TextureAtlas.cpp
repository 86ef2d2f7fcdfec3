/*
 * Maps names to regions of one texture, read from an XML description or added by hand. parseXml()
 * keeps the regions it can use and remembers the others with a reason, which cannotStandFor()
 * reports later. fromFiles() joins the reading of both files with the check that the regions lie
 * inside the picture. Sub-textures are made when first asked for and cached in their region, so
 * replacing the atlas texture has to clear those caches.
 */
#include "engine/textures/TextureAtlas.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/Log.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {
// A number as a region's words give it ("8", "0.5", "nan").
std::string numberWords(double v) {
    std::ostringstream os;
    // The stream's default precision keeps six significant digits, so 1234567 reads "1.23457e+06".
    os << v;
    return os.str();
}
} // namespace

// Digits compare as characters, so "walk_10" sorts before "walk_2" and numbered frames need
// leading zeros to play in order.
bool lessCaseInsensitive(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // tolower() is undefined for negative values, which a plain char above 127 may be.
        int ca = std::tolower(static_cast<unsigned char>(a[i]));
        int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Names that differ only in case still get a fixed order ("Run" before "run"), so two
    // different names never count as equal.
    return a < b;
}

// Returns false when the XML is unusable, but also when a single region was skipped; the good
// regions are added all the same. The caller has to look at size() to tell the two apart.
bool TextureAtlas::parseXml(const std::string& xml, const std::string& nameForErrors) {
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size());
    if (!res) {
        Log::error("atlas '" + nameForErrors + "': XML error at offset " + std::to_string(res.offset) + ": " +
                   res.description());
        return false;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        Log::error("atlas '" + nameForErrors + "': no TextureAtlas element");
        return false;
    }
    bool ok = true;
    // Counts from 1 and includes skipped regions, so that a region without a name can still be
    // found in the file.
    size_t number = 0;
    for (pugi::xml_node n : root.children("SubTexture")) {
        ++number;
        std::string name = n.attribute("name").as_string();
        double w = n.attribute("width").as_double(-1), h = n.attribute("height").as_double(-1);
        double x = n.attribute("x").as_double(), y = n.attribute("y").as_double();
        // "nan" and "inf" read as numbers too: a region must have a real place
        // and a size above 0 each way (what is drawn by a region of 0 x 0 is
        // nothing: a button of it could neither be seen nor touched).
        std::string why;
        const bool sized = n.attribute("width") && n.attribute("height");
        const std::string shape = !sized ? std::string()
                                         : " (" + numberWords(w) + " x " + numberWords(h) + " at " + numberWords(x) +
                                               ", " + numberWords(y) + ")";
        if (name.empty())
            why = "its region number " + std::to_string(number) + shape + " has no name";
        else if (!sized)
            why = "its region '" + name + "' has no width or height";
        else if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(x) || !std::isfinite(y))
            why = "its region '" + name + "'" + shape + " has a place or size that is no number";
        else if (!(w > 0) || !(h > 0))
            why = "its region '" + name + "'" + shape + " is too small to draw";
        if (!why.empty()) {
            Log::error("atlas '" + nameForErrors + "': " + why + "; the region is skipped");
            // Kept besides the log entry, so that cannotStandFor() can give this reason.
            unusable_.push_back({name, why});
            ok = false;
            continue;
        }
        Rectangle r(x, y, w, h);
        std::optional<Rectangle> frame;
        // A frame needs both sizes; a missing offset reads as 0. A frame with unusable numbers is
        // dropped while its region stays.
        if (n.attribute("frameWidth") && n.attribute("frameHeight")) {
            double fw = n.attribute("frameWidth").as_double(), fh = n.attribute("frameHeight").as_double();
            double fx = n.attribute("frameX").as_double(), fy = n.attribute("frameY").as_double();
            if (fw > 0 && fh > 0 && std::isfinite(fw) && std::isfinite(fh) && std::isfinite(fx) && std::isfinite(fy))
                frame = Rectangle(fx, fy, fw, fh);
        }
        addRegion(name, r, frame, n.attribute("rotated").as_bool());
    }
    return ok;
}

// An empty answer means the atlas can stand for the names. Unusable regions are looked at first: a
// wanted one, or one without a name, gives its reason even when other wanted regions are fine.
// After that a single match is enough.
std::string TextureAtlas::cannotStandFor(const std::vector<std::string>& names) const {
    if (names.empty()) return {};
    // The set removes duplicates and sorts, so "b", "a", "b" is reported as 2 pictures, such as
    // 'a'.
    const std::set<std::string> wanted(names.begin(), names.end());
    for (const UnusableRegion& u : unusable_)
        if (u.name.empty() || wanted.count(u.name)) return u.why;
    for (const auto& [name, region] : regions_)
        if (wanted.count(name)) return {};
    return "none of its regions is one of the " + std::to_string(wanted.size()) + " pictures it stands for (such as '" +
           *wanted.begin() + "')";
}

std::string TextureAtlas::regionOutsideTexture() const {
    if (!texture_) return {};
    // The picture as its regions count it: in points, as stored (a turned
    // parent's regions are taken in its stored space).
    const double scale = texture_->scale() > 0 ? texture_->scale() : 1.0;
    // The native sizes are already swapped for a turned texture, so they are swapped back here.
    // One stored as 64 x 128 has a native width of 128, and w comes out as 64 at scale 1.
    const double w = (texture_->rotated() ? texture_->nativeHeight() : texture_->nativeWidth()) / scale;
    const double h = (texture_->rotated() ? texture_->nativeWidth() : texture_->nativeHeight()) / scale;
    // Within a thousandth of a point, for places written with decimals.
    constexpr double kSlack = 1e-3;
    const auto words = numberWords;
    for (const auto& [name, region] : regions_) {
        const Rectangle& r = region.rect;
        // In a picture 100 wide, a right edge at 100.0005 passes and one at 100.002 does not. A
        // NaN fails each comparison and so is reported as outside.
        if (r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= w + kSlack && r.y + r.height <= h + kSlack) continue;
        return "its region '" + name + "' (" + words(r.width) + " x " + words(r.height) + " at " + words(r.x) + ", " +
               words(r.y) + ") lies outside its " + words(w) + " x " + words(h) + " picture";
    }
    return {};
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromFiles(const std::string& pngPath, const std::string& xmlPath) {
    // The description is opened before the picture is decoded, so a missing one costs no texture.
    std::ifstream in(xmlPath, std::ios::binary);
    if (!in) {
        Log::error("atlas description '" + xmlPath + "' could not be read");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto tex = Texture::fromPngFile(pngPath);
    if (!tex) return nullptr;
    auto atlas = std::make_shared<TextureAtlas>(tex);
    // Skipped regions are tolerated as long as one region remains.
    if (!atlas->parseXml(ss.str(), xmlPath) && atlas->size() == 0) return nullptr;
    // One region outside the picture rejects the whole atlas, unlike a region skipped while
    // parsing.
    if (const std::string outside = atlas->regionOutsideTexture(); !outside.empty()) {
        Log::error("atlas description '" + xmlPath + "': " + outside);
        return nullptr;
    }
    return atlas;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame,
                             bool rotated) {
    // A name used twice keeps the later region. The empty cache makes the next getTexture() build
    // a new sub-texture, while textures handed out earlier stay as they were.
    regions_[name] = Region{region, frame, rotated, nullptr};
}

void TextureAtlas::removeRegion(const std::string& name) { regions_.erase(name); }

void TextureAtlas::setTexture(std::shared_ptr<Texture> t) {
    texture_ = std::move(t);
    // Cached sub-textures point at the old GlTexture and would go on showing it. The old texture
    // is released here, not disposed.
    for (auto& [n, r] : regions_) r.cached.reset();
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = regions_.find(name);
    if (it == regions_.end() || !texture_) return nullptr;
    const Region& r = it->second;
    // Repeated calls return the same Texture until the region or the atlas texture is replaced.
    if (!r.cached) r.cached = Texture::fromTexture(texture_, r.rect, r.frame, r.rotated);
    return r.cached;
}

// The prefix must match in case, although the sorting ignores it; an empty prefix matches every
// name.
std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& [n, r] : regions_)
        if (n.compare(0, prefix.size(), prefix) == 0) out.push_back(n);
    std::sort(out.begin(), out.end(), lessCaseInsensitive);
    return out;
}

// Follows the order of getNames(). Without an atlas texture the list is empty.
std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (auto& n : getNames(prefix))
        if (auto t = getTexture(n)) out.push_back(std::move(t));
    return out;
}

void TextureAtlas::dispose() {
    // When the atlas texture is not itself a sub-texture, this also takes the GPU texture from the
    // sub-textures handed out, as they share it.
    if (texture_) texture_->dispose();
    texture_.reset();
    regions_.clear();
}

} // namespace engine
