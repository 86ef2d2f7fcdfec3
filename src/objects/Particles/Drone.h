#pragma once
// The planet scan drone: flies out of the player's ship, circles the scanned
// body twice on an inward spiral (from its launch distance down to half the
// body's size, at a quarter turn per second), then reports the scan. While it
// circles, the body's image is pixelated and tinted in a pulsing scan colour,
// and the HUD shows the progress in percent.
#include <cstdint>
#include <numbers>

#include "objects/ParticleBase.h"
#include "objects/Particles/WorldRef.h"

class PlanetSputAst;

class Drone : public ParticleBase {
public:
    Drone(GameObject* ship, PlanetSputAst* body, ParticleServices& services);
    static std::shared_ptr<Drone> Get(GameObject* ship, PlanetSputAst* body, ParticleServices& services);
    void UpdateParams(GameObject* ship, PlanetSputAst* body);
    void Update(double dt) override;
    void Destroy() override;

    WorldRef _parent;
    WorldRef _target;           // the body being scanned
    bool getOrbit = false;
    double orbitSize = 0;
    double orbitSizeEnd = 0;
    double orbitSizeCurrent = 0;
    double angleSpeed = std::numbers::pi / 2;
    double currAngle = 0;
    double AngleDistanceDone = 0;
    int32_t circlesPath = 2;
    uint32_t baseColor = 0;
    uint32_t scanColor = 0x9999FF;
    double smokeTime = 0;
    double percentDone = 0;

    // The body tint for a travelled angle: scanColor OR NOT(v * 0x01010101), v in 0..120.
    static uint32_t ScanTint(uint32_t scanColor, double angleDone);

    static ParticleCache<Drone> cache;

private:
    PlanetSputAst* body() const;
    void sendProgress() const;
};
