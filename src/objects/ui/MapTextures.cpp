/*
 * Finds atlas textures for map objects and wraps them in images, with a logged plain square when a
 * look-up fails. MakeImage relies on First, which matches by prefix, while FromManagerAtlas asks
 * the asset manager for an atlas by name and then for an exact texture name.
 */
#include "objects/ui/MapTextures.h"

#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "base/GameAtlases.h"

// A stand-in of its own for each image that shows one, held by that image: it
// is a small texture, made only where art is missing.
std::shared_ptr<engine::Texture> MapTextures::Missing() { return engine::Texture::fromColor(16, 16, 0xFFFFFFFF); }

std::shared_ptr<engine::Texture> MapTextures::First(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                    const std::string& prefix, const char* atlasName) {
    if (atlas) {
        auto list = atlas->getTextures(prefix);
        // A prefix can match several regions and the first one wins, so a name that also begins a
        // longer name may yield the longer one's region.
        if (!list.empty() && list.front()) return list.front();
    }
    engine::Log::errorOnce(std::string("map art missing: '") + prefix + "' in " + atlasName);
    return Missing();
}

std::shared_ptr<engine::Image> MapTextures::MakeImage(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                      const std::string& prefix, bool centred,
                                                      const char* atlasName) {
    auto img = std::make_shared<engine::Image>(First(atlas, prefix, atlasName));
    if (centred) img->alignPivot();
    // A caller that wants the picture to take touches has to turn them back on, as CanvasButton
    // does for its background.
    img->setTouchable(false);
    return img;
}

std::shared_ptr<engine::Texture> MapTextures::FromManagerAtlas(const std::string& atlasName, const std::string& name) {
    std::shared_ptr<engine::TextureAtlas> atlas = GameAtlases::AM ? GameAtlases::AM->getTextureAtlas(atlasName) : nullptr;
    if (atlas) {
        if (auto t = atlas->getTexture(name)) return t;
    }
    engine::Log::errorOnce("map art missing: '" + name + "' in " + atlasName);
    return Missing();
}
