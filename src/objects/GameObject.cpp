/*
 * Numbers each new object, keeps a live count and measures truncated distances.
 */
#include "objects/GameObject.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/Log.h"

int32_t GameObject::_global_id = 0;
int32_t GameObject::_total_count = 0;

GameObject::GameObject(int32_t x, int32_t y) {
    setPosition(x, y);
    _id = _global_id;
    _global_id = engine::wrapAdd(_global_id, 1);
    _total_count = engine::wrapAdd(_total_count, 1);
}

void GameObject::Destroy() {
    // The destructor does not touch the count, so a second Destroy would lower it twice.
    _total_count = engine::wrapSub(_total_count, 1);
    // The parent may hold the last reference: keep this object alive until the call returns.
    auto self = weak_from_this().lock();
    if (parent()) removeFromParent(true);
}

int32_t GameObject::Distance(const GameObject* a, const GameObject* b) {
    if (!a || !b) {
        engine::Log::error("GameObject::Distance: missing object");
        return 0;
    }
    return DistanceToPoint(a->x(), a->y(), b->x(), b->y());
}

int32_t GameObject::DistanceToPoint(double x1, double y1, double x2, double y2) {
    // Truncating before the root can shorten the result: (0, 0) to (3.9, 4.9) has sides of 3 and
    // 4, giving 5 rather than 6.
    double dx = engine::toInt32(x1 - x2);
    double dy = engine::toInt32(y1 - y2);
    return engine::toInt32(std::sqrt(dx * dx + dy * dy));
}
