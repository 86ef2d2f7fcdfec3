/*
 * Gives one star picture a random cycle of 2 to 6 seconds and derives its place, size and
 * brightness from how far through that cycle it is. Update only adds to the time; SetPos works
 * everything out afresh from it, so a long frame causes no drift.
 */
#include "render/HyperSpacePartical.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "base/screen.h"
#include "base/GameAtlases.h"

HyperSpacePartical::HyperSpacePartical(const std::function<double()>& draw) {
    std::mt19937_64 own;
    if (!draw) own.seed(std::random_device{}());
    auto random = [&] { return draw ? draw() : std::uniform_real_distribution<double>(0.0, 1.0)(own); };
    maxTime = 1;
    fullTime = 1;
    std::shared_ptr<engine::Texture> tex;
    if (GameAtlases::VECTOR_SPRITES) {
        auto all = GameAtlases::VECTOR_SPRITES->getTextures("SpaceStar");
        if (!all.empty()) tex = all.front();
    }
    auto img = std::make_shared<engine::Image>(tex);
    _image = addChild(img);
    _image->setScaleY(0.3);
    maxTime = 6;
    fullTime = maxTime / 3 + random() * maxTime * 2 / 3;
    time = fullTime * random();
    // Slow streaks are long and dim, quick ones short and bright: a fullTime of 6 gives alpha 0.5
    // and scaleX 1.5, one of 2 gives 1.17 and 0.83.
    _image->setAlpha(1 - fullTime / maxTime + 0.5);
    _image->setScaleX(fullTime / maxTime + 0.5);
}

void HyperSpacePartical::Update(double dt) {
    time += dt;
    SetPos();
}

void HyperSpacePartical::SetPos() {
    const double D = std::max(screen::width, screen::height);
    const double f = fullTime > 0 ? std::fmod(time, fullTime) / fullTime : 0;
    // The flight ends 0.75 of the longer screen side from the centre. With the centre mid-screen
    // that lies beyond the corners, which are at most 0.71 of that side away.
    const double L = D * 0.5 * 1.5;
    setX(centerX + f * L * std::cos(direction));
    setY(centerY + f * L * std::sin(direction));
    setScale(f * 0.8 + (1 - fullTime / maxTime) * 0.5);
    setAlpha(f * 0.8 + 0.2);
    if (_image) _image->setRotation(direction);
}

void HyperSpacePartical::Destroy() {
    auto self = weak_from_this().lock();
    if (_image) {
        removeChild(_image, true);
        _image = nullptr;
    }
    removeFromParent(true);
}
