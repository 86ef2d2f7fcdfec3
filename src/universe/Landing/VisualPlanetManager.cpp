/*
 * Puts each accepted object into both the base manager's list and the renderer; teardown clears
 * the renderer pointer, after which art() returns a default-made set.
 */
#include "universe/Landing/VisualPlanetManager.h"

#include "universe/Landing/GameObjectBox2D.h"
#include "universe/Landing/LandingArt.h"
#include "universe/Landing/PlanetRender.h"

VisualPlanetManager::VisualPlanetManager(PlanetRender* render) : RENDER(render) {}

const LandingArt& VisualPlanetManager::art() const {
    // Static, so the returned reference outlives the call.
    static const LandingArt none;
    return RENDER ? RENDER->art : none;
}

void VisualPlanetManager::AddObject(std::shared_ptr<GameObjectBox2D> object) {
    if (destroyed() || !object) return;
    PlanetManagerBase::AddObject(object);
    if (RENDER) RENDER->Add(object, 0);
}

void VisualPlanetManager::Destroy() {
    PlanetManagerBase::Destroy();
    RENDER = nullptr;
}
