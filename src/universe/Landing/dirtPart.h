#pragma once
// A pooled puff of dust, smoke or exhaust on the surface: it flies straight,
// spins, fades out within a second and goes back to its pool.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "universe/Landing/GameObjectBox2D.h"

namespace engine { class Image; }
class LandingArt;

class dirtPart : public GameObjectBox2D {
public:
    // A particle from the pool (last in, first out) or a new one; `name` does not change the picture.
    // A new one takes its picture from `art`.
    static std::shared_ptr<dirtPart> Get(const std::string& name, double speedX, double speedY, uint32_t color,
                                         double ageReset, const LandingArt& art);
    dirtPart(const std::string& name, double speedX, double speedY, uint32_t color, double ageReset,
             const LandingArt& art);

    // `ageReset` 1 restarts the life; less keeps part of the time already lived.
    void UpdateParams(double speedX, double speedY, uint32_t color, double ageReset);
    void Update(double dt, double worldScale) override;
    // Back to the pool; the picture stays with the particle.
    void Destroy() override;

    double lived() const { return liveTime; }
    static size_t pooled() { return cache.size(); }
    static void clearPool() { cache.clear(); }

    std::shared_ptr<engine::Image> img;

private:
    double liveTime = 0;
    static constexpr double liveTimeMax = 1;
    static std::vector<std::shared_ptr<dirtPart>> cache;
};
