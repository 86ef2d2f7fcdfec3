/*
 * Builds the mobile theme and checks what it hands out: textures and fonts, the shared overlay
 * factory, the toast container for different devices, and the look buttons take on. Each test
 * makes its theme before any control, since controls pick up their style when first validated. The
 * device settings are static and shared with other tests, so the test that changes them puts the
 * old values back.
 */
#include <gtest/gtest.h>

#include "support/UiFixture.h"
#include "engine/display/Quad.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/DeviceCapabilities.h"
#include "engine/ui/ImageSkin.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "base/Platform.h"
#include "ui/skin/MetalWorksMobileTheme.h"

using namespace engine;

using ThemeFrame = ui_test::UiFixture;

TEST_F(ThemeFrame, LoadsTheAtlasAtScaleTwoAndSetsTheGlobals) {
    MetalWorksMobileTheme theme;
    ASSERT_NE(theme.textureAtlas(), nullptr);
    // 36x59 atlas pixels are 18x29.5 points.
    ASSERT_NE(theme.buttonUpSkinTexture, nullptr);
    EXPECT_DOUBLE_EQ(theme.buttonUpSkinTexture->width(), 18);
    EXPECT_DOUBLE_EQ(theme.buttonUpSkinTexture->height(), 29.5);
    // Tabs and headers are cut out of their regions.
    ASSERT_NE(theme.tabUpSkinTexture, nullptr);
    EXPECT_DOUBLE_EQ(theme.tabUpSkinTexture->width(), 22);
    EXPECT_DOUBLE_EQ(theme.headerBackgroundSkinTexture->height(), 64);
    // The unselected radio icons are the check icons.
    EXPECT_EQ(theme.radioUpIconTexture, theme.checkUpIconTexture);
    // The disabled centred format keeps the enabled colour; the plain UI formats are not bold.
    EXPECT_EQ(theme.lightCenteredDisabledUIFontStyles.color, BaseMetalWorksMobileTheme::LIGHT_TEXT_COLOR);
    EXPECT_FALSE(theme.lightUIFontStyles.bold);
    EXPECT_TRUE(theme.selectedUIFontStyles.bold);
    EXPECT_EQ(theme.lightInputFontStyles.font, BaseMetalWorksMobileTheme::FONT_NAME_STACK);
    EXPECT_EQ(stage().color(), 0x000000u);

    // The factory is static and returns a general display object, so the cast also checks that the
    // overlay is a plain quad.
    auto overlay = std::dynamic_pointer_cast<Quad>(BaseMetalWorksMobileTheme::popUpOverlayFactory());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->color(), BaseMetalWorksMobileTheme::MODAL_OVERLAY_COLOR);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 0.8);

    // The expected padding is compared with the layout's gap.
    struct Case { double dpi; bool pc; HorizontalAlign align; double padding; };
    const double oldDpi = DeviceCapabilities::dpi;
    const bool oldPC = Platform::isPC;
    // 640 px: a phone at 326 dpi, a tablet at 100; on the desktop toasts keep to the left.
    for (Case c : {Case{326, false, HorizontalAlign::JUSTIFY, 8}, Case{100, false, HorizontalAlign::LEFT, 12},
                   Case{326, true, HorizontalAlign::LEFT, 12}}) {
        // Set before the factory is called, since it decides by the values of that moment. 640
        // pixels are about 2 inches at 326 dpi but 6.4 at 100. The third case has the phone's
        // density and still expects the wide layout, so being a desktop outweighs the size.
        DeviceCapabilities::dpi = c.dpi;
        Platform::isPC = c.pc;
        auto g = theme.toastContainerFactory();
        auto* l = dynamic_cast<VerticalLayout*>(g->layout().get());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->verticalAlign, VerticalAlign::BOTTOM);
        EXPECT_EQ(l->horizontalAlign, c.align);
        EXPECT_DOUBLE_EQ(l->gap, c.padding);
        EXPECT_EQ(g->autoSizeMode(), AutoSizeMode::STAGE);
    }
    DeviceCapabilities::dpi = oldDpi;
    Platform::isPC = oldPC;
    theme.dispose();
    // Disposing lets go of the atlas, and the second call below must cope with there being none.
    EXPECT_EQ(theme.textureAtlas(), nullptr);
    theme.dispose();   // no atlas: nothing more to do
}

TEST_F(ThemeFrame, ButtonFamilyIsStyledOnInitialisation) {
    MetalWorksMobileTheme theme;
    // The last field is checked against the skin's natural width, but skinH against the height of
    // the whole button.
    struct Case { const char* style; double skinW, skinH; double minSkinW; };
    const Case cases[] = {
        {"", 28, 33.6, 28},
        {Button::ALTERNATE_STYLE_NAME_DANGER_BUTTON, 28, 28, 28},
        {Button::ALTERNATE_STYLE_NAME_BACK_BUTTON, 28, 33.6, 28},
        {BaseMetalWorksMobileTheme::THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON, 56, 33.6, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto b = std::make_shared<Button>();
        if (*c.style) b->setStyleName(c.style);
        // Validating sets up and styles the button without a stage or a frame, so the style name
        // has to be given before it.
        b->validate();
        auto* skin = dynamic_cast<ImageSkin*>(b->defaultSkin().get());
        ASSERT_NE(skin, nullptr);
        EXPECT_DOUBLE_EQ(skin->naturalWidth(), c.minSkinW);
        // 33.6 has no exact binary form and the height is a computed sum, hence the small
        // tolerance.
        EXPECT_NEAR(b->height(), c.skinH, 1e-9);
        EXPECT_EQ(b->fontStyles().color, BaseMetalWorksMobileTheme::DARK_TEXT_COLOR);
        EXPECT_DOUBLE_EQ(b->minTouchWidth(), 44);
    }
    // A label the screen set before styling is kept; a toggle gets the selected texture.
    auto t = std::make_shared<ToggleButton>();
    TextFormat own;
    own.color = 0x123456;
    // Set before validation, so the theme finds a font already chosen and must leave it.
    t->setFontStyles(own);
    t->setIsSelected(true);
    t->validate();
    EXPECT_EQ(t->fontStyles().color, 0x123456u);
    auto* skin = dynamic_cast<ImageSkin*>(t->defaultSkin().get());
    ASSERT_NE(skin, nullptr);
    // Compares the texture in use, not just the one registered: the toggle was selected before
    // validation, so the skin must already have switched.
    EXPECT_EQ(skin->texture(), theme.buttonSelectedUpSkinTexture);
}
