/*
 * Builds a two-column speech panel over a row skin, all of it in the constructor. The size rules
 * for portrait and text go to ScreenFit as lambdas that call the static width functions. The
 * public pointers only refer to children held by the column groups, so Destroy detaches those
 * children and nulls the pointers, and dispose runs Destroy before the base class.
 */
#include "ui/elements/CharacterPanel.h"

#include "engine/display/Image.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "system/Save/SettingsSave.h"
#include "data/CharacterType.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"
#include "base/ScreenFit.h"

std::shared_ptr<engine::LayoutGroup> CharacterPanel::CreateVerticalLayout(const std::string& horizontalAlign,
                                                                          const std::string& verticalAlign) {
    auto g = std::make_shared<engine::LayoutGroup>();
    auto l = std::make_shared<engine::VerticalLayout>();
    l->setPadding(3);
    l->gap = 3;
    l->horizontalAlign = Tools::horizontalAlignFromName(horizontalAlign);
    l->verticalAlign = Tools::verticalAlignFromName(verticalAlign);
    g->setLayout(l);
    return g;
}

// A screen width of 700 gives a portrait of 100 in landscape and 140 upright.
double CharacterPanel::PortraitWidth(double screenWidth, bool landscape) {
    return landscape ? screenWidth / 7 : screenWidth / 5;
}

double CharacterPanel::TextWidth(double screenWidth, double shiftLeft, double shiftRight, bool landscape) {
    return (landscape ? screenWidth * 5.5 / 7 : screenWidth * 2.5 * 0.25) - shiftLeft - shiftRight;
}

CharacterPanel::CharacterPanel(const CharacterType* character, const std::string& text, uint32_t color,
                               const std::shared_ptr<ScreenFit>& fits) {
    auto l = std::make_shared<engine::HorizontalLayout>();
    l->horizontalAlign = engine::HorizontalAlign::LEFT;
    l->verticalAlign = engine::VerticalAlign::JUSTIFY;
    l->gap = 3;
    setLayout(l);

    auto* left = addChild(CreateVerticalLayout("center", "top"));
    auto* right = addChild(CreateVerticalLayout("left", "justify"));
    left->setTouchable(false);
    right->setTouchable(false);

    // Landscape is assumed while no settings are loaded. The lambdas below copy the flag, so a
    // later change of the setting does not reach a panel already built.
    const bool landscape = !GameGlobals::save_settings || GameGlobals::save_settings->_settings2.landscape;
    if (character && !character->_textureName.empty()) {
        if (auto img = Tools::CreateIcon(GameAtlases::VECTOR_SPRITES_CHARS, character->_textureName.front())) {
            ScreenFit::keepIn(fits, img, [landscape](auto& o, double W, double) {
                // The scale goes back to 1 first so that width() gives the unscaled size. For an
                // image 200 wide and a target of 100 the scale is 0.5; without the reset the next
                // fit would measure 100 and set the scale back to 1.
                o.setScale(1);
                const double w = o.width();
                if (w > 0) o.setScale(PortraitWidth(W, landscape) / w);
            });
            img->setColor(color & 0xFFFFFFu);
            charImage = left->addChild(img);
        }
    }
    // Made even without a character, with empty text, so charName stays set until Destroy, while
    // charImage may be null.
    charName = left->addChild(
        Tools::CreateLabel(character ? character->Name() : std::string(), 10, TextColorScreens::Green->_color));

    auto label = Tools::CreateLabel(text, 11, TextColorScreens::Blue->_color, false, true);
    // The format is a copy, so the alignment takes effect only through setFontStyles.
    engine::TextFormat f = label->fontStyles();
    f.horizontalAlign = engine::Align::Left;
    label->setFontStyles(f);
    ScreenFit::keepIn(fits, label, [landscape](auto& o, double W, double) {
        o.setWidth(TextWidth(W, Platform::_SHIFT_LEFT, Platform::_SHIFT_RIGHT, landscape));
    });
    TextLabel = right->addChild(label);

    auto bg = Tools::CreateRowSkin("BG_NonActiveMission", 0.3);
    imgBg = bg.get();
    setBackgroundSkin(bg);
}

CharacterPanel::~CharacterPanel() = default;

void CharacterPanel::Destroy() {
    // Everything the panel built is released with it (nothing pooled).
    if (backgroundSkin()) setBackgroundSkin(nullptr);
    imgBg = nullptr;
    if (TextLabel && TextLabel->parent()) TextLabel->parent()->removeChild(TextLabel, true);
    TextLabel = nullptr;
    if (charName && charName->parent()) charName->parent()->removeChild(charName, true);
    charName = nullptr;
    if (charImage && charImage->parent()) charImage->parent()->removeChild(charImage, true);
    charImage = nullptr;
    if (parent()) {
        // Passing false detaches the panel without disposing it, since dispose() itself comes
        // through here.
        auto keep = parent()->removeChild(this, false);
        (void)keep;
    }
}

void CharacterPanel::dispose() {
    if (isDisposed()) return;
    Destroy();
    engine::LayoutGroup::dispose();
}
