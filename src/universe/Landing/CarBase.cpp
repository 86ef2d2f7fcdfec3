/*
 * Loads four hull pictures, sizes them by one over the given scale and stacks them as children; a
 * missing picture is skipped. The base class moves the whole sprite with the body, so the layers
 * are placed only once here.
 */
#include "universe/Landing/CarBase.h"

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "universe/Landing/LandingArt.h"

CarBase::CarBase(b2Body* body, int32_t scale, uint32_t color, const LandingArt& art) : GameObjectBox2D(0, 0, body) {
    const double s = 1.0 / scale;
    image_drill = art.Image("planetDrill");
    image = art.Image("CarBody");
    image_color = art.Image("CarColorBody");
    image_light = art.Image("carLight");
    for (engine::Image* im : {image.get(), image_color.get()}) {
        if (!im) continue;
        im->setPivotX(im->width() / 2);
        // The pivot lies 8 points above the middle, so the hull is drawn slightly below the body's
        // centre.
        im->setPivotY(im->height() / 2 - 8);
        im->setScale(s);
    }
    if (image_color) {
        image_color->setColor(color & 0xFFFFFF);
        image_color->setAlpha(0.75);
        image_color->setBlendMode(engine::BlendMode::Multiply);
    }
    const double bodyW = image ? image->width() : 0, bodyH = image ? image->height() : 0;
    if (image_drill) {
        image_drill->setPivotX(image_drill->height() / 2);
        image_drill->setPivotY(0);
        image_drill->setScale(s);
        image_drill->setX(bodyW * 0.25);
        // The drill's travel and rest position come from its height: 44 gives a length of 22 and a
        // start at -20.
        image_drill_pathLen = engine::toInt32(image_drill->height() * 0.5);
        image_drill_pathStartY = image_drill->height() / -2.2;
        image_drill->setY(image_drill_pathStartY);
    }
    if (image_light) {
        image_light->setScale(s);
        image_light->setPosition(bodyW * 0.5 - 20, bodyH * -0.5);
        image_light->setBlendMode(engine::BlendMode::Add);
        image_light->setAlpha(0.5);
    }
    // The order is the draw order: the drill stays behind the hull, and the tint must follow the
    // hull it multiplies.
    for (const auto& im : {image_drill, image, image_color, image_light})
        if (im) addChild(im);
}

void CarBase::Destroy() {
    for (std::shared_ptr<engine::Image>* im : {&image, &image_color, &image_drill, &image_light}) {
        if (*im && (*im)->parent()) (*im)->removeFromParent(true);
        im->reset();
    }
    if (parent()) removeFromParent(true);
    GameObjectBox2D::Destroy();
}
