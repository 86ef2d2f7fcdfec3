#pragma once
// Named regions of one texture, read from the texture-atlas XML format
// (<TextureAtlas imagePath=".."><SubTexture name x y width height
// [frameX frameY frameWidth frameHeight] [rotated]/></TextureAtlas>).
// Look-ups by prefix return names in case-insensitive order.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geom/Rectangle.h"

namespace engine {

class Texture;

class TextureAtlas {
public:
    TextureAtlas() = default;
    explicit TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    // Reads region descriptions from XML text. A malformed description is logged
    // and gives false; the regions read so far stay. A region that cannot be
    // drawn (no name, a width or height of 0 or less, a place or size that is
    // no number) is logged, not kept, and remembered with why (unusableRegions).
    bool parseXml(const std::string& xml, const std::string& nameForErrors = "atlas");
    // An atlas from a PNG and its XML description; nullptr (logged) when either is missing or broken.
    static std::shared_ptr<TextureAtlas> fromFiles(const std::string& pngPath, const std::string& xmlPath);

    // Why a region does not lie wholly inside the atlas's texture, naming the
    // first such region; empty when every region does (or there is no texture).
    std::string regionOutsideTexture() const;

    // A region the description gave that was not kept, and why, in words that
    // name it ("its region 'x' (0 x 0) is too small to draw").
    struct UnusableRegion {
        std::string name;   // empty when it had none
        std::string why;
    };
    const std::vector<UnusableRegion>& unusableRegions() const { return unusable_; }
    // Why the atlas cannot stand for the pictures of these names: it gave one
    // of them (or a region without a name, which may be any) that it cannot
    // draw, or it holds none of them at all. Empty when it can, and when no
    // names are given.
    std::string cannotStandFor(const std::vector<std::string>& names) const;

    void addRegion(const std::string& name, const Rectangle& region,
                   std::optional<Rectangle> frame = std::nullopt, bool rotated = false);
    void removeRegion(const std::string& name);

    // The region's texture, nullptr when there is none by that name.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every region whose name begins with the prefix, in case-insensitive name order.
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = {}) const;
    std::vector<std::string> getNames(const std::string& prefix = {}) const;
    bool hasRegion(const std::string& name) const { return regions_.count(name) > 0; }
    size_t size() const { return regions_.size(); }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> t);
    // Frees the atlas's GPU texture and forgets its regions.
    void dispose();

private:
    struct Region {
        Rectangle rect;
        std::optional<Rectangle> frame;
        bool rotated = false;
        mutable std::shared_ptr<Texture> cached;
    };
    std::shared_ptr<Texture> texture_;
    std::map<std::string, Region> regions_;
    std::vector<UnusableRegion> unusable_;
};

// Case-insensitive ordering the atlases and the asset store use for names.
bool lessCaseInsensitive(const std::string& a, const std::string& b);

} // namespace engine
