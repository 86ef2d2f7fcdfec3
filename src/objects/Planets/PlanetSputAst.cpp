/*
 * Builds a body and its circling rocks as children of one object, then moves and lights them
 * together. Each Update advances them all and re-sorts the children by Y, so that a rock passes
 * behind the body and in front of it as it circles. A finished touch sends systemId over the bus.
 * The body stays first in gameObjects, and the lighting code relies on that.
 */
#include "objects/Planets/PlanetSputAst.h"

#include "engine/Convert.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/input/TouchEvent.h"
#include "objects/Planets/Asteroid.h"
#include "objects/Planets/PlanetNew.h"
#include "system/Events.h"
#include "base/Rndm.h"

PlanetSputAst::PlanetSputAst(const PlanetType* type, int32_t temperature, double x, double y, int32_t sputnics,
                             int32_t rings, const std::string& name, uint32_t seed,
                             std::shared_ptr<PlanetDisplays> displays)
    : GameObject(engine::toInt32(x), engine::toInt32(y)) {
    addTag(TagBody);
    setRotation(Rndm::Float(-0.1, 0.1));
    planet = std::make_shared<PlanetNew>(type, temperature, sputnics, rings, name, seed, -1, displays);
    DisplacmentFilter = planet->DisplacmentFilter;
    addChild(planet);
    gameObjects.push_back(planet);
    planet->setPosition(-planet->planetSize / 2, -planet->planetSize / 2);
    planet->sputnics = sputnics;

    int32_t sum = 0;
    for (int32_t i = 0; i < planet->sputnics; i++) {
        int32_t gap = Rndm::integer(17, 20);
        int32_t size = Rndm::integer(10, 15);
        double k = Rndm::Float(0.05, 0.2);
        int32_t angle = Rndm::integer(0, 360);
        sum += gap;
        // The gaps add up, so each rock circles outside the one before it. With planetSize 100,
        // ringsRadius 0 and gaps of 18 and 19, the radii are 68 and 87.
        int32_t radius = engine::toInt32(sum + planet->planetSize * 0.5 + planet->ringsRadius * 0.5);
        auto rock = std::make_shared<Asteroid>(size, radius, planet->rotationSpeed * k, angle, displays.get());
        addChild(rock);
        gameObjects.push_back(rock);
        rock->setRotation(Rndm::Float(-0.4, 0.4));
    }
    addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouch(e); });
}

bool PlanetSputAst::zort(const engine::DisplayObject& a, const engine::DisplayObject& b) {
    auto* ga = dynamic_cast<const GameObject*>(&a);
    auto* gb = dynamic_cast<const GameObject*>(&b);
    if (!ga || !gb) return false;
    // Smaller Y sorts first and is drawn behind; depth settles equal Y.
    if (ga->Y != gb->Y) return ga->Y < gb->Y;
    return ga->depth < gb->depth;
}

void PlanetSputAst::Update(double dt) {
    if (killMe) return;
    for (size_t i = 0; i < gameObjects.size(); i++)
        if (gameObjects[i]) gameObjects[i]->Update(dt);
    sortChildren(&PlanetSputAst::zort);
}

void PlanetSputAst::UpdateRotation(double angle) {
    if (planet) planet->setShadeRotation(angle);
    // Starts at 1 because index 0 is the body, already turned through its shading.
    for (size_t i = 1; i < gameObjects.size(); i++)
        if (auto* rock = dynamic_cast<Asteroid*>(gameObjects[i].get())) rock->setImageRotation(angle);
}

void PlanetSputAst::onTouch(engine::Event& e) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te) return;
    if (te->touches().size() != 1 || te->touches()[0].phase != engine::TouchPhase::Ended) return;
    engine::Bus::get().dispatchEventWith(Events::PLANET_SELECTED, true, systemId);
}

void PlanetSputAst::Destroy() {
    // The listener captures this, so it goes before the parts are released.
    removeEventListener(engine::EventType::TOUCH, this);
    for (auto& o : gameObjects) {
        if (o) o->Destroy();
        o.reset();
    }
    // The body was destroyed through the list; this drops the second reference to it.
    planet.reset();
    gameObjects.clear();
    GameObject::Destroy();
}
