#pragma once
// Dust and weather of the surface: pooled dust puffs as world objects, and a
// fixed set of thirty weather flakes drifting across the screen against the
// rover's motion, moved by time.
#include <cstdint>
#include <memory>
#include <vector>

#include "universe/Landing/VisualPlanetManager.h"

class b2World;
class PlanetVisual;
class weatherPart;

class PlanetParticlesManager : public VisualPlanetManager {
public:
    PlanetParticlesManager(PlanetRender* render, b2World* world, double worldScale);
    ~PlanetParticlesManager() override;

    void CreateWeather(const PlanetVisual& visual);
    // `shiftX`: pixels the rover moved right since the last frame.
    void UpdateWeather(double dt, double shiftX);
    // The weather spread over a screen of another size, each flake where it was in proportion.
    void fitToScreen(double width, double height);
    void AddDirt(double x, double y, double speedX, double speedY, uint32_t color, double ageReset);
    void Destroy() override;

    int32_t weatherPartsBorders = 50;
    int32_t weatherParts_len = 0;
    std::vector<std::unique_ptr<weatherPart>> weatherParts;
    int32_t weatherLevel = 0;
    // The screen the weather wraps in (logical pixels).
    double viewWidth = 0, viewHeight = 0;

private:
    b2World* world = nullptr;
    double worldScale = 1;
};
