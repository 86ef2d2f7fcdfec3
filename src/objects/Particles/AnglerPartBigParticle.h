#pragma once
// A big fragment of an organic (angler) ship: the same drift, spin and fade as
// a big hull fragment, with a pool of its own.
#include "objects/Particles/ShipPartBigParticle.h"

class AnglerPartBigParticle : public ShipPartBigParticle {
public:
    AnglerPartBigParticle(const std::string& textureName, GameObject* parent, double offset);
    static std::shared_ptr<AnglerPartBigParticle> Get(const std::string& textureName, GameObject* parent,
                                                      double offset);
    void Destroy() override;

    static ParticleCache<AnglerPartBigParticle> cache;
};
