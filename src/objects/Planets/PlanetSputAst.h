#pragma once
// One body of the current star system with its satellites: the body image
// first, then the satellite rocks circling it. Touching it selects the body.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"

class PlanetDisplays;
class PlanetNew;
class PlanetType;

namespace engine {
class Event;
}

class PlanetSputAst : public GameObject {
public:
    // `seed` is the body's own seed, handed on to its image; `displays`, what
    // the bodies of the game share for their looks, goes to the image and the satellites.
    PlanetSputAst(const PlanetType* type, int32_t temperature, double x, double y, int32_t sputnics, int32_t rings,
                  const std::string& name, uint32_t seed, std::shared_ptr<PlanetDisplays> displays = nullptr);

    void Update(double dt) override;
    void Destroy() override;
    // Turns the body's shading and the satellites' pictures so that their
    // light comes from `angle` (radians, in the system's frame), and keeps it
    // for a display not yet built.
    void UpdateRotation(double angle);

    std::vector<std::shared_ptr<GameObject>> gameObjects; // body first, then satellites
    std::shared_ptr<PlanetNew> planet;
    int32_t group = -1;
    int32_t systemId = -1;
    std::string fullName;

private:
    static bool zort(const engine::DisplayObject& a, const engine::DisplayObject& b);
    void onTouch(engine::Event& e);
};
