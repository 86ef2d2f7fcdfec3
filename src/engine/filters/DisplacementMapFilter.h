#pragma once
// Moves the pixels of an object by the colours of a map texture: a pixel shows
// the object at (x + (cx - 0.5) * scaleX, y + (cy - 0.5) * scaleY), where cx and cy
// are the map's chosen channels (0..1) under the pixel. The map lies at
// (mapX, mapY) in the object's points, scaled by mapScaleX/Y; outside it (unless
// it repeats) nothing moves. Pixels moved in from outside the object are clear.
#include <memory>

#include "engine/filters/FragmentFilter.h"

namespace engine {

class Texture;

class DisplacementMapFilter : public FragmentFilter {
public:
    // Channel names as the runtime numbers them.
    enum Channel : unsigned { Red = 1, Green = 2, Blue = 4, Alpha = 8 };

    DisplacementMapFilter(std::shared_ptr<Texture> map = nullptr, unsigned componentX = Red, unsigned componentY = Red,
                          double scaleX = 0, double scaleY = 0);

    const std::shared_ptr<Texture>& mapTexture() const { return map_; }
    void setMapTexture(std::shared_ptr<Texture> t) { map_ = std::move(t); }
    unsigned componentX() const { return componentX_; }
    unsigned componentY() const { return componentY_; }
    void setComponentX(unsigned c) { componentX_ = c; }
    void setComponentY(unsigned c) { componentY_ = c; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    double mapX() const { return mapX_; }
    double mapY() const { return mapY_; }
    void setMapX(double v) { mapX_ = v; }
    void setMapY(double v) { mapY_ = v; }
    double mapScaleX() const { return mapScaleX_; }
    double mapScaleY() const { return mapScaleY_; }
    void setMapScaleX(double v) { mapScaleX_ = v; }
    void setMapScaleY(double v) { mapScaleY_ = v; }
    bool mapRepeat() const { return mapRepeat_; }
    void setMapRepeat(bool r) { mapRepeat_ = r; }

protected:
    std::unique_ptr<FilterEffect> createEffect() override;

private:
    class Effect;
    std::shared_ptr<Texture> map_;
    unsigned componentX_, componentY_;
    double scaleX_, scaleY_;
    double mapX_ = 0, mapY_ = 0, mapScaleX_ = 1, mapScaleY_ = 1;
    bool mapRepeat_ = false;
};

} // namespace engine
