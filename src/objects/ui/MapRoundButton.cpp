/*
 * Draws a round button from nested circles, an icon and a label, and reports a release through the
 * global bus. hitTest widens the touchable area to the label's box, the touch listener checks
 * where the release landed, and Press sends the name. Positions are measured from the disc's
 * centre, which is the button's origin.
 */
#include "objects/ui/MapRoundButton.h"

#include <algorithm>
#include <string>

#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/geom/Rectangle.h"
#include "engine/input/TouchEvent.h"
#include "objects/ui/MapTextures.h"
#include "base/Text.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "system/Events.h"

MapRoundButton::MapRoundButton(const std::string& name, double r, const std::string& icon, double iconScale,
                               const std::string& label)
    : buttonName(name), radius(r) {
    auto c = std::make_shared<engine::Canvas>();
    c->beginFill(0x0B2F3A, 0.85);
    c->drawCircle(0, 0, r);
    c->beginFill(0x179999, 0.9);
    c->drawCircle(0, 0, r * 0.88);
    c->beginFill(0x0B2F3A, 1);
    c->drawCircle(0, 0, r * 0.8);
    c->endFill();
    disc = addChild(std::move(c));
    auto img = MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, icon, true, "VECTOR_SPRITES");
    // Caps the icon at 1.2 radii wide: with r 20 and a picture 64 wide the limit is 24 / 64 =
    // 0.375, so an iconScale of 0.5 is cut to that. The width test avoids a division by zero.
    if (img->width() > 0) img->setScale(std::min(iconScale, r * 1.2 / img->width()));
    img->setTouchable(false);
    iconImg = addChild(std::move(img));
    auto t = std::make_shared<Text>(label, Platform::ConsoleFontSizePlus + 7, 0xFFADECFF, "center", Platform::Console2_name,
                                    false);
    t->setTouchable(false);
    t->setX(-t->width() / 2);
    t->setY(r + 1);
    labelText = addChild(std::move(t));
    addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) {
        auto* te = dynamic_cast<engine::TouchEvent*>(&e);
        if (!te) return;
        const engine::Touch* t = te->getTouch(this, engine::TouchPhase::Ended);
        if (!t) return;
        engine::Point p = globalToLocal({t->globalX, t->globalY});
        // 1.44 is 1.2 squared, which spares a square root: with radius 20 a release up to 24 from
        // the centre still counts.
        const bool onDisc = p.x * p.x + p.y * p.y <= radius * radius * 1.44;
        const bool onLabel = labelText && labelText->getBounds(this).contains(p.x, p.y);
        if (onDisc || onLabel) Press();
    });
}

engine::DisplayObject* MapRoundButton::hitTest(const engine::Point& localPoint) {
    if (engine::DisplayObject* hit = engine::Sprite::hitTest(localPoint)) return hit;
    // The label takes no touch itself, so its box is tested here and the button is returned as the
    // target, which lets the listener on the button receive the touch.
    if (!visible() || !touchable() || !labelText) return nullptr;
    return labelText->getBounds(this).contains(localPoint.x, localPoint.y) ? this : nullptr;
}

void MapRoundButton::Press() {
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(buttonName));
}

void MapRoundButton::Destroy() {
    removeListenersOf(this);
    if (labelText) {
        labelText->Destroy();
        labelText = nullptr;
    }
    removeChildren(0, -1, true);
    disc = nullptr;
    iconImg = nullptr;
    if (parent()) removeFromParent(true);
}
