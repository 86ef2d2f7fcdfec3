/*
 * Keeps the cell size and passes it to the effect, both at creation and on later changes.
 */
#include "base/PixelateFilter.h"

#include "base/PixelateEffect.h"

PixelateFilter::PixelateFilter(int32_t sizeX, int32_t sizeY) : _sizeX(sizeX), _sizeY(sizeY) {}

std::unique_ptr<engine::FilterEffect> PixelateFilter::createEffect() {
    auto e = std::make_unique<PixelateEffect>();
    e->_sizeX = _sizeX;
    e->_sizeY = _sizeY;
    return e;
}

// The cast holds because createEffect makes only this type.
PixelateEffect* PixelateFilter::pixelateEffect() { return static_cast<PixelateEffect*>(effect()); }

void PixelateFilter::setSizeX(int32_t v) {
    _sizeX = v;
    // Without an effect yet, the stored size is enough: createEffect copies it.
    if (PixelateEffect* e = pixelateEffect()) e->_sizeX = v;
    setRequiresRedraw();
}

void PixelateFilter::setSizeY(int32_t v) {
    _sizeY = v;
    if (PixelateEffect* e = pixelateEffect()) e->_sizeY = v;
    setRequiresRedraw();
}
