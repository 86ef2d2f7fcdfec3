#pragma once
// Texture look-ups for the map screens: the first region of an atlas whose name
// begins with a prefix. A missing atlas or region is logged once and replaced by
// a small plain texture, so a map never fails for want of art.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
class Texture;
class TextureAtlas;
}

class MapTextures {
public:
    static std::shared_ptr<engine::Texture> First(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                  const std::string& prefix, const char* atlasName = "atlas");
    // An image of First(...) with its pivot at its centre when centred is true.
    static std::shared_ptr<engine::Image> MakeImage(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                    const std::string& prefix, bool centred = true,
                                                    const char* atlasName = "atlas");
    // The texture of the named atlas of the asset manager (the "Stars" atlas and the like).
    static std::shared_ptr<engine::Texture> FromManagerAtlas(const std::string& atlasName, const std::string& name);
    // The stand-in for missing art: a new 16 x 16 white square, the caller's own.
    static std::shared_ptr<engine::Texture> Missing();
};
