/*
 * Shows one texture through a child image that exists only while there is a texture to draw. Both
 * ways of setting a source end in setSource(), and draw() then creates, updates or removes the
 * image.
 */
#include "engine/ui/ImageLoader.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"

namespace engine {

ImageLoader::ImageLoader() = default;
ImageLoader::~ImageLoader() = default;

void ImageLoader::setSource(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ImageLoader::setSourcePath(const std::string& pngPath) {
    auto t = Texture::fromPngFile(pngPath);
    if (!t) {
        Log::error("image loader: cannot load \"" + pngPath + "\"");
        // The texture is cleared before the event goes out, so a listener already sees isLoaded()
        // as false.
        setSource(nullptr);
        dispatchEventWith(EVENT_IO_ERROR, false, pngPath);
        return;
    }
    setSource(std::move(t));
    dispatchEventWith(EventType::COMPLETE);
}

void ImageLoader::setColor(uint32_t rgb) {
    color_ = rgb;
    if (image_) image_->setColor(rgb);
}

void ImageLoader::draw() {
    if (!texture_) {
        if (image_) { removeChild(image_, true); image_ = nullptr; }
        saveMeasurements(0, 0);
        return;
    }
    if (!image_) image_ = addChild(std::make_shared<Image>(texture_));
    else image_->setTexture(texture_);
    image_->setColor(color_);
    image_->setTouchable(false);
    double tw = texture_->width() * textureScale_, th = texture_->height() * textureScale_;
    double w = tw, h = th;
    // With one side given, the other follows the texture's proportions: 200 by 100 with an
    // explicit height of 50 gives a width of 100.
    if (needsWidth() && !needsHeight() && th > 0) w = tw * explicitHeight() / th;
    if (needsHeight() && !needsWidth() && tw > 0) h = th * explicitWidth() / tw;
    saveMeasurements(w, h);
    double sx = tw > 0 ? actualWidth() / tw : 1, sy = th > 0 ? actualHeight() / th : 1;
    // The smaller factor fits the whole texture inside: 200 by 100 in a 100 by 100 control scales
    // by 0.5 and is centred at y = 25.
    if (maintainAspectRatio_) sx = sy = std::min(sx, sy);
    image_->setScaleX(sx * textureScale_);
    image_->setScaleY(sy * textureScale_);
    image_->setPosition((actualWidth() - tw * sx) / 2, (actualHeight() - th * sy) / 2);
}

} // namespace engine
