#include "ui/skin/MetalWorksMobileTheme.h"

#include <pugixml.hpp>

#include <filesystem>
#include <memory>

#include "engine/Log.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"

using namespace engine;

namespace {
// The assets folder next to the working directory, else the source tree's.
std::string resolve(const std::string& path) {
    if (std::filesystem::exists(path)) return path;
#ifdef ORVANDEL_SOURCE_DIR
    std::string alt = std::string(ORVANDEL_SOURCE_DIR) + "/" + path;
    if (std::filesystem::exists(alt)) return alt;
#endif
    return path;
}
constexpr double kAtlasScale = 2.0;
} // namespace

MetalWorksMobileTheme::MetalWorksMobileTheme() { initialize(); }

namespace {
std::unique_ptr<MetalWorksMobileTheme>& sharedSlot() {
    static std::unique_ptr<MetalWorksMobileTheme> theme;
    return theme;
}
} // namespace

MetalWorksMobileTheme& MetalWorksMobileTheme::shared() {
    auto& slot = sharedSlot();
    if (!slot) slot = std::make_unique<MetalWorksMobileTheme>();
    else if (!slot->isInForce()) slot->putInForce();
    return *slot;
}

void MetalWorksMobileTheme::releaseShared() { sharedSlot().reset(); }

void MetalWorksMobileTheme::initialize() {
    initializeTextureAtlas();
    BaseMetalWorksMobileTheme::initialize();
}

void MetalWorksMobileTheme::initializeTextureAtlas() {
    auto texture = Texture::fromPngFile(resolve(ATLAS_BITMAP), false, kAtlasScale);
    pugi::xml_document doc;
    std::string xmlPath = resolve(ATLAS_XML);
    if (!texture || !doc.load_file(xmlPath.c_str())) {
        Log::error("theme: the atlas '" + ATLAS_BITMAP + "' / '" + ATLAS_XML + "' could not be loaded; controls stay unskinned");
        return;
    }
    atlas = std::make_shared<TextureAtlas>(texture);
    // Regions are given in atlas pixels; the texture counts in points (pixels / scale).
    for (pugi::xml_node n : doc.child("TextureAtlas").children("SubTexture")) {
        Rectangle r(n.attribute("x").as_double() / kAtlasScale, n.attribute("y").as_double() / kAtlasScale,
                    n.attribute("width").as_double() / kAtlasScale, n.attribute("height").as_double() / kAtlasScale);
        atlas->addRegion(n.attribute("name").as_string(), r);
    }
}

void MetalWorksMobileTheme::atlasTexture_onRestore() {
    // The engine re-uploads textures made from files itself; the sub-textures
    // keep pointing into the same root, so nothing else needs refreshing.
    if (!atlas) initializeTextureAtlas();
}
