#pragma once
// Shows its object as a grid of sizeX x sizeY pixel cells of flat colour.
// A size below 1 shows nothing.
#include <cstdint>

#include "engine/filters/FragmentFilter.h"

class PixelateEffect;

class PixelateFilter : public engine::FragmentFilter {
public:
    explicit PixelateFilter(int32_t sizeX = 8, int32_t sizeY = 8);

    int32_t sizeX() const { return _sizeX; }
    int32_t sizeY() const { return _sizeY; }
    void setSizeX(int32_t v);
    void setSizeY(int32_t v);

protected:
    std::unique_ptr<engine::FilterEffect> createEffect() override;

private:
    PixelateEffect* pixelateEffect();
    int32_t _sizeX, _sizeY;
};
