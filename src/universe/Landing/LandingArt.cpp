/*
 * Picks an atlas by its source, takes the first texture that matches the prefix and wraps it in a
 * new image on each request, so callers can scale and tint theirs freely.
 */
#include "universe/Landing/LandingArt.h"


#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"

std::shared_ptr<engine::Texture> LandingArt::Texture(const std::string& prefix, From from) const {
    const std::shared_ptr<engine::TextureAtlas>& atlas = from == From::Vector ? vector : from == From::Bitmap ? bitmap : landing;
    if (atlas) {
        std::vector<std::shared_ptr<engine::Texture>> found = atlas->getTextures(prefix);
        if (!found.empty()) return found.front();
    }
    // Reached both for a missing atlas and for a missing name; callers must expect null.
    engine::Log::warningOnce("surface: no picture named " + prefix + (atlas ? "" : " (atlas not loaded)"));
    return nullptr;
}

std::shared_ptr<engine::Image> LandingArt::Image(const std::string& prefix, From from) const {
    std::shared_ptr<engine::Texture> t = Texture(prefix, from);
    return t ? std::make_shared<engine::Image>(std::move(t)) : nullptr;
}
