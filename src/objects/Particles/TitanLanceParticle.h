#pragma once
// The titan lance: a broad beam fired straight along the firer's nose for a
// second and a half, pulsing in width and opacity. It hits only a ship inside
// its corridor (sideways distance within 0.7 of the ship's radius, at most 60
// degrees off the nose, within 45 star-system units), once; while it keeps
// burning there it flashes every 0.2 s. Each lance keeps its own share of the
// shared lance sound loop under its PartId, and stops it whenever it ends,
// also when it is removed from outside (a change of star system).
#include "objects/Particles/BeamParticle.h"

class TitanLanceParticle : public BeamParticle {
public:
    // Numbers after firer and target: damage, (unused), mount offset, width factor.
    TitanLanceParticle(const std::string& textureName, GameObject* firer, GameObject* target, double damage,
                       double unused1, double shiftX, double widthKoef, ParticleServices& services);
    static std::shared_ptr<TitanLanceParticle> Get(const std::string& textureName, GameObject* firer,
                                                   GameObject* target, double damage, double unused1, double shiftX,
                                                   double widthKoef, ParticleServices& services);
    void UpdateParams(GameObject* firer, GameObject* target, double damage, double unused1, double shiftX,
                      double widthKoef);
    void Update(double dt) override;
    void Destroy() override;

    engine::Image* impactImage = nullptr;
    double _widthKoef = 0;
    int32_t PartId = 0;
    double impactTimer = 0;
    // The lance's sound loop is running.
    bool loopOn = false;

    static constexpr uint32_t impactColor = 0xFFFFCD7A;
    static int32_t PartId_global;
    static ParticleCache<TitanLanceParticle> cache;

private:
    void stopLoop();
};
