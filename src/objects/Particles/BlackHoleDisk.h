#pragma once
// The rotating disk of a black hole. Built anew for each request and disposed
// at its end; its body counts the disks it carries.
#include <cstdint>
#include <memory>

#include "objects/GameObject.h"

namespace engine {
class Image;
}
class PlanetNew;

class BlackHoleDisk : public GameObject {
public:
    BlackHoleDisk(GameObject* body, double rotSpeed, double rotation, double x, double y, double scale, bool additive,
                  uint32_t colour);
    // Always a new disk (set up twice, as its callers expect).
    static std::shared_ptr<BlackHoleDisk> Get(GameObject* body, double rotSpeed, double rotation, double x, double y,
                                              double scale, bool additive, uint32_t colour);
    void UpdateParams(GameObject* body, double rotSpeed, double rotation, double x, double y, double scale,
                      bool additive, uint32_t colour);
    void Update(double dt) override;
    // Lowers the body's disk count and disposes the disk; the live-object count stays raised.
    void Destroy() override;

    double rot_speed = 0;
    engine::Image* _img = nullptr;
    std::weak_ptr<PlanetNew> planet;
};
