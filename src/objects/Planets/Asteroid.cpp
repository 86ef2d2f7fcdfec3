/*
 * Builds a small tinted rock picture and moves it round a flat orbit about this object's origin.
 * The constructor stores the orbit but does not place the picture; Update advances the angle,
 * derives the place from it and picks the drawing depth from the side of the orbit.
 */
#include "objects/Planets/Asteroid.h"
#include "engine/MathConstants.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "objects/Planets/PlanetDisplays.h"
#include "base/Rndm.h"
#include "base/screen.h"

const std::vector<uint32_t> Asteroid::colors = {0xFF503723, 0xFF5E6A73, 0xFF757575, 0xFF85735B};

namespace {
}

Asteroid::Asteroid(int32_t sizeArg, int32_t radiusArg, double speedArg, double angleArg,
                   const PlanetDisplays* displays)
    : GameObject(0, 0) {
    std::shared_ptr<engine::Texture> tex;
    if (displays && displays->atlases.planets) {
        auto list = displays->atlases.planets("Sputnic");
        if (!list.empty()) tex = list.front();
    }
    if (tex) {
        img = std::make_shared<engine::Image>(tex);
        addChild(img);
        img->setWidth(sizeArg);
        img->setHeight(sizeArg);
        // Turned about its centre; placed by its top left as unturned.
        img->setPivotX(tex->width() / 2);
        img->setPivotY(tex->height() / 2);
    } else {
        engine::Log::errorOnce("Asteroid: no \"Sputnic\" texture in the planets atlas");
    }
    // Drawn even without a picture, so the shared random sequence advances the same either way.
    // The clamp keeps the index inside colors should the upper bound itself come up.
    int32_t i = Rndm::integer(0, static_cast<double>(colors.size()));
    tint = colors[static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(colors.size()) - 1))];
    if (img) img->setColor(tint & 0xFFFFFF);
    angle = angleArg;
    speed = speedArg;
    radius = radiusArg;
    size = sizeArg;
}

void Asteroid::Update(double dt) {
    if (killMe) return;
    // The orbit speed is a step per frame at the measured frame rate.
    angle += speed * dt * screen::calc_fps;
    // The ellipse is six times as wide as it is high: radius 60 reaches 60 to each side but only
    // 10 up and down.
    imgX = std::sin(angle / kPi) * radius;
    imgY = std::cos(angle / kPi) / 6 * radius;
    // The image is placed by its central pivot, so half the size is added to the top left corner.
    if (img) img->setPosition(imgX + size / 2.0, imgY + size / 2.0);
    depth = imgY < 0 ? DEPTH_BEHIND : DEPTH_FRONT;
}

void Asteroid::setImageRotation(double radians) {
    if (img) img->setRotation(radians);
}

void Asteroid::Destroy() {
    if (img) {
        removeChild(img.get());
        img.reset();
    }
    GameObject::Destroy();
}
