/*
 * Finds the textures under an object that still wait for pixels, unpacks them on worker threads
 * and makes them later in make(). Entry i of textures_, pictures_ and work_ belongs to the same
 * texture throughout.
 */
#include "engine/display/TexturesAhead.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Mesh.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {

// As DisplayObjectContainer::render skips children.
bool drawn(const DisplayObject& o) {
    return o.visible() && o.alpha() > 0 && o.scaleX() != 0 && o.scaleY() != 0 && !o.isMask();
}

void collect(DisplayObject& o, std::vector<std::shared_ptr<GlTexture>>& into) {
    if (auto* mesh = dynamic_cast<Mesh*>(&o)) {
        const std::shared_ptr<Texture>& tex = mesh->texture();
        const std::shared_ptr<GlTexture>& gl = tex ? tex->base() : nullptr;
        // Several meshes may share one base texture, so it is listed once, at its first use in
        // tree order.
        if (gl && gl->waitsForPixels() && std::find(into.begin(), into.end(), gl) == into.end()) into.push_back(gl);
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&o))
        for (const auto& child : container->children())
            if (child && drawn(*child)) collect(*child, into);
}

} // namespace

TexturesAhead::TexturesAhead(DisplayObject& root) : pictures_(std::make_shared<std::vector<Bitmap>>()) {
    if (drawn(root)) collect(root, textures_);
    if (textures_.empty()) return;
    // Each picture on a thread of its own: the wait is the longest unpacking, not their sum.
    pictures_->resize(textures_.size());
    // pictures_ has its full size before any worker starts, so each writes its own slot without a
    // lock and no slot moves. The maker is fetched on the calling thread. A deferred launch would
    // never report ready in waitFor, hence launch::async.
    for (size_t i = 0; i < textures_.size(); ++i) {
        work_.push_back(std::async(std::launch::async, [maker = textures_[i]->pixelMaker(), pictures = pictures_, i] {
            Bitmap picture = maker();
            if (!picture.empty())
                GlTexture::premultiply(picture.data(), picture.data(),
                                       static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()));
            (*pictures)[i] = std::move(picture);
        }));
    }
}

TexturesAhead::~TexturesAhead() {
    // Uses wait rather than get, which would rethrow a worker's exception out of the destructor.
    for (auto& w : work_) w.wait();
}

bool TexturesAhead::ready() const { return waitFor(0); }

bool TexturesAhead::waitFor(int ms) const {
    // One deadline serves all workers: waiting 10 ms for three of them takes about 10 ms at most,
    // not 30. With 0 this only polls.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (const auto& w : work_)
        if (w.wait_until(until) != std::future_status::ready) return false;
    return true;
}

void TexturesAhead::make() {
    for (size_t i = 0; i < work_.size(); ++i) {
        // get blocks until the picture is there and passes on an exception from the worker.
        work_[i].get();
        textures_[i]->makeWithPremultiplied((*pictures_)[i]);
        (*pictures_)[i] = Bitmap();
    }
    // With the lists empty, a second call does nothing and ready() is true.
    work_.clear();
    textures_.clear();
}

} // namespace engine
