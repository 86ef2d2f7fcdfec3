#pragma once
// Shows a texture, or an image file loaded on demand, scaled into the
// control's size (keeping its aspect ratio unless told otherwise). A file
// that cannot be loaded is logged and leaves the loader empty.
#include <memory>
#include <string>

#include "engine/ui/FeathersControl.h"

namespace engine {

class Texture;
class Image;

class ImageLoader : public FeathersControl {
public:
    static constexpr const char* EVENT_IO_ERROR = "ioError";

    ImageLoader();
    ~ImageLoader() override;
    const char* styleClassName() const override { return "ImageLoader"; }

    void setSource(std::shared_ptr<Texture> texture);
    void setSourcePath(const std::string& pngPath);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setMaintainAspectRatio(bool m) { maintainAspectRatio_ = m; invalidate(INVALIDATION_FLAG_LAYOUT); }
    void setTextureScale(double s) { textureScale_ = s; invalidate(INVALIDATION_FLAG_SIZE); }
    void setColor(uint32_t rgb);
    bool isLoaded() const { return texture_ != nullptr; }

protected:
    void draw() override;

private:
    std::shared_ptr<Texture> texture_;
    Image* image_ = nullptr;
    bool maintainAspectRatio_ = true;
    double textureScale_ = 1;
    uint32_t color_ = 0xFFFFFF;
};

} // namespace engine
