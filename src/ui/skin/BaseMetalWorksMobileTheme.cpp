#include "ui/skin/BaseMetalWorksMobileTheme.h"

#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/DeviceCapabilities.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/SimpleScrollBar.h"
#include "engine/ui/StyleNameFunctionStyleProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGroup.h"
#include "engine/ui/Callout.h"
#include "engine/ui/ImageSkin.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/Toast.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;

namespace {

TextFormat format(const std::string& font, double size, uint32_t color, bool centred, bool bold) {
    TextFormat f;
    f.font = font;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.horizontalAlign = centred ? Align::Center : Align::Left;
    f.verticalAlign = Align::Top;
    return f;
}

std::shared_ptr<Texture> region(const std::shared_ptr<TextureAtlas>& atlas, const std::string& name) {
    if (!atlas) return nullptr;
    auto t = atlas->getTexture(name);
    if (!t) Log::error("theme: the atlas has no region \"" + name + "\"");
    return t;
}

std::shared_ptr<Texture> cut(const std::shared_ptr<TextureAtlas>& atlas, const std::string& name, const Rectangle& r) {
    auto t = region(atlas, name);
    return t ? Texture::fromTexture(t, r) : nullptr;
}

std::shared_ptr<LayoutGroup> makeToastContainer(int32_t smallGutterSize, int32_t gutterSize);

} // namespace

BaseMetalWorksMobileTheme::BaseMetalWorksMobileTheme()
    : smallFontSize(10), regularFontSize(11), largeFontSize(12), extraLargeFontSize(15),
      gridSize(44), headerSize(34), gutterSize(12), smallGutterSize(8), smallControlGutterSize(6),
      wideControlSize(156), controlSize(28), smallControlSize(12), borderSize(1), popUpFillSize(276),
      calloutBackgroundMinSize(12), calloutArrowOverlapGap(-2), scrollBarGutterSize(2), focusPaddingSize(-1),
      tabFocusPaddingSize(4) {}

namespace {
const BaseMetalWorksMobileTheme* newestTheme = nullptr;
}

BaseMetalWorksMobileTheme::~BaseMetalWorksMobileTheme() {
    // Style functions refer to this theme: they go with it.
    if (newestTheme == this) {
        StyleNameFunctionStyleProvider::resetAll();
        newestTheme = nullptr;
    }
}

void BaseMetalWorksMobileTheme::initialize() {
    initializeFonts();
    initializeTextures();
    initializeGlobals();
    initializeStage();
    initializeStyleProviders();
}

void BaseMetalWorksMobileTheme::initializeFonts() {
    lightFontStyles = format(FONT_NAME, regularFontSize, LIGHT_TEXT_COLOR, false, false);
    darkFontStyles = format(FONT_NAME, regularFontSize, DARK_TEXT_COLOR, false, false);
    lightDisabledFontStyles = format(FONT_NAME, regularFontSize, LIGHT_DISABLED_TEXT_COLOR, false, false);
    selectedFontStyles = format(FONT_NAME, regularFontSize, SELECTED_TEXT_COLOR, false, false);
    smallLightFontStyles = format(FONT_NAME, smallFontSize, LIGHT_TEXT_COLOR, false, false);
    smallLightDisabledFontStyles = format(FONT_NAME, smallFontSize, LIGHT_DISABLED_TEXT_COLOR, false, false);
    largeLightFontStyles = format(FONT_NAME, largeFontSize, LIGHT_TEXT_COLOR, false, false);
    largeDarkFontStyles = format(FONT_NAME, largeFontSize, DARK_TEXT_COLOR, false, false);
    largeLightDisabledFontStyles = format(FONT_NAME, largeFontSize, LIGHT_DISABLED_TEXT_COLOR, false, false);
    lightUIFontStyles = format(FONT_NAME, regularFontSize, LIGHT_TEXT_COLOR, false, false);
    darkUIFontStyles = format(FONT_NAME, regularFontSize, DARK_TEXT_COLOR, false, false);
    selectedUIFontStyles = format(FONT_NAME, regularFontSize, SELECTED_TEXT_COLOR, false, true);
    lightDisabledUIFontStyles = format(FONT_NAME, regularFontSize, LIGHT_DISABLED_TEXT_COLOR, false, true);
    darkDisabledUIFontStyles = format(FONT_NAME, regularFontSize, DARK_DISABLED_TEXT_COLOR, false, true);
    lightCenteredUIFontStyles = format(FONT_NAME, regularFontSize, LIGHT_TEXT_COLOR, true, true);
    lightCenteredDisabledUIFontStyles = format(FONT_NAME, regularFontSize, LIGHT_TEXT_COLOR, true, true);
    largeLightUIFontStyles = format(FONT_NAME, largeFontSize, LIGHT_TEXT_COLOR, false, true);
    largeDarkUIFontStyles = format(FONT_NAME, largeFontSize, DARK_TEXT_COLOR, false, true);
    largeSelectedUIFontStyles = format(FONT_NAME, largeFontSize, SELECTED_TEXT_COLOR, false, true);
    largeLightUIDisabledFontStyles = format(FONT_NAME, largeFontSize, LIGHT_DISABLED_TEXT_COLOR, false, true);
    largeDarkUIDisabledFontStyles = format(FONT_NAME, largeFontSize, DARK_DISABLED_TEXT_COLOR, false, true);
    xlargeLightUIFontStyles = format(FONT_NAME, extraLargeFontSize, LIGHT_TEXT_COLOR, false, true);
    xlargeLightUIDisabledFontStyles = format(FONT_NAME, extraLargeFontSize, LIGHT_DISABLED_TEXT_COLOR, false, true);
    lightInputFontStyles = format(FONT_NAME_STACK, regularFontSize, LIGHT_TEXT_COLOR, false, false);
    lightDisabledInputFontStyles = format(FONT_NAME_STACK, regularFontSize, LIGHT_DISABLED_TEXT_COLOR, false, false);
    lightScrollTextFontStyles = format(FONT_NAME_STACK, regularFontSize, LIGHT_TEXT_COLOR, false, false);
    lightDisabledScrollTextFontStyles = format(FONT_NAME_STACK, regularFontSize, LIGHT_DISABLED_TEXT_COLOR, false, false);
}

void BaseMetalWorksMobileTheme::initializeTextures() {
    focusIndicatorSkinTexture = region(atlas, "focus-indicator-skin0000");
    backgroundSkinTexture = region(atlas, "background-skin0000");
    backgroundDisabledSkinTexture = region(atlas, "background-disabled-skin0000");
    backgroundInsetSkinTexture = region(atlas, "background-inset-skin0000");
    backgroundInsetDisabledSkinTexture = region(atlas, "background-inset-disabled-skin0000");
    backgroundInsetFocusedSkinTexture = region(atlas, "background-focused-skin0000");
    backgroundInsetDangerSkinTexture = region(atlas, "background-inset-danger-skin0000");
    backgroundLightBorderSkinTexture = region(atlas, "background-light-border-skin0000");
    backgroundDarkBorderSkinTexture = region(atlas, "background-dark-border-skin0000");
    backgroundDangerBorderSkinTexture = region(atlas, "background-danger-border-skin0000");
    progressBarForegroundSkinTexture = region(atlas, "progressBarForeground0000");
    progressBarBackgroundSkinTexture = region(atlas, "progressBarBackground0000");
    buttonUpSkinTexture = region(atlas, "button-up-skin0000");
    buttonDownSkinTexture = region(atlas, "button-down-skin0000");
    buttonDisabledSkinTexture = region(atlas, "button-disabled-skin0000");
    buttonSelectedUpSkinTexture = region(atlas, "toggle-button-selected-up-skin0000");
    buttonSelectedDisabledSkinTexture = region(atlas, "toggle-button-selected-disabled-skin0000");
    buttonCallToActionUpSkinTexture = region(atlas, "call-to-action-button-up-skin0000");
    buttonCallToActionDownSkinTexture = region(atlas, "call-to-action-button-down-skin0000");
    buttonDangerUpSkinTexture = region(atlas, "danger-button-up-skin0000");
    buttonDangerDownSkinTexture = region(atlas, "danger-button-down-skin0000");
    buttonBackUpSkinTexture = region(atlas, "back-button-up-skin0000");
    buttonBackDownSkinTexture = region(atlas, "back-button-down-skin0000");
    buttonBackDisabledSkinTexture = region(atlas, "back-button-disabled-skin0000");
    buttonForwardUpSkinTexture = region(atlas, "forward-button-up-skin0000");
    buttonForwardDownSkinTexture = region(atlas, "forward-button-down-skin0000");
    buttonForwardDisabledSkinTexture = region(atlas, "forward-button-disabled-skin0000");
    tabUpSkinTexture = cut(atlas, "tab-up-skin0000", TAB_SKIN_TEXTURE_REGION);
    tabDownSkinTexture = cut(atlas, "tab-down-skin0000", TAB_SKIN_TEXTURE_REGION);
    tabDisabledSkinTexture = cut(atlas, "tab-disabled-skin0000", TAB_SKIN_TEXTURE_REGION);
    tabSelectedUpSkinTexture = cut(atlas, "tab-selected-up-skin0000", TAB_SKIN_TEXTURE_REGION);
    tabSelectedDisabledSkinTexture = cut(atlas, "tab-selected-disabled-skin0000", TAB_SKIN_TEXTURE_REGION);
    pickerListButtonIconTexture = region(atlas, "picker-list-button-icon0000");
    pickerListButtonSelectedIconTexture = region(atlas, "picker-list-button-selected-icon0000");
    pickerListButtonIconDisabledTexture = region(atlas, "picker-list-button-disabled-icon0000");
    pickerListItemSelectedIconTexture = region(atlas, "picker-list-item-renderer-selected-icon0000");
    spinnerListSelectionOverlaySkinTexture = region(atlas, "spinner-list-selection-overlay-skin0000");
    checkUpIconTexture = region(atlas, "check-up-icon0000");
    checkDownIconTexture = region(atlas, "check-down-icon0000");
    checkDisabledIconTexture = region(atlas, "check-disabled-icon0000");
    checkSelectedUpIconTexture = region(atlas, "check-selected-up-icon0000");
    checkSelectedDownIconTexture = region(atlas, "check-selected-down-icon0000");
    checkSelectedDisabledIconTexture = region(atlas, "check-selected-disabled-icon0000");
    radioUpIconTexture = checkUpIconTexture;
    radioDownIconTexture = checkDownIconTexture;
    radioDisabledIconTexture = checkDisabledIconTexture;
    radioSelectedUpIconTexture = region(atlas, "radio-selected-up-icon0000");
    radioSelectedDownIconTexture = region(atlas, "radio-selected-down-icon0000");
    radioSelectedDisabledIconTexture = region(atlas, "radio-selected-disabled-icon0000");
    pageIndicatorSelectedSkinTexture = region(atlas, "page-indicator-selected-symbol0000");
    pageIndicatorNormalSkinTexture = region(atlas, "page-indicator-symbol0000");
    searchIconTexture = region(atlas, "search-icon0000");
    searchIconDisabledTexture = region(atlas, "search-disabled-icon0000");
    itemRendererUpSkinTexture = region(atlas, "item-renderer-up-skin0000");
    itemRendererSelectedSkinTexture = region(atlas, "item-renderer-selected-up-skin0000");
    insetItemRendererUpSkinTexture = region(atlas, "inset-item-renderer-up-skin0000");
    insetItemRendererSelectedSkinTexture = region(atlas, "inset-item-renderer-selected-up-skin0000");
    insetItemRendererFirstUpSkinTexture = region(atlas, "first-inset-item-renderer-up-skin0000");
    insetItemRendererFirstSelectedSkinTexture = region(atlas, "first-inset-item-renderer-selected-up-skin0000");
    insetItemRendererLastUpSkinTexture = region(atlas, "last-inset-item-renderer-up-skin0000");
    insetItemRendererLastSelectedSkinTexture = region(atlas, "last-inset-item-renderer-selected-up-skin0000");
    insetItemRendererSingleUpSkinTexture = region(atlas, "single-inset-item-renderer-up-skin0000");
    insetItemRendererSingleSelectedSkinTexture = region(atlas, "single-inset-item-renderer-selected-up-skin0000");
    dragHandleIcon = region(atlas, "drag-handle-icon0000");
    headerBackgroundSkinTexture = cut(atlas, "header-background-skin0000", HEADER_SKIN_TEXTURE_REGION);
    popUpHeaderBackgroundSkinTexture = cut(atlas, "header-popup-background-skin0000", HEADER_SKIN_TEXTURE_REGION);
    calloutTopArrowSkinTexture = region(atlas, "callout-arrow-top-skin0000");
    calloutRightArrowSkinTexture = region(atlas, "callout-arrow-right-skin0000");
    calloutBottomArrowSkinTexture = region(atlas, "callout-arrow-bottom-skin0000");
    calloutLeftArrowSkinTexture = region(atlas, "callout-arrow-left-skin0000");
    dangerCalloutTopArrowSkinTexture = region(atlas, "danger-callout-arrow-top-skin0000");
    dangerCalloutRightArrowSkinTexture = region(atlas, "danger-callout-arrow-right-skin0000");
    dangerCalloutBottomArrowSkinTexture = region(atlas, "danger-callout-arrow-bottom-skin0000");
    dangerCalloutLeftArrowSkinTexture = region(atlas, "danger-callout-arrow-left-skin0000");
    horizontalScrollBarThumbSkinTexture = region(atlas, "horizontal-simple-scroll-bar-thumb-skin0000");
    verticalScrollBarThumbSkinTexture = region(atlas, "vertical-simple-scroll-bar-thumb-skin0000");
    listDrillDownAccessoryTexture = region(atlas, "item-renderer-drill-down-accessory-icon0000");
    listDrillDownAccessorySelectedTexture = region(atlas, "item-renderer-drill-down-accessory-selected-icon0000");
    treeDisclosureOpenIconTexture = region(atlas, "tree-disclosure-open-icon0000");
    treeDisclosureOpenSelectedIconTexture = region(atlas, "tree-disclosure-open-selected-icon0000");
    treeDisclosureClosedIconTexture = region(atlas, "tree-disclosure-closed-icon0000");
    treeDisclosureClosedSelectedIconTexture = region(atlas, "tree-disclosure-closed-selected-icon0000");
    dataGridHeaderSortAscendingIconTexture = region(atlas, "data-grid-header-sort-ascending-icon0000");
    dataGridHeaderSortDescendingIconTexture = region(atlas, "data-grid-header-sort-descending-icon0000");
    dataGridHeaderDividerSkinTexture = region(atlas, "data-grid-header-divider-skin0000");
    dataGridVerticalDividerSkinTexture = region(atlas, "data-grid-vertical-divider-skin0000");
    dataGridColumnResizeSkinTexture = region(atlas, "data-grid-column-resize-skin0000");
    dataGridColumnDropIndicatorSkinTexture = region(atlas, "data-grid-column-drop-indicator-skin0000");
    playPauseButtonPlayUpIconTexture = region(atlas, "play-pause-toggle-button-play-up-icon0000");
    playPauseButtonPlayDownIconTexture = region(atlas, "play-pause-toggle-button-play-down-icon0000");
    playPauseButtonPauseUpIconTexture = region(atlas, "play-pause-toggle-button-pause-up-icon0000");
    playPauseButtonPauseDownIconTexture = region(atlas, "play-pause-toggle-button-pause-down-icon0000");
    overlayPlayPauseButtonPlayUpIconTexture = region(atlas, "overlay-play-pause-toggle-button-play-up-icon0000");
    overlayPlayPauseButtonPlayDownIconTexture = region(atlas, "overlay-play-pause-toggle-button-play-down-icon0000");
    fullScreenToggleButtonEnterUpIconTexture = region(atlas, "full-screen-toggle-button-enter-up-icon0000");
    fullScreenToggleButtonEnterDownIconTexture = region(atlas, "full-screen-toggle-button-enter-down-icon0000");
    fullScreenToggleButtonExitUpIconTexture = region(atlas, "full-screen-toggle-button-exit-up-icon0000");
    fullScreenToggleButtonExitDownIconTexture = region(atlas, "full-screen-toggle-button-exit-down-icon0000");
    muteToggleButtonMutedUpIconTexture = region(atlas, "mute-toggle-button-muted-up-icon0000");
    muteToggleButtonMutedDownIconTexture = region(atlas, "mute-toggle-button-muted-down-icon0000");
    muteToggleButtonLoudUpIconTexture = region(atlas, "mute-toggle-button-loud-up-icon0000");
    muteToggleButtonLoudDownIconTexture = region(atlas, "mute-toggle-button-loud-down-icon0000");
    volumeSliderMinimumTrackSkinTexture = region(atlas, "volume-slider-minimum-track-skin0000");
    volumeSliderMaximumTrackSkinTexture = region(atlas, "volume-slider-maximum-track-skin0000");
    seekSliderProgressSkinTexture = region(atlas, "seek-slider-progress-skin0000");
}

void BaseMetalWorksMobileTheme::initializeGlobals() {
    PopUpManager::setOverlayFactory(&BaseMetalWorksMobileTheme::popUpOverlayFactory);
    Callout::stagePadding = smallGutterSize;
    // The factory keeps copies of the sizes: it must not outlive the theme by reference.
    int32_t small = smallGutterSize, gutter = gutterSize;
    Toast::setContainerFactory([small, gutter]() { return makeToastContainer(small, gutter); });
}

void BaseMetalWorksMobileTheme::initializeStage() {
    if (Application* app = Application::current()) app->stage().setColor(PRIMARY_BACKGROUND_COLOR);
}

void BaseMetalWorksMobileTheme::initializeStyleProviders() {
    // The newest theme styles everything made from now on.
    StyleNameFunctionStyleProvider::resetAll();
    newestTheme = this;
    using P = StyleNameFunctionStyleProvider;
    auto button = P::forClass("Button");
    auto toggle = P::forClass("ToggleButton");
    auto bind = [this](void (BaseMetalWorksMobileTheme::*f)(Button&)) {
        return std::function<void(Button&)>([this, f](Button& b) { (this->*f)(b); });
    };
    auto bindToggle = [this](void (BaseMetalWorksMobileTheme::*f)(Button&)) {
        return std::function<void(ToggleButton&)>([this, f](ToggleButton& b) { (this->*f)(b); });
    };
    button->setForName<Button>(THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON, bind(&BaseMetalWorksMobileTheme::setAlertButtonGroupButtonStyles));
    button->setDefault<Button>(bind(&BaseMetalWorksMobileTheme::setButtonStyles));
    button->setForName<Button>(Button::ALTERNATE_STYLE_NAME_CALL_TO_ACTION_BUTTON, bind(&BaseMetalWorksMobileTheme::setCallToActionButtonStyles));
    button->setForName<Button>(Button::ALTERNATE_STYLE_NAME_QUIET_BUTTON, bind(&BaseMetalWorksMobileTheme::setQuietButtonStyles));
    button->setForName<Button>(Button::ALTERNATE_STYLE_NAME_DANGER_BUTTON, bind(&BaseMetalWorksMobileTheme::setDangerButtonStyles));
    button->setForName<Button>(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON, bind(&BaseMetalWorksMobileTheme::setBackButtonStyles));
    button->setForName<Button>(Button::ALTERNATE_STYLE_NAME_FORWARD_BUTTON, bind(&BaseMetalWorksMobileTheme::setForwardButtonStyles));
    button->setForName<Button>(ButtonGroup::DEFAULT_CHILD_STYLE_NAME_BUTTON, bind(&BaseMetalWorksMobileTheme::setButtonGroupButtonStyles));
    toggle->setForName<ToggleButton>(ButtonGroup::DEFAULT_CHILD_STYLE_NAME_BUTTON, bindToggle(&BaseMetalWorksMobileTheme::setButtonGroupButtonStyles));
    button->setForName<Button>(Slider::DEFAULT_CHILD_STYLE_NAME_THUMB, bind(&BaseMetalWorksMobileTheme::setSimpleButtonStyles));
    toggle->setDefault<ToggleButton>(bindToggle(&BaseMetalWorksMobileTheme::setButtonStyles));
    toggle->setForName<ToggleButton>(Button::ALTERNATE_STYLE_NAME_QUIET_BUTTON, bindToggle(&BaseMetalWorksMobileTheme::setQuietButtonStyles));
}

std::shared_ptr<ImageSkin> BaseMetalWorksMobileTheme::buttonSkin(const std::shared_ptr<Texture>& up,
                                                                 const std::shared_ptr<Texture>& down,
                                                                 const std::shared_ptr<Texture>& disabled,
                                                                 const Rectangle& grid, double w, double h) {
    auto skin = std::make_shared<ImageSkin>(up);
    if (down) skin->setTextureForState(ButtonState::DOWN, down);
    if (disabled) skin->setTextureForState(ButtonState::DISABLED, disabled);
    skin->setScale9Grid(grid);
    skin->minWidth = w;
    skin->minHeight = h;
    return skin;
}

void BaseMetalWorksMobileTheme::setBaseButtonStyles(Button& b) {
    b.setPaddingTop(smallControlGutterSize);
    b.setPaddingBottom(smallControlGutterSize);
    b.setPaddingLeft(gutterSize);
    b.setPaddingRight(gutterSize);
    b.setGap(smallControlGutterSize);
    b.setMinTouchWidth(gridSize);
    b.setMinTouchHeight(gridSize);
}

void BaseMetalWorksMobileTheme::setButtonStyles(Button& b) {
    auto skin = buttonSkin(buttonUpSkinTexture, buttonDownSkinTexture, buttonDisabledSkinTexture, BUTTON_SCALE9_GRID,
                           controlSize, controlSize * 1.2);
    if (dynamic_cast<ToggleButton*>(&b)) {
        skin->setSelectedTexture(buttonSelectedUpSkinTexture);
        skin->setTextureForState(ButtonState::DISABLED_AND_SELECTED, buttonSelectedDisabledSkinTexture);
    }
    b.setDefaultSkin(skin);
    b.setFontStyles(darkUIFontStyles);
    b.setDisabledFontStyles(darkDisabledUIFontStyles);
    setBaseButtonStyles(b);
}

void BaseMetalWorksMobileTheme::setCallToActionButtonStyles(Button& b) {
    b.setDefaultSkin(buttonSkin(buttonCallToActionUpSkinTexture, buttonCallToActionDownSkinTexture,
                                buttonDisabledSkinTexture, BUTTON_SCALE9_GRID, controlSize, controlSize * 1.2));
    b.setFontStyles(darkUIFontStyles);
    b.setDisabledFontStyles(darkDisabledUIFontStyles);
    setBaseButtonStyles(b);
}

void BaseMetalWorksMobileTheme::setDangerButtonStyles(Button& b) {
    b.setDefaultSkin(buttonSkin(buttonDangerUpSkinTexture, buttonDangerDownSkinTexture, buttonDisabledSkinTexture,
                                BUTTON_SCALE9_GRID, controlSize, controlSize));
    b.setFontStyles(darkUIFontStyles);
    b.setDisabledFontStyles(darkDisabledUIFontStyles);
    setBaseButtonStyles(b);
}

void BaseMetalWorksMobileTheme::setBackButtonStyles(Button& b) {
    b.setDefaultSkin(buttonSkin(buttonBackUpSkinTexture, buttonBackDownSkinTexture, buttonBackDisabledSkinTexture,
                                BACK_BUTTON_SCALE9_GRID, controlSize, controlSize * 1.2));
    b.setFontStyles(darkUIFontStyles);
    b.setDisabledFontStyles(darkDisabledUIFontStyles);
    setBaseButtonStyles(b);
    b.setPaddingLeft(gutterSize + smallGutterSize);
}

void BaseMetalWorksMobileTheme::setForwardButtonStyles(Button& b) {
    b.setDefaultSkin(buttonSkin(buttonForwardUpSkinTexture, buttonForwardDownSkinTexture,
                                buttonForwardDisabledSkinTexture, FORWARD_BUTTON_SCALE9_GRID, controlSize, controlSize));
    b.setFontStyles(darkUIFontStyles);
    b.setDisabledFontStyles(darkDisabledUIFontStyles);
    setBaseButtonStyles(b);
    b.setPaddingRight(gutterSize + smallGutterSize);
}

void BaseMetalWorksMobileTheme::setQuietButtonStyles(Button& b) {
    // No skin until pressed: an invisible hit area, the button skin when down or disabled.
    auto hit = std::make_shared<Quad>(controlSize, controlSize, 0xFF00FF);
    hit->setAlpha(0);
    b.setDefaultSkin(hit);
    auto pressed = [this, &b]() {
        auto s = buttonSkin(nullptr, buttonDownSkinTexture, buttonDisabledSkinTexture, BUTTON_SCALE9_GRID, controlSize, controlSize);
        s->setDefaultTexture(buttonDownSkinTexture);
        if (dynamic_cast<ToggleButton*>(&b)) s->setSelectedTexture(buttonSelectedUpSkinTexture);
        return s;
    };
    b.setSkinForState(ButtonState::DOWN, pressed());
    b.setSkinForState(ButtonState::DISABLED, pressed());
    if (dynamic_cast<ToggleButton*>(&b)) {
        b.setSkinForState(ButtonState::UP_AND_SELECTED, pressed());
        static_cast<ToggleButton&>(b).setSelectedFontStyles(darkUIFontStyles);
        b.setFontStylesForState(ButtonState::DISABLED_AND_SELECTED, darkDisabledUIFontStyles);
    }
    b.setFontStyles(lightUIFontStyles);
    b.setFontStylesForState(ButtonState::DOWN, darkUIFontStyles);
    b.setFontStylesForState(ButtonState::DISABLED, lightDisabledUIFontStyles);
    b.setPaddingTop(smallControlGutterSize);
    b.setPaddingBottom(smallControlGutterSize);
    b.setPaddingLeft(smallGutterSize);
    b.setPaddingRight(smallGutterSize);
    b.setGap(smallControlGutterSize);
    b.setMinTouchWidth(gridSize);
    b.setMinTouchHeight(gridSize);
}

void BaseMetalWorksMobileTheme::setSimpleButtonStyles(Button& b) {
    b.setDefaultSkin(buttonSkin(buttonUpSkinTexture, buttonDownSkinTexture, buttonDisabledSkinTexture,
                                BUTTON_SCALE9_GRID, controlSize, controlSize));
    b.setMinTouchWidth(gridSize);
    b.setMinTouchHeight(gridSize);
}

void BaseMetalWorksMobileTheme::setButtonGroupButtonStyles(Button& b) {
    auto skin = buttonSkin(buttonUpSkinTexture, buttonDownSkinTexture, buttonDisabledSkinTexture, BUTTON_SCALE9_GRID,
                           gridSize, gridSize);
    if (dynamic_cast<ToggleButton*>(&b)) {
        skin->setSelectedTexture(buttonSelectedUpSkinTexture);
        skin->setTextureForState(ButtonState::DISABLED_AND_SELECTED, buttonSelectedDisabledSkinTexture);
    }
    b.setDefaultSkin(skin);
    b.setFontStyles(largeDarkUIFontStyles);
    b.setDisabledFontStyles(largeDarkUIDisabledFontStyles);
    b.setPaddingTop(smallGutterSize);
    b.setPaddingBottom(smallGutterSize);
    b.setPaddingLeft(gutterSize);
    b.setPaddingRight(gutterSize);
    b.setGap(smallGutterSize);
    b.setHorizontalAlign(HorizontalAlign::CENTER);
    b.setMinTouchWidth(gridSize);
    b.setMinTouchHeight(gridSize);
}

void BaseMetalWorksMobileTheme::setAlertButtonGroupButtonStyles(Button& b) {
    setButtonStyles(b);
    if (auto* skin = dynamic_cast<ImageSkin*>(b.defaultSkin().get())) skin->minWidth = controlSize * 2;
}

std::shared_ptr<DisplayObject> BaseMetalWorksMobileTheme::popUpOverlayFactory() {
    auto q = std::make_shared<Quad>(100, 100, MODAL_OVERLAY_COLOR);
    q->setAlpha(MODAL_OVERLAY_ALPHA);
    return q;
}

std::shared_ptr<SimpleScrollBar> BaseMetalWorksMobileTheme::scrollBarFactory() {
    return std::make_shared<SimpleScrollBar>();
}

std::shared_ptr<LayoutGroup> BaseMetalWorksMobileTheme::toastContainerFactory() {
    return makeToastContainer(smallGutterSize, gutterSize);
}

namespace {
std::shared_ptr<LayoutGroup> makeToastContainer(int32_t smallGutterSize, int32_t gutterSize) {
    // Toasts stack from the bottom: across the whole width on a phone, at the left on a tablet.
    auto g = std::make_shared<LayoutGroup>();
    g->setAutoSizeMode(AutoSizeMode::STAGE);
    auto l = std::make_shared<VerticalLayout>();
    l->verticalAlign = VerticalAlign::BOTTOM;
    if (DeviceCapabilities::isPhone()) {
        l->horizontalAlign = HorizontalAlign::JUSTIFY;
        l->setPadding(smallGutterSize);
        l->gap = smallGutterSize;
    } else {
        l->horizontalAlign = HorizontalAlign::LEFT;
        l->setPadding(gutterSize);
        l->gap = gutterSize;
    }
    g->setLayout(l);
    return g;
}
} // namespace

void BaseMetalWorksMobileTheme::setScrollerStyles(Scroller& scroller) {
    scroller.setScrollBarFactory(&BaseMetalWorksMobileTheme::scrollBarFactory);
}

void BaseMetalWorksMobileTheme::dispose() {
    if (atlas) {
        atlas->dispose();
        atlas.reset();
    }
}
