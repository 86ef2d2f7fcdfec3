#pragma once
// The rover: a hull with three wells, three sprung axles and three driven
// wheels in the surface physics world, its sprites, and its per-frame drive
// (two motor modes, fuel, hull, the anti-gravity engines with their charge).
#include <box2d/b2_math.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "universe/Landing/VisualPlanetManager.h"

class b2World;
class b2Body;
class b2Fixture;
class b2RevoluteJoint;
class b2PrismaticJoint;
class CarBase;
class CarEngines;

class PlanetCarsManager : public VisualPlanetManager {
public:
    PlanetCarsManager(PlanetRender* render, b2World* world, double worldScale, uint32_t color);
    ~PlanetCarsManager() override;

    void Destroy() override;
    void Update(double dt, double scale) override;
    // Toggles the slow, economical mode; true when it has just been entered.
    bool SwitchMotorMode();

    b2World* world = nullptr;
    double worldScale = 1;
    double carScale = 4;
    double fuel_max = 1200, fuel = 1200;
    double hull_max = 100, hull = 100;
    double enginesPowerPercent = 0;
    b2Body* car = nullptr;
    std::vector<b2Body*> wheels;
    double wheelRadius = 35;
    bool left = false, right = false, up = false;
    double motorSpeed = 0;
    double maxSpeed = 15;
    double flyHeight = 0;
    std::shared_ptr<CarBase> carObject;
    std::shared_ptr<CarEngines> carEnginesObject;

    // Within the surface package.
    std::vector<b2RevoluteJoint*> RevoluteJoints;
    std::vector<b2PrismaticJoint*> AxlePrismaticJoints;
    b2Vec2 upperForce{0, 0};
    double maxAntigravityForce = 0, maxAntigravityForcePerSec = 0;
    double enginesEnergy = 5;
    bool enginesActive = false;
    double motorAccel = 5;
    double fuelKoef = 2;

    double carWidth = 35, carHeight = 10, carPosX = 320, carPosY = 250;

private:
    void MakeBox2DCar();
    void MakeCarSprites(uint32_t color);

    static constexpr double degreesToRadians = 0.0174532925;
    double axleContainerHeight = 20;
    std::vector<b2Fixture*> carFixtures;
    std::vector<b2Fixture*> axleContainerFixtures;
    std::vector<b2Body*> axles;
    std::vector<b2Fixture*> axleFixtures;
    std::vector<b2Fixture*> wheelsFixtures;
};
