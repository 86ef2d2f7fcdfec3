/*
 * Builds the loading picture from atlases, keeps it fitted to the screen and shows progress as
 * text. The constructor adds background, logo and text in that order, lays them out once, and has
 * fitToScreen run again on each RESIZE event. SetPercent formats the number and hands it to
 * SetText, which keeps the string and updates the field. Destroy takes everything down once; after
 * it, destroyed_ turns the layout and text methods into no-ops.
 */
#include "render/loadScreen.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"

loadScreen::loadScreen() {
    const double w = screen::width;
    std::shared_ptr<engine::Texture> bgTex = GameAtlases::MAIN_SPRITES ? GameAtlases::MAIN_SPRITES->getTexture("menu_bg") : nullptr;
    if (!bgTex) engine::Log::error("loading screen: no region 'menu_bg' in the main atlas");
    auto bg = std::make_shared<engine::Image>(bgTex);
    bg->setTextureSmoothing(engine::TextureSmoothing::None);
    background = addChild(bg);

    engine::TextFormat fmt;
    fmt.horizontalAlign = engine::Align::Left;
    fmt.size = Platform::ConsoleFontSizePlus + 7;
    fmt.font = Platform::Console2_name;
    fmt.color = 0xFFFFFF;
    auto tf = std::make_shared<engine::TextField>(w, Platform::ConsoleFontSizePlus + 10, "", fmt);
    tf->setAlpha(0.7);

    std::shared_ptr<engine::TextureAtlas> logoAtlas = GameAtlases::AM ? GameAtlases::AM->getTextureAtlas("zorvek") : nullptr;
    std::shared_ptr<engine::Texture> logoTex;
    if (logoAtlas) {
        auto all = logoAtlas->getTextures("zorvek");
        if (!all.empty()) logoTex = all.front();
    }
    // A missing logo is only logged: logoImage stays null and the later steps skip it.
    if (logoTex) {
        auto logo = std::make_shared<engine::Image>(logoTex);
        logo->alignPivot();
        logoImage = addChild(logo);
    } else {
        engine::Log::error("loading screen: no region 'zorvek...' in the atlas 'zorvek'");
    }
    loadText = addChild(tf);
    fitToScreen(screen::width, screen::height);
    engine::Bus::get().addEventListener(engine::EventType::RESIZE, this,
                                        [this](engine::Event&) { fitToScreen(screen::width, screen::height); });
    // The line reads 0 % until the queue reports progress.
    SetPercent(0);
}

// The listener's lambda holds a bare this, so it has to be gone before the object is, even when
// Destroy was never called.
loadScreen::~loadScreen() { engine::Bus::get().removeEventListener(engine::EventType::RESIZE, this); }

void loadScreen::fitToScreen(double w, double h) {
    if (destroyed_ || w <= 0 || h <= 0) return;
    if (background && background->texture()) {
        background->setWidth(w);
        background->setHeight(h);
    }
    // The logo covers the whole screen, centred.
    if (logoImage) {
        // The size is measured at scale 1, so that a second resize does not build on the scale set
        // by the first. A 1000 x 500 logo on a 1920 x 1080 screen gets max(1.92, 2.16) = 2.16 and
        // spills over the sides.
        logoImage->setScale(1);
        logoImage->setPosition(w / 2, h / 2);
        const double iw = logoImage->width(), ih = logoImage->height();
        if (iw > 0 && ih > 0) logoImage->setScale(std::max(w / iw, h / ih));
    }
    if (loadText) {
        loadText->setBoxSize(w, loadText->boxHeight());
        loadText->setPosition(Platform::_SHIFT_LEFT + 5, Platform::_SHIFT_TOP + 5);
    }
}

// "42" at width 3 gives "042"; a longer text such as "1000" comes back whole, and a sign gets no
// special care: "-5" gives "0-5".
std::string loadScreen::AddZeros(const std::string& text, int32_t width) {
    std::string s = text;
    while (static_cast<int32_t>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}

std::string loadScreen::FormatProgress(int32_t percent) {
    return "[ LOADING " + AddZeros(std::to_string(percent), 3) + " % ]";
}

void loadScreen::SetPercent(int32_t percent) {
    if (destroyed_) return;
    percent_ = percent;
    SetText(FormatProgress(percent));
}

void loadScreen::SetText(const std::string& text) {
    if (destroyed_) return;
    text_ = text;
    if (loadText) loadText->setText(text);
}

void loadScreen::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    engine::Bus::get().removeEventListener(engine::EventType::RESIZE, this);
    // Leaving the parent may drop the last owner, so self keeps this object alive to the end of
    // the method.
    auto self = weak_from_this().lock();
    if (logoImage) {
        removeChild(logoImage, true);
        logoImage = nullptr;
    }
    if (background) {
        removeChild(background, true);
        background = nullptr;
    }
    if (loadText) {
        // Holds the field after it has left the list, so that loadText still points to a live
        // object for dispose().
        auto keep = removeChild(loadText, false);
        loadText->dispose();
        loadText = nullptr;
    }
    if (parent()) removeFromParent(true);
    if (GameAtlases::AM) {
        GameAtlases::AM->removeTextureAtlas("zorvek", true);
        GameAtlases::AM->removeTexture("zorvek", true);
    }
}
