/*
 * Shows the world objects and keeps the view on the camera object. Objects enter through Add and
 * are held in obj and on layer1 until Update finds killMe set; Remove then destroys the physics
 * body and clears rendered, which tells the owning manager that it may let the object go. Update
 * also eases the zoom, places the layers and runs the shake.
 */
#include "universe/Landing/PlanetRender.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "render/LinesBatch.h"
#include "base/screen.h"
#include "universe/Landing/GameObjectBox2D.h"

// The shake and zoom are static, so they are shared by all renderers and outlast any one of them;
// the constructor applies the current viewScale to its new object layer.
double PlanetRender::SHAKE = 0;
double PlanetRender::viewScale = 1;
double PlanetRender::viewScaleDest = 1;

PlanetRender::PlanetRender(b2World* world) : b2World_(world) {
    layer0 = std::make_shared<engine::Sprite>();
    layer1 = std::make_shared<engine::Sprite>();
    layer1->setScale(viewScale);
    layerSurface = std::make_shared<engine::Sprite>();
    lineBatch = std::make_shared<LinesBatch>();
    layer2 = std::make_shared<engine::Sprite>();
    layer_weather = std::make_shared<engine::Sprite>();
    // The order of these calls is the drawing order, so the ground lines cover the world objects
    // and the weather lies on top.
    addChild(layer0);
    addChild(layer1);
    addChild(layerSurface);
    addChild(lineBatch);
    addChild(layer2);
    addChild(layer_weather);
    viewWidth = screen::width;
    viewHeight = screen::height;
}

PlanetRender::~PlanetRender() = default;

// Lower depths are drawn first; a child that is not a world object counts as depth 0.
bool PlanetRender::zort(const engine::DisplayObject& a, const engine::DisplayObject& b) {
    const auto* ga = dynamic_cast<const GameObjectBox2D*>(&a);
    const auto* gb = dynamic_cast<const GameObjectBox2D*>(&b);
    return (ga ? ga->depth : 0) < (gb ? gb->depth : 0);
}

void PlanetRender::Add(const std::shared_ptr<GameObjectBox2D>& object, int32_t) {
    if (!object || object->rendered || !layer1) return;
    object->setTouchable(true);
    obj.push_back(object);
    layer1->addChild(object);
    ++count;
    object->rendered = true;
    layer1->sortChildren(zort);
}

// The index is a shortcut that is checked before use; if it doesn't match, the list is searched.
// The caller must hold its own reference, since erasing the entry may drop the last one in the
// list while the object is still being used below.
void PlanetRender::Remove(GameObjectBox2D& object, int32_t index) {
    if (!object.rendered) return;
    if (layer1 && object.parent() == layer1.get()) layer1->removeChild(&object, false);
    if (index >= 0 && index < count && obj[static_cast<size_t>(index)].get() == &object) {
        obj.erase(obj.begin() + index);
    } else {
        for (size_t i = 0; i < obj.size(); ++i)
            if (obj[i].get() == &object) { obj.erase(obj.begin() + static_cast<long>(i)); break; }
    }
    if (object.b2Body_use && object.b2Body_ && b2World_) b2World_->DestroyBody(object.b2Body_);
    object.b2Body_ = nullptr;
    object.rendered = false;
    --count;
}

void PlanetRender::Update(double dt) {
    if (viewScaleDest != viewScale) {
        // The step is a share of the remaining gap: from 1 towards 2 with dt 0.03 the scale gains
        // 0.02. Such easing never quite arrives, hence the snap below 0.005.
        viewScale = viewScale + (viewScaleDest - viewScale) / 1.5 * dt;
        layer1->setScale(viewScale);
        if (std::abs(viewScaleDest - viewScale) < 0.005) {
            viewScale = viewScaleDest;
            layer1->setScale(viewScaleDest);
        }
    }
    int32_t i = 0;
    while (i < count) {
        std::shared_ptr<GameObjectBox2D> o = obj[static_cast<size_t>(i)];
        if (o->killMe) {
            // Removal shifts the next object into slot i and lowers count, so i must not advance
            // here.
            Remove(*o, i);
            o->rendered = false;
            continue;
        }
        o->setVisible(true);
        ++i;
    }
    if (GameObjectBox2D* cam = camera()) {
        const double x = viewWidth * 0.5 - cam->x();
        // The camera object sits two thirds of the way down: in an 800 by 600 view, one at (1000,
        // 500) puts the layer at (-600, -100).
        const double y = viewHeight / 1.5 - cam->y();
        layer1->setPosition(x, y);
        lineBatch->setPosition(x, y);
        setY(shakeShift);
    }
    if (SHAKE > 0) {
        shakeProcess = shakeProcess + M_PI * dt * 4;
        // The phase gains 4 pi a second, which makes two swings a second; a SHAKE of 30 peaks at
        // 10 pixels. The shift computed here is applied by the next Update.
        shakeShift = std::sin(shakeProcess) * SHAKE / 3;
        SHAKE = SHAKE - SHAKE * 0.5 * dt;
        if (SHAKE < 0.01) SHAKE = 0;
    }
}

void PlanetRender::fitToScreen(double width, double height) {
    if (width <= 0 || height <= 0) return;
    viewWidth = width;
    viewHeight = height;
    if (GameObjectBox2D* cam = camera(); cam && layer1) {
        const double x = viewWidth * 0.5 - cam->x(), y = viewHeight / 1.5 - cam->y();
        layer1->setPosition(x, y);
        if (lineBatch) lineBatch->setPosition(x, y);
    }
}

// Gives 1 at the camera and falls with the squared distance: with a longest side of 1000, a point
// 500 away gives about 0.83. Beyond roughly 1.22 sides the result is negative.
double PlanetRender::GetDistancePercent(double x, double y) const {
    GameObjectBox2D* cam = camera();
    if (!cam) return 0;
    const double dx = cam->x() - x, dy = cam->y() - y;
    const double side = screen::maxSide;
    return 1 - (dx * dx + dy * dy) / (1.5 * side * side);
}

void PlanetRender::Destroy() {
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<GameObjectBox2D> o = obj[static_cast<size_t>(i)];
        if (!o) continue;
        // Objects leave the layer undisposed first, because the layer itself is disposed further
        // down and the managers may still hold them.
        if (layer1 && o->parent() == layer1.get()) layer1->removeChild(o.get(), false);
        if (o->b2Body_use && o->b2Body_ && b2World_) {
            if (b2Fixture* f = o->b2Body_->GetFixtureList()) o->b2Body_->DestroyFixture(f);
            b2World_->DestroyBody(o->b2Body_);
            o->b2Body_ = nullptr;
        }
        o->rendered = false;
        o->killMe = true;
        obj[static_cast<size_t>(i)] = nullptr;
    }
    for (std::shared_ptr<engine::Sprite>* layer : {&layer1, &layer0, &layerSurface, &layer2, &layer_weather}) {
        if (*layer) {
            removeChild(layer->get(), true);
            layer->reset();
        }
    }
    obj.clear();
    count = 0;
    if (lineBatch) {
        lineBatch->clear();
        removeChild(lineBatch.get(), true);
        lineBatch.reset();
    }
    removeEventListeners();
    if (parent()) removeFromParent(true);
}
