#include "ui/skin/MetalWorksMobileTheme.h"

#include <pugixml.hpp>

#include <memory>

#include "engine/Log.h"
#include "engine/io/Folders.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"

using namespace engine;

namespace {
// A file of the application's assets folder, found as every asset is.
std::string resolve(const std::string& path) { return Folders::join(Folders::applicationFolder(), path); }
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
        Log::error("theme: the atlas '" + resolve(ATLAS_BITMAP) + "' / '" + xmlPath +
                   "' could not be loaded; controls stay unskinned");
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
