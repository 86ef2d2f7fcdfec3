/*
 * Builds a button from a background, a caption and an optional icon, and turns touches on the
 * background into a sound, a pressed look and Bus events carrying the button's name. Caption and
 * icon are untouchable, so the background alone answers. Construction order counts: the background
 * is scaled and the caption created before the final width is set, and only then can the caption
 * be centred. Destroy() removes the parts and nulls their pointers, which the other methods test
 * before using them.
 */
#include "ui/elements/SideButton.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/input/TouchEvent.h"
#include "engine/textures/Texture.h"
#include "base/Text.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Events.h"
#include "ui/elements/Tools.h"
#include "engine/textures/TextureAtlas.h"

namespace {
// The first texture of the atlas whose name begins with the prefix; none
// without the atlas or such a texture (the button then draws without it).
std::shared_ptr<engine::Texture> sideButtonTexture(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                              const std::string& prefix) {
    if (!atlas) return nullptr;
    auto list = atlas->getTextures(prefix);
    return list.empty() ? nullptr : list.front();
}
} // namespace

SideButton::SideButton(const std::string& name, const std::string& icon, double iconScale, const std::string& caption,
                       int32_t width)
    : _btnName(name) {
    std::shared_ptr<engine::DisplayObject> bg;
    if (auto tex = sideButtonTexture(GameAtlases::VECTOR_SPRITES, "sideButton")) {
        auto img = std::make_shared<engine::Image>(tex);
        const double w = tex->width(), h = tex->height();
        // Only the middle half stretches with the width; the quarter at each end keeps its shape.
        img->setScale9Grid(engine::Rectangle{w * 0.25, 0, w * 0.5, h});
        bg = img;
    } else {
        // Without the art a plain dark bar answers the touches.
        bg = std::make_shared<engine::Quad>(200, 40, 0x1B2A36);
    }
    bg->setScale(0.8);
    _bg_Img = addChild(bg);
    // Shrinks the height a second time after the scale: the plain bar goes from 40 to 32 to 25.6
    // high, while its width goes from 200 to 160.
    _bg_Img->setHeight(_bg_Img->height() * 0.8);
    _bg_Img->setAlpha(0.5);

    auto text = std::make_shared<Text>(Tools::ToUpper(caption), 12, 0xFFFFFFFF, "center", Platform::Common_nameChina,
                                       false);
    label = addChild(text);
    label->setAlpha(0.7);
    label->setTouchable(false);
    label->setY((_bg_Img->height() - label->height()) * 0.5 + 1);
    // A width of -1 fits the button to its caption: a caption 100 wide on a background now 160
    // wide gives 100 + 10 + 40 = 150.
    if (width == -1) {
        _bg_Img->setWidth(label->width() + 10 + _bg_Img->width() * 0.25);
    } else {
        _bg_Img->setWidth(width);
    }
    label->setX((_bg_Img->width() - label->width()) * 0.5);

    if (!icon.empty()) {
        if (auto tex = sideButtonTexture(GameAtlases::VECTOR_SPRITES, icon)) {
            auto img = std::make_shared<engine::Image>(tex);
            // The pivot is taken before scaling, while width and height are still those of the
            // plain texture. No position is set, so the icon's centre lies on the button's origin.
            img->setPivotX(img->width() / 2);
            img->setPivotY(img->height() / 2);
            img->setScale(iconScale * 0.9);
            img->setTouchable(false);
            img->setColor(iconColor & 0xFFFFFFu);
            _img = addChild(img);
        }
    }
    _bg_Img->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { OnImgTouch(e); });
}

SideButton::~SideButton() = default;

// Moving the background's edge leaves the caption off centre, so it is placed again. After
// Destroy() the call does nothing.
void SideButton::setButtonWidth(double width) {
    if (!_bg_Img || !label) return;
    _bg_Img->setWidth(width);
    label->setX((_bg_Img->width() - label->width()) * 0.5);
}

void SideButton::OnImgTouch(engine::Event& e) {
    if (!_bg_Img || e.target() != static_cast<engine::EventDispatcher*>(_bg_Img)) return;
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te || te->touches().empty()) return;
    // The handlers may take this button down; keep the name and stop when it goes.
    const std::string name = _btnName;
    for (const engine::Touch& t : te->touches()) {
        // Release undoes the pressed look before the event goes out, so handlers find the button
        // in its resting state.
        if (t.phase == engine::TouchPhase::Ended) {
            if (_img) _img->setColor(iconColor & 0xFFFFFFu);
            if (_bg_Img) _bg_Img->setAlpha(0.5);
            engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, name);
        } else if (t.phase == engine::TouchPhase::Began) {
            if (_img) _img->setColor(0x919191);
            if (SoundLite* s = SoundLite::get()) s->play_effect(EffectsSound::menuClick, 0);
            if (_bg_Img) _bg_Img->setAlpha(0.25);
            engine::Bus::get().dispatchEventWith(Events::BUTTON_START_TOUCH, true, name);
        }
        // A handler that called Destroy() leaves _bg_Img null, and the remaining touches are then
        // dropped.
        if (!_bg_Img) return;
    }
}

void SideButton::Destroy() {
    if (label) {
        removeChild(label, true);
        label = nullptr;
    }
    if (_bg_Img) {
        // Listeners go first, so the background can no longer call back into this button while it
        // is being removed.
        _bg_Img->removeEventListeners();
        removeChild(_bg_Img, true);
        _bg_Img = nullptr;
    }
    if (_img) {
        removeChild(_img, true);
        _img = nullptr;
    }
    if (parent()) {
        // Keeping the result holds on to the button until the block ends, so its release does not
        // happen in the middle of the removal. No member should be used after this block.
        auto keep = parent()->removeChild(this, true);
        (void)keep;
    }
}
