#pragma once
// A small scene that exercises the display list: atlas sprites, a rotated tinted
// image, a canvas polygon, a masked picture and a render texture. Shown until the
// game's own start-up takes the stage.
#include <memory>

namespace engine {

class Sprite;
class TextureAtlas;

class ShowcaseScene {
public:
    // Builds the scene into a new sprite sized for the stage.
    static std::shared_ptr<Sprite> create(int width, int height);
    // The generated atlas of the scene (four small coloured shapes).
    static std::shared_ptr<TextureAtlas> makeAtlas();
};

} // namespace engine
