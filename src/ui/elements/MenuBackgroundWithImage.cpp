/*
 * Lays out a dark panel whose children stack from the top, centred, and adds a half-transparent
 * picture on request. The skin and layout are set in initialize(); the picture comes in through
 * AddImage as a child. Its fit is handed to the shared list, and dispose() takes picture and skin
 * out before the base class finishes.
 */
#include "ui/elements/MenuBackgroundWithImage.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/ui/VerticalLayout.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "system/Save/SettingsSave.h"
#include "base/ScreenFit.h"

MenuBackgroundWithImage::MenuBackgroundWithImage(std::shared_ptr<ScreenFit> fits) : fits_(std::move(fits)) {}
MenuBackgroundWithImage::~MenuBackgroundWithImage() = default;

void MenuBackgroundWithImage::initialize() {
    engine::LayoutGroup::initialize();
    setBackgroundSkin(std::make_shared<engine::Quad>(100, 30, 0x333D45));
    auto layout = std::make_shared<engine::VerticalLayout>();
    layout->horizontalAlign = engine::HorizontalAlign::CENTER;
    layout->verticalAlign = engine::VerticalAlign::TOP;
    layout->gap = 0;
    layout->setPadding(0);
    layout->paddingTop = Platform::_SHIFT_TOP + 42;
    setLayout(layout);
}

void MenuBackgroundWithImage::AddImage(const std::string& name) {
    if (!GameGlobals::save_settings || GameGlobals::save_settings->_settings.graphics_planets_displ != 1) return;
    if (!GameAtlases::AM) return;
    auto names = GameAtlases::AM->getTextureNames(name);
    // The first texture found under the name is used; with none the panel simply has no picture.
    auto tex = names.empty() ? nullptr : GameAtlases::AM->getTexture(names.front());
    if (!tex) return;
    auto img = std::make_shared<engine::Image>(tex);
    img->setAlpha(0.5);
    ScreenFit::keepIn(fits_, img, [](auto& o, double W, double) {
        // The scale returns to 1 first, so width() gives the unscaled width at each refit: a
        // picture 2048 wide on a width of 1024 gets 0.5.
        o.setScale(1);
        if (o.width() > 0) o.setScale(W / o.width());
    });
    topImage = addChild(img);
}

void MenuBackgroundWithImage::dispose() {
    if (topImage) {
        if (topImage->parent()) topImage->removeFromParent(true);
        topImage = nullptr;
    }
    setBackgroundSkin(nullptr);
    engine::LayoutGroup::dispose();
}
