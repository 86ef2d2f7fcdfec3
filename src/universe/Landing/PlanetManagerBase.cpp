/*
 * Keeps the list of game objects and updates them in order. RemoveObject only raises killMe; a
 * later Update drops the object, once its rendered flag is clear. Destroy ends the listed objects
 * without that wait, and AddObject then refuses newcomers.
 */
#include "universe/Landing/PlanetManagerBase.h"

#include "universe/Landing/GameObjectBox2D.h"

PlanetManagerBase::PlanetManagerBase() = default;
PlanetManagerBase::~PlanetManagerBase() = default;

void PlanetManagerBase::AddObject(std::shared_ptr<GameObjectBox2D> object) {
    if (destroyed_ || !object) return;
    obj.push_back(std::move(object));
    ++count;
}

void PlanetManagerBase::RemoveObject(GameObjectBox2D& object) {
    object.killMe = true;
}

void PlanetManagerBase::Update(double dt, double worldScale) {
    int32_t i = 0;
    while (i < count) {
        // The copy keeps the object alive after the erase, so its Destroy can still run. After an
        // erase i stays put, since the next object has moved into that slot.
        std::shared_ptr<GameObjectBox2D> keep = obj[static_cast<size_t>(i)];
        GameObjectTemp = keep.get();
        if (!GameObjectTemp->killMe) {
            GameObjectTemp->Update(dt, worldScale);
        } else if (!GameObjectTemp->rendered) {
            obj.erase(obj.begin() + i);
            GameObjectTemp->Destroy();
            --count;
            continue;
        }
        ++i;
    }
    GameObjectTemp = nullptr;
}

void PlanetManagerBase::Destroy() {
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<GameObjectBox2D> o = obj[static_cast<size_t>(i)];
        o->killMe = true;
        o->Destroy();
        obj[static_cast<size_t>(i)] = nullptr;
    }
    obj.clear();
    count = 0;
    destroyed_ = true;
}
