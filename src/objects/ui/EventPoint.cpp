/*
 * Keeps an event marker in place, or on a followed object held only weakly.
 */
#include "objects/ui/EventPoint.h"

EventPoint::EventPoint(int32_t x, int32_t y, const StarSystemEventType* type, int32_t level)
    : GameObject(x, y), Level(level), type(type) {
    addTag(TagEventPoint);
}

void EventPoint::Update(double) {
    if (!follow) return;
    // Once the followed object is gone the lock fails and the marker stays where it last was.
    if (auto o = followingObject.lock()) {
        setX(o->x());
        setY(o->y());
    }
}

void EventPoint::Destroy() {
    type = nullptr;
    followingObject.reset();
    GameObject::Destroy();
}

void EventPoint::FollowObject(const std::shared_ptr<GameObject>& obj) {
    followingObject = obj;
    follow = true;
}
