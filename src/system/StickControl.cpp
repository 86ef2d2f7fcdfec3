#include "system/StickControl.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "system/MathE.h"

namespace {

constexpr double kIdleAlpha = 0.2;
constexpr double kActiveAlpha = 0.4;
constexpr double kImageScale = 0.5;

// The first texture (in name order) whose name begins with the prefix; logged when missing.
std::shared_ptr<engine::Texture> firstTexture(const std::string& prefix) {
    if (!StickControl::atlas) {
        engine::Log::errorOnce("stick: no atlas to take the \"" + prefix + "\" image from");
        return nullptr;
    }
    std::vector<std::shared_ptr<engine::Texture>> found = StickControl::atlas->getTextures(prefix);
    if (found.empty() || !found.front()) {
        engine::Log::errorOnce("stick: the atlas has no image named \"" + prefix + "...\"");
        return nullptr;
    }
    return found.front();
}

std::shared_ptr<engine::Image> centredImage(const std::shared_ptr<engine::Texture>& texture) {
    auto img = std::make_shared<engine::Image>(texture);
    if (texture) {
        img->setPivotX(texture->width() / 2);
        img->setPivotY(texture->height() / 2);
    }
    img->setScale(kImageScale);
    img->setTouchable(false);
    return img;
}

} // namespace

double StickControl::X = 0;
double StickControl::Y = 0;
double StickControl::R = 0;
double StickControl::Angle = 0;
bool StickControl::AllowAttack = false;
std::shared_ptr<engine::TextureAtlas> StickControl::atlas;
std::function<bool()> StickControl::isWarpOut;
std::function<void(bool)> StickControl::stopWarp;

void StickControl::reset() {
    X = Y = R = Angle = 0;
    AllowAttack = false;
    atlas.reset();
    isWarpOut = nullptr;
    stopWarp = nullptr;
}

StickControl::StickControl() {
    std::shared_ptr<engine::Texture> knob = firstTexture("stick");
    std::shared_ptr<engine::Texture> base = firstTexture("stick_bg");
    // Base first, so the knob draws on top; both at the control's origin.
    img_startPoint = addChild(centredImage(base));
    img_stick = addChild(centredImage(knob));
    img_stick->setAlpha(1);
    setTouchable(false);
    setAlpha(kIdleAlpha);
}

void StickControl::stopWarpWhenDeflected() {
    if (R > 0 && isWarpOut && isWarpOut() && stopWarp) stopWarp(true);
}

void StickControl::SetStart(double x, double y, double r, int32_t id) {
    setPosition(x, y);
    x_start = x;
    y_start = y;
    touchID = id;
    radius = r;
    setAlpha(kActiveAlpha);
    active = true;
}

void StickControl::Update(double x, double y) {
    if (!active) {
        X = Y = R = Angle = 0;
        return;
    }
    Angle = MathE::CalcAngle(x_start, x, y_start, y);
    X = (x - x_start) / radius;
    Y = (y - y_start) / radius;
    R = std::sqrt(X * X + Y * Y);
    stopWarpWhenDeflected();
    if (R > 1) {
        R = 1;
        X = std::cos(Angle);
        Y = std::sin(Angle);
    }
    if (img_stick) img_stick->setPosition(X * radius, Y * radius);
}

void StickControl::End() {
    X = Y = R = 0;
    setAlpha(kIdleAlpha);
    active = false;
    if (img_stick) img_stick->setPosition(0, 0);
    setPosition(initialX, initialY);
}

void StickControl::InjectPos(double x, double y) {
    X = x;
    Y = y;
    Angle = MathE::CalcAngle(0, x, 0, y);
    R = std::sqrt(x * x + y * y);
    stopWarpWhenDeflected();
}

void StickControl::Destroy() {
    if (img_stick) removeChild(img_stick, true);
    if (img_startPoint) removeChild(img_startPoint, true);
    img_stick = nullptr;
    img_startPoint = nullptr;
    if (parent()) removeFromParent(true);
}
