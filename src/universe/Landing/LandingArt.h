#pragma once
// Pictures of the surface mode: the first region of the landing atlas (or of
// the main atlas) whose name begins with a prefix. A missing atlas or region
// is logged once per name and gives no picture, never a crash. The landing
// that runs holds the atlases it was given and hands them to the pieces of
// the surface it makes.
#include <memory>
#include <string>

namespace engine {
class Image;
class Texture;
class TextureAtlas;
}

class LandingArt {
public:
    enum class From { Landing, Vector, Bitmap };
    // The landing atlas while a landing runs, the main vector atlas and the main bitmap atlas.
    std::shared_ptr<engine::TextureAtlas> landing, vector, bitmap;

    std::shared_ptr<engine::Texture> Texture(const std::string& prefix, From from = From::Landing) const;
    std::shared_ptr<engine::Image> Image(const std::string& prefix, From from = From::Landing) const;
};
