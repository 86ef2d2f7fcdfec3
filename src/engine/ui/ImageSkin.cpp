/*
 * Picks a texture for the owner's state and keeps the size the owner asked for. Changes of state
 * or texture go through refresh(), which searches from the most specific texture to the default.
 */
#include "engine/ui/ImageSkin.h"

#include "engine/textures/Texture.h"

namespace engine {

ImageSkin::ImageSkin(std::shared_ptr<Texture> defaultTexture) : Image(defaultTexture), default_(defaultTexture) {}

void ImageSkin::setDefaultTexture(std::shared_ptr<Texture> t) {
    default_ = std::move(t);
    refresh();
}

void ImageSkin::setTextureForState(const std::string& state, std::shared_ptr<Texture> t) {
    // A null texture counts as no entry, so refresh() falls back.
    byState_[state] = std::move(t);
    refresh();
}

std::shared_ptr<Texture> ImageSkin::getTextureForState(const std::string& state) const {
    auto it = byState_.find(state);
    return it == byState_.end() ? nullptr : it->second;
}

void ImageSkin::setState(const std::string& state, bool selected) {
    if (state == state_ && selected == isSelected_) return;
    state_ = state;
    isSelected_ = selected;
    refresh();
}

double ImageSkin::naturalWidth() const {
    // Only NaN differs from itself, so this test means "has been set".
    if (preferredWidth == preferredWidth) return preferredWidth;
    if (minWidth == minWidth) return minWidth;
    return default_ ? default_->width() : 0;
}

double ImageSkin::naturalHeight() const {
    if (preferredHeight == preferredHeight) return preferredHeight;
    if (minHeight == minHeight) return minHeight;
    return default_ ? default_->height() : 0;
}

void ImageSkin::setSkinSize(double w, double h) {
    w_ = w;
    h_ = h;
    if (w >= 0) setWidth(w);
    if (h >= 0) setHeight(h);
}

void ImageSkin::refresh() {
    std::shared_ptr<Texture> t;
    // A selected skin never falls back to the plain state's texture: "down" tries
    // "downAndSelected", then selected_, then default_.
    if (isSelected_) t = getTextureForState(state_ + "AndSelected");
    if (!t && !isSelected_) t = getTextureForState(state_);
    if (!t && isSelected_ && state_ == ButtonState::DISABLED) t = getTextureForState(ButtonState::DISABLED_AND_SELECTED);
    if (!t && isSelected_) t = selected_;
    if (!t && state_ == ButtonState::DISABLED) t = disabled_;
    if (!t) t = default_;
    // Nothing for this state (and no default): the skin shows nothing.
    setVisible(t != nullptr);
    if (!t || t == texture()) return;
    setTexture(t);
    // Scales are reset so that a side without a set size (negative) takes the new texture's own
    // size, not the old stretch.
    setScaleX(1);
    setScaleY(1);
    if (w_ >= 0) setWidth(w_);
    if (h_ >= 0) setHeight(h_);
}

} // namespace engine
