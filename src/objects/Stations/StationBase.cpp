/*
 * Sets up what every kind of station shares: an empty mesh batch for derived constructors to fill,
 * and a touch handler that reports the station's index. Both indices start at -1 until the
 * station's maker sets them.
 */
#include "objects/Stations/StationBase.h"

#include "engine/display/MeshBatch.h"
#include "engine/events/Bus.h"
#include "engine/input/TouchEvent.h"
#include "system/Events.h"

StationBase::StationBase() : GameObject(0, 0) {
    addTag(TagStationBase);
    stationID = -1;
    planetID = -1;
    meshBatch = addChild(std::make_shared<engine::MeshBatch>());
    addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouch(e); });
}

StationBase::~StationBase() = default;

void StationBase::onTouch(engine::Event& event) {
    auto* touch = dynamic_cast<engine::TouchEvent*>(&event);
    if (!touch) return;
    auto touches = touch->getTouches(this);
    if (touches.size() != 1 || touches[0]->phase != engine::TouchPhase::Ended) return;
    engine::Bus::get().dispatchEventWith(Events::STATION_SELECTED, true, stationID);
}

void StationBase::Destroy() {
    removeEventListener(engine::EventType::TOUCH, this);
    // The batch pointer is cleared once the child is removed, so a repeated call skips this step.
    if (meshBatch) {
        meshBatch->clear();
        removeChild(meshBatch, true);
        meshBatch = nullptr;
    }
    GameObject::Destroy();
}
