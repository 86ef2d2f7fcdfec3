#pragma once
// The textures the next frame will draw under a display object that are made
// when first drawn and not drawn yet (see GlTexture's pixels made when first
// drawn): their pixels are unpacked on worker threads while the caller shows
// other frames, then the textures are made on the GL thread before that frame,
// which then draws them as made. Only what that frame draws anyway is made:
// the visible meshes of the tree, as a container draws them.
#include <future>
#include <memory>
#include <vector>

namespace engine {

class Bitmap;
class DisplayObject;
class GlTexture;

class TexturesAhead {
public:
    explicit TexturesAhead(DisplayObject& root);
    ~TexturesAhead();
    TexturesAhead(const TexturesAhead&) = delete;
    TexturesAhead& operator=(const TexturesAhead&) = delete;

    // How many textures were found waiting.
    size_t count() const { return textures_.size(); }
    // Whether the workers have made every picture (true when there was none).
    bool ready() const;
    // Waits for the workers at most this long; true when they are done.
    bool waitFor(int ms) const;
    // GL thread: waits for the workers, then makes every texture still waiting
    // with its picture (one drawn meanwhile stays as drawn).
    void make();

private:
    std::vector<std::shared_ptr<GlTexture>> textures_;
    std::shared_ptr<std::vector<Bitmap>> pictures_;
    std::vector<std::future<void>> work_;  // one a texture
};

} // namespace engine
