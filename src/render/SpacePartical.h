#pragma once
// One drifting sprite of the parallax particle field: a dust star, a smoke or
// storm cloud, a warp streak or the lightning bolt. Its image hangs at the
// part's origin; callers that want it centred set the pivot.
#include <cstdint>
#include <memory>

#include "objects/GameObject.h"

namespace engine {
class Image;
class Texture;
} // namespace engine

class SpacePartical : public GameObject {
public:
    explicit SpacePartical(std::shared_ptr<engine::Texture> texture);
    ~SpacePartical() override;

    void Update(double dt) override;
    void Destroy() override;
    static void InitTextures();
    // Textures back to unset (tests, context loss).
    static void resetTextures();

    engine::Image* _image = nullptr;
    double baseScale = 0;
    double _x_speed = 0, _y_speed = 0;
    double _speed_coef = 0;
    bool isStormCloud = false, isAsteroid = false, isWarpLine = false;
    int32_t size = 10;

    static std::shared_ptr<engine::Texture> _txtr_partical1, _txtr_smoke1, _txtr_smoke2, _txtr_smoke3,
        _txtr_warpline;
    static bool _txtr_inited;
};
