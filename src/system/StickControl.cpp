/*
 * Turns a touch into a deflection vector and shows it with two images, a base and a knob that
 * moves over it. A gesture runs SetStart, then Update for each move, then End; the active flag,
 * start point and radius kept between those calls decide what Update writes. Results go to the
 * linked controls record or, without a link, to a private spare. InjectPos fills the same fields
 * with no instance involved.
 */
#include "system/StickControl.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "base/GameAtlases.h"
#include "system/MathE.h"
#include "system/PlayerControls.h"

namespace {

constexpr double kIdleAlpha = 0.2;
constexpr double kActiveAlpha = 0.4;
constexpr double kImageScale = 0.5;

// The first texture (in name order) of the game's vector atlas whose name
// begins with the prefix; logged when missing.
std::shared_ptr<engine::Texture> firstTexture(const std::string& prefix) {
    const std::shared_ptr<engine::TextureAtlas>& atlas = GameAtlases::VECTOR_SPRITES;
    if (!atlas) {
        engine::Log::errorOnce("stick: no atlas to take the \"" + prefix + "\" image from");
        return nullptr;
    }
    // The prefix "stick" also matches names that begin with "stick_bg", so the knob's image has to
    // sort ahead of the base's.
    std::vector<std::shared_ptr<engine::Texture>> found = atlas->getTextures(prefix);
    if (found.empty() || !found.front()) {
        engine::Log::errorOnce("stick: the atlas has no image named \"" + prefix + "...\"");
        return nullptr;
    }
    return found.front();
}

// The pivot at half the texture size makes setPosition place the image's middle. Without a texture
// the image is still created, only with no pivot set.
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

StickControl::StickControl() : StickControl(Links{}) {}

StickControl::StickControl(Links given) : links(std::move(given)) {
    std::shared_ptr<engine::Texture> knob = firstTexture("stick");
    std::shared_ptr<engine::Texture> base = firstTexture("stick_bg");
    // Base first, so the knob draws on top; both at the control's origin.
    img_startPoint = addChild(centredImage(base));
    img_stick = addChild(centredImage(knob));
    img_stick->setAlpha(1);
    setTouchable(false);
    setAlpha(kIdleAlpha);
}

PlayerControls& StickControl::out() { return links.controls ? *links.controls : spare_; }

// Tests only for a deflection above zero, so it gives the same answer before or after stickR is
// clamped.
void StickControl::stopWarpWhenDeflected(const Links& links, const PlayerControls& c) {
    if (c.stickR > 0 && links.isWarpOut && links.isWarpOut() && links.stopWarp) links.stopWarp(true);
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
    PlayerControls& c = out();
    if (!active) {
        c.stickX = c.stickY = c.stickR = c.stickAngle = 0;
        return;
    }
    // With a start of (100, 100) and a radius of 100, a touch at (130, 140) gives 0.3 and 0.4,
    // hence a stickR of 0.5.
    c.stickAngle = MathE::CalcAngle(x_start, x, y_start, y);
    c.stickX = (x - x_start) / radius;
    c.stickY = (y - y_start) / radius;
    c.stickR = std::sqrt(c.stickX * c.stickX + c.stickY * c.stickY);
    stopWarpWhenDeflected(links, c);
    // Past the radius the vector is rebuilt from its angle at length 1, which keeps the direction
    // and holds the knob on the rim.
    if (c.stickR > 1) {
        c.stickR = 1;
        c.stickX = std::cos(c.stickAngle);
        c.stickY = std::sin(c.stickAngle);
    }
    // The control itself already sits at the start point, so the knob needs only the offset from
    // it.
    if (img_stick) img_stick->setPosition(c.stickX * radius, c.stickY * radius);
}

void StickControl::End() {
    PlayerControls& c = out();
    c.stickX = c.stickY = c.stickR = 0;
    setAlpha(kIdleAlpha);
    active = false;
    if (img_stick) img_stick->setPosition(0, 0);
    // The resting place is whatever was assigned to the public initialX and initialY; this class
    // leaves them at 0.
    setPosition(initialX, initialY);
}

void StickControl::InjectPos(const Links& links, double x, double y) {
    PlayerControls unlinked;
    PlayerControls& c = links.controls ? *links.controls : unlinked;
    c.stickX = x;
    c.stickY = y;
    c.stickAngle = MathE::CalcAngle(0, x, 0, y);
    c.stickR = std::sqrt(x * x + y * y);
    stopWarpWhenDeflected(links, c);
}

// The image pointers are cleared once their children are gone, and leaving the parent comes last
// because it may end this object's life.
void StickControl::Destroy() {
    if (img_stick) removeChild(img_stick, true);
    if (img_startPoint) removeChild(img_startPoint, true);
    img_stick = nullptr;
    img_startPoint = nullptr;
    if (parent()) removeFromParent(true);
}
