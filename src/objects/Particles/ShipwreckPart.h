#pragma once
// A part of the drifting wreck field a destroyed big ship leaves (hull parts
// in three sizes and floating pilots). A part with a lifetime fades in over a
// second, lives, and fades out over two; one with lifetime 0 never fades.
// Every part ends after a minute without being shown. Parts are pooled by
// sprite name: a pooled part is reused only for the same sprite.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/ParticleBase.h"
#include "objects/Particles/ParticleShipBase.h"

class ShipwreckPart : public ParticleShipBase {
public:
    ShipwreckPart(const std::string& name, double x, double y, double scale, double maxAliveTime);
    static std::shared_ptr<ShipwreckPart> Get(const std::string& name, double x, double y, double scale,
                                              double maxAliveTime);
    void UpdateParams(double x, double y, double maxAliveTime);
    void Update(double dt) override;
    void Destroy() override;

    // A whole wreck field around (x, y): six big parts at exact sixths of a
    // turn, four medium, eight small, and one to three pilots. Distances come
    // from the seeded generator (its draws in a fixed order; each part's spin
    // draws once more while it is taken).
    static std::vector<std::shared_ptr<ShipwreckPart>> GetWreckParts(double x, double y, double size, double scale,
                                                                    double maxAliveTime, bool big, bool medium,
                                                                    bool small, double speed, double vx, double vy,
                                                                    uint32_t colour);

    std::string textureName;
    double rotationDirection = 0;
    double unVisibleTime = 0;
    double maxAliveTime = 0;
    double aliveTime = 0;

    static ParticleCache<ShipwreckPart> cache;
};
