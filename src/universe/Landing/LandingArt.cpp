#include "universe/Landing/LandingArt.h"

#include <set>

#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"

std::shared_ptr<engine::TextureAtlas> LandingArt::landing;
std::shared_ptr<engine::TextureAtlas> LandingArt::main;

std::shared_ptr<engine::Texture> LandingArt::Texture(const std::string& prefix, bool fromMain) {
    const std::shared_ptr<engine::TextureAtlas>& atlas = fromMain ? main : landing;
    if (atlas) {
        std::vector<std::shared_ptr<engine::Texture>> found = atlas->getTextures(prefix);
        if (!found.empty()) return found.front();
    }
    static std::set<std::string> reported;
    if (reported.insert(prefix).second)
        engine::Log::warning("surface: no picture named " + prefix + (atlas ? "" : " (atlas not loaded)"));
    return nullptr;
}

std::shared_ptr<engine::Image> LandingArt::Image(const std::string& prefix, bool fromMain) {
    std::shared_ptr<engine::Texture> t = Texture(prefix, fromMain);
    return t ? std::make_shared<engine::Image>(std::move(t)) : nullptr;
}
