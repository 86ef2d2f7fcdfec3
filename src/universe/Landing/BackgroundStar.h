#pragma once
// One star of a planet's sky as seen from its surface: a tinted star picture,
// or for a black hole with a halo its dark disc with a glowing ring.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine { class Image; }

class LandingArt;

class BackgroundStar : public engine::Sprite {
public:
    static constexpr int32_t starTypeCommon = 0;
    static constexpr int32_t starTypeBlackHole = 1;
    static constexpr int32_t starTypePulsar = 2;
    static constexpr int32_t starTypeMagnetar = 3;
    static constexpr int32_t starTypeQuark = 4;

    explicit BackgroundStar(int32_t kind, const LandingArt& art);
    // Pulsars, magnetars and quark stars always show their own pale blue.
    void SetColor(uint32_t color);
    void Destroy();

    int32_t typeThis = 0;
    std::vector<std::shared_ptr<engine::Image>> images;
    engine::Image* color_img = nullptr;

private:
    bool AddImage(const char* name, bool colour, const LandingArt& art);
};
