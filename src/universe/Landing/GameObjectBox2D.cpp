/*
 * Numbers and counts the surface objects and copies a body's place and angle to its sprite, scaled
 * from physics to display units.
 */
#include "universe/Landing/GameObjectBox2D.h"

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/Convert.h"

int32_t GameObjectBox2D::_global_id = 0;
int32_t GameObjectBox2D::_total_count = 0;

GameObjectBox2D::GameObjectBox2D(int32_t x, int32_t y, b2Body* body) {
    setPosition(x, y);
    b2Body_ = body;
    if (body) b2Body_use = true;
    _id = _global_id;
    _global_id = engine::wrapAdd(_global_id, 1);
    ++_total_count;
}

void GameObjectBox2D::Update(double dt, double worldScale) {
    if (!b2Body_use || !b2Body_) return;
    const b2Vec2& c = b2Body_->GetWorldCenter();
    setPosition(c.x * worldScale, c.y * worldScale);
    setRotation(b2Body_->GetAngle());
}

void GameObjectBox2D::Destroy() {
    // Each call lowers the count, so Destroy must run once per object.
    --_total_count;
    if (parent()) removeFromParent(true);
}

int32_t GameObjectBox2D::Distance(const GameObjectBox2D& a, const GameObjectBox2D& b) {
    const double dx = engine::toInt32(a.x() - b.x());
    const double dy = engine::toInt32(a.y() - b.y());
    // Differences of 3.9 and 4.9 are cut to 3 and 4 and give 5.
    return engine::toInt32(std::sqrt(dx * dx + dy * dy));
}
