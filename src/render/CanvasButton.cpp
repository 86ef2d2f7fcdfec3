/*
 * Builds a button from a background shape, an optional icon and an optional framed label, and
 * turns touches into bus events and an icon tint. Touches reach onTouch from two places, the
 * background and the label's frame, and it calls PressBegin or PressEnd. Both listeners capture
 * this, so Destroy removes them before the children go.
 */
#include "render/CanvasButton.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/input/TouchEvent.h"
#include "objects/ui/MapTextures.h"
#include "base/Text.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Events.h"

CanvasButton::CanvasButton(const std::string& name, int32_t radius, const std::string& icon, double iconScale,
                           const std::string& label, const std::string& shape, bool sound)
    : _btnName(name), _radius(radius + 4), _imageScale(iconScale), _sound(sound), _round(shape == RoundBTN) {
    auto bg = MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, shape, true, "VECTOR_SPRITES");
    const double w0 = bg->width();
    // _radius is already 4 more than the argument: a radius of 20 gives 24, so a picture 96 wide
    // is scaled by 48 / 96 = 0.5.
    if (w0 > 0) bg->setScale(2.0 * _radius / w0);
    bg->setAlpha(0.7);
    // MakeImage turns touch off, and the listener below needs the background to be hit.
    bg->setTouchable(true);
    _bg = addChild(std::move(bg));
    _bg->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouch(e, _bg); });

    if (!icon.empty()) ChangeImage(icon);

    if (!label.empty()) {
        auto t = std::make_shared<Text>(label, Platform::ConsoleFontSizePlus + 7, 0xFFFFFFFF, "center",
                                        Platform::Console2_name, false);
        t->setTouchable(false);
        t->setAlpha(0.9);
        t->setX(-t->width() / 2);
        t->setY(_radius + 1);
        // A dark plate inside the frame keeps the word readable over a bright
        // star or nebula behind the HUD.
        auto plate = std::make_shared<engine::Quad>(t->width() + 4, t->height() + 2, kLabelPlateColor);
        plate->setPosition(t->x() - 2, t->y() - 1);
        plate->setAlpha(0.75);
        plate->setTouchable(false);
        _labelPlate = addChild(std::move(plate));
        auto frame = MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, "textBorders", false, "VECTOR_SPRITES");
        frame->setWidth(t->width() + 4);
        frame->setHeight(t->height() + 2);
        frame->setPosition(t->x() - 2, t->y() - 1);
        frame->setAlpha(0.5);
        // The framed label is part of the button: a tap on the word presses it
        // too, instead of falling through to whatever lies behind the menu.
        frame->setTouchable(true);
        _labelFrame = addChild(std::move(frame));
        _labelFrame->addEventListener(engine::EventType::TOUCH, this,
                                      [this](engine::Event& e) { onTouch(e, _labelFrame); });
        _label = addChild(std::move(t));
    }
    setAlpha(0.7);
}

engine::DisplayObject* CanvasButton::hitTest(const engine::Point& localPoint) {
    engine::DisplayObject* hit = engine::Sprite::hitTest(localPoint);
    // The background's hit area can include the corners around the disc. With a width of 48, the
    // point (20, 20) gives 800 against 24 squared, 576, and is refused. A hit on the label frame
    // skips this test.
    if (hit && hit == _bg && _round && _bg->width() > 0) {
        // The disc is centred on the button's origin.
        const double r = _bg->width() / 2;
        if (localPoint.x * localPoint.x + localPoint.y * localPoint.y > r * r) return nullptr;
    }
    return hit;
}

void CanvasButton::ChangeImage(const std::string& name) {
    int index = -1;
    if (_img) {
        index = getChildIndex(_img);
        _img->removeFromParent(true);
        _img = nullptr;
    }
    auto img = MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, name, true, "VECTOR_SPRITES");
    img->setScale(0.9 * _imageScale);
    img->setTouchable(false);
    // A replacement takes the old icon's index, while a first icon goes straight above the
    // background, so neither ends up over the label.
    if (index < 0) index = _bg ? getChildIndex(_bg) + 1 : numChildren();
    _img = addChildAt(std::move(img), index);
    // The new picture does not carry the tint yet, so the current one is applied again; an icon
    // swapped during a press keeps the pressed colour.
    SetIconColor(iconTint_);
}

void CanvasButton::SetIconColor(uint32_t argb) {
    iconTint_ = argb;
    if (_img) _img->setColor(argb & 0xFFFFFFu);
}

void CanvasButton::onTouch(engine::Event& e, engine::DisplayObject* on) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te || !on) return;
    if (te->getTouch(on, engine::TouchPhase::Began)) PressBegin();
    if (te->getTouch(on, engine::TouchPhase::Ended)) PressEnd();
}

void CanvasButton::PressBegin() {
    SetIconColor(pressedColor);
    if (_sound)
        if (SoundLite* s = SoundLite::get()) s->play_effect(EffectsSound::menuClick, 0);
    engine::Bus::get().dispatchEventWith(Events::BUTTON_START_TOUCH, true, std::string(_btnName));
}

void CanvasButton::PressEnd() {
    // The colour is restored before the event goes out, so no member is used once the listeners
    // have run.
    SetIconColor(iconColor);
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(_btnName));
}

void CanvasButton::Destroy() {
    if (_bg) _bg->removeListenersOf(this);
    if (_labelFrame) _labelFrame->removeListenersOf(this);
    if (_label) {
        _label->Destroy();
        _label = nullptr;
    }
    removeChildren(0, -1, true);
    _bg = _img = _labelFrame = nullptr;
    _labelPlate = nullptr;
    if (parent()) removeFromParent(true);
}

void CanvasButton::KeepLabelLeftOf(double right) {
    if (!_label || !_labelFrame) return;
    // right is in the parent's coordinates and the label parts are in the button's own, hence the
    // scaling here and the division below. With x 90, a frame from -20 to 30, scale 2 and right
    // 100, over is 90 + 60 - 100 = 50 and the shift is 25.
    const double over = x() + (_labelFrame->x() + _labelFrame->width()) * scaleX() - right;
    if (!(over > 0) || scaleX() <= 0) return;
    const double shift = over / scaleX();
    // The parts move by the same amount to stay aligned, and only to the left: a later call with a
    // larger right does not bring them back.
    _label->setX(_label->x() - shift);
    _labelFrame->setX(_labelFrame->x() - shift);
    if (_labelPlate) _labelPlate->setX(_labelPlate->x() - shift);
}
