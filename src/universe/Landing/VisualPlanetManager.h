#pragma once
// A surface manager whose objects are also handed to the surface renderer.
#include "universe/Landing/PlanetManagerBase.h"

class LandingArt;
class PlanetRender;

class VisualPlanetManager : public PlanetManagerBase {
public:
    explicit VisualPlanetManager(PlanetRender* render);

    void AddObject(std::shared_ptr<GameObjectBox2D> object) override;
    void Destroy() override;

    PlanetRender* RENDER = nullptr;
    // The pictures of the landing the renderer shows (none without a renderer).
    const LandingArt& art() const;
};
