#pragma once
// A map pin: a small diamond over a downward point, drawn in two colours. Its
// tip floats just above the marked point.
#include <cstdint>

#include "objects/GameObject.h"

namespace engine {
class Canvas;
}

class MapSelection : public GameObject {
public:
    MapSelection(uint32_t topColor, uint32_t bottomColor);
    void Destroy() override;

    engine::Canvas* c = nullptr;
};
