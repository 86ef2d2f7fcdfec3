/*
 * Gives the user interface its look. initialize prepares font styles, textures and global
 * settings, then fills a registry that maps control classes and style names to this theme's style
 * methods. When a control is styled, the registry calls the matching method, which reads the
 * sizes, font styles and textures kept in the theme and builds new skins from them. The registered
 * functions hold a plain pointer to the theme, so newestTheme records whose functions are in force
 * and the destructor of that theme clears them. The atlas has to be in place before initialize,
 * since the textures are looked up there once.
 */
#include "ui/skin/BaseMetalWorksMobileTheme.h"

#include <limits>

#include "base/Platform.h"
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
#include "engine/ui/Alert.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/DefaultGroupedListItemRenderer.h"
#include "engine/ui/GroupedList.h"
#include "engine/ui/Header.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/ImageLoader.h"
#include "engine/ui/Label.h"
#include "engine/ui/List.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/SpinnerList.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/TextInput.h"
#include "ui/skin/BaseMetalWorksMobileThemeParts.h"

using namespace engine;

namespace {

// Builds one font style; the vertical alignment is always top. The last two arguments are centred
// and bold, in that order, so a call ending in "false, true" gives bold text aligned left.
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

// Looks up one region of the atlas. Without an atlas it returns null quietly; with one, an unknown
// name is logged and null is returned, so a missing picture does not stop the theme from starting
// and only leaves that texture empty.
std::shared_ptr<Texture> region(const std::shared_ptr<TextureAtlas>& atlas, const std::string& name) {
    if (!atlas) return nullptr;
    auto t = atlas->getTexture(name);
    if (!t) Log::error("theme: the atlas has no region \"" + name + "\"");
    return t;
}

// Takes a part of a region. The rectangle is measured from the region's own corner, not from the
// atlas's. A missing region gives null and has already been logged by region.
std::shared_ptr<Texture> cut(const std::shared_ptr<TextureAtlas>& atlas, const std::string& name, const Rectangle& r) {
    auto t = region(atlas, name);
    return t ? Texture::fromTexture(t, r) : nullptr;
}

// Declared ahead because initializeGlobals calls it, while the definition stands further down,
// next to the member function that also uses it.
std::shared_ptr<LayoutGroup> makeToastContainer(int32_t smallGutterSize, int32_t gutterSize);

} // namespace

// Sets the sizes only; font styles and textures stay empty until initialize. gridSize, 44, returns
// in many styles as the smallest touch area, even where the visible skin may be smaller: a plain
// button can be drawn 28 wide and still take touches over 44.
BaseMetalWorksMobileTheme::BaseMetalWorksMobileTheme()
    : smallFontSize(SMALLEST_FONT_SIZE), regularFontSize(11), largeFontSize(12), extraLargeFontSize(15),
      gridSize(44), headerSize(34), gutterSize(12), smallGutterSize(8), smallControlGutterSize(6),
      wideControlSize(156), controlSize(28), smallControlSize(12), borderSize(1), popUpFillSize(276),
      calloutBackgroundMinSize(12), calloutArrowOverlapGap(-2), scrollBarGutterSize(2), focusPaddingSize(-1),
      tabFocusPaddingSize(4) {}

namespace {
// The theme whose functions fill the style registry, or null. It owns nothing and is only compared
// with this, not followed. initializeStyleProviders sets it and the destructor of the same theme
// clears it.
const BaseMetalWorksMobileTheme* newestTheme = nullptr;
}

// Only the theme in force may clear the registry. If theme A is initialized and then theme B,
// destroying A changes nothing, because the entries by then call B; destroying B removes them.
BaseMetalWorksMobileTheme::~BaseMetalWorksMobileTheme() {
    // Style functions refer to this theme: they go with it.
    if (newestTheme == this) {
        StyleNameFunctionStyleProvider::resetAll();
        newestTheme = nullptr;
    }
}

// Tests two things: that no other theme has been initialized after this one, and that the registry
// still knows Button. The pointer alone would not do, since a reset made elsewhere leaves
// newestTheme as it was. Button serves as the sample because initializeStyleProviders registers
// styles for it.
bool BaseMetalWorksMobileTheme::isInForce() const {
    // The registry may have been cleared since (between tests).
    return newestTheme == this && StyleNameFunctionStyleProvider::findForClass("Button") != nullptr;
}

// The style functions are registered last, so that a control styled from that moment finds the
// font styles and textures filled in. Called without an atlas, the steps still run, but the
// texture members end up null.
void BaseMetalWorksMobileTheme::initialize() {
    initializeFonts();
    initializeTextures();
    initializeGlobals();
    initializeStage();
    initializeStyleProviders();
}

// Fills the font styles that the style methods hand to controls for their states. A name does not
// tell the weight: lightUIFontStyles and darkUIFontStyles are regular, while the other styles with
// UI in their names are bold, so read the last flag before choosing one.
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
    // Typed text and scrolled text take their font from FONT_NAME_STACK. The prompt of a text
    // field does not: setBaseTextInputStyles gives it lightFontStyles, which uses FONT_NAME, so a
    // change of font has to consider both constants.
    lightInputFontStyles = format(FONT_NAME_STACK, regularFontSize, LIGHT_TEXT_COLOR, false, false);
    lightDisabledInputFontStyles = format(FONT_NAME_STACK, regularFontSize, LIGHT_DISABLED_TEXT_COLOR, false, false);
    lightScrollTextFontStyles = format(FONT_NAME_STACK, regularFontSize, LIGHT_TEXT_COLOR, false, false);
    lightDisabledScrollTextFontStyles = format(FONT_NAME_STACK, regularFontSize, LIGHT_DISABLED_TEXT_COLOR, false, false);
}

// Looks up the regions once and keeps them in members, so that styling a control needs no search
// by name. The names must match the atlas to the letter, with the 0000 at their end. A wrong name
// shows up twice: as a log line here, and later as a control that lacks that picture.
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
    // Tabs, like the two header backgrounds further down, use only a part of their region.
    // Whatever is laid over these textures later, such as TAB_SCALE9_GRID, counts from the corner
    // of the cut piece.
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
    // Radio buttons that are not selected borrow the textures of the check boxes. These lines have
    // to follow the check lookups above, or they would copy null.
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

// Sets defaults that are shared by the whole program and that the theme's destructor does not take
// back. What is stored here must therefore work without the theme: a static function, a plain
// number and a lambda with its own copies. Without a current application there is no stage, and
// the focus setting is skipped.
void BaseMetalWorksMobileTheme::initializeGlobals() {
    PopUpManager::setOverlayFactory(&BaseMetalWorksMobileTheme::popUpOverlayFactory);
    // Tab and the arrows move a keyboard focus over the stage's controls.
    if (Application* app = Application::current()) FocusManager::setEnabledForStage(app->stage(), true);
    Callout::stagePadding = smallGutterSize;
    // The factory keeps copies of the sizes: it must not outlive the theme by reference.
    int32_t small = smallGutterSize, gutter = gutterSize;
    Toast::setContainerFactory([small, gutter]() { return makeToastContainer(small, gutter); });
}

// With no current application there is no stage to colour, and the step does nothing.
void BaseMetalWorksMobileTheme::initializeStage() {
    if (Application* app = Application::current()) app->stage().setColor(PRIMARY_BACKGROUND_COLOR);
}

namespace {
// A style function for controls of class T, calling the theme's method.
template <typename T, typename A>
StyleNameFunctionStyleProvider::StyleFunction bindStyle(BaseMetalWorksMobileTheme* theme,
                                                        void (BaseMetalWorksMobileTheme::*f)(A&)) {
    // The registry passes the control by its base class, so it is cast to T first; a control of
    // another class is left as it is. T and A may differ: bindStyle<ToggleButton> can wrap a
    // method that takes a Button&, because the toggle converts to its base. The lambda holds the
    // theme by plain pointer, so it must not be called after the theme is gone.
    return [theme, f](FeathersControl& c) {
        if (auto* t = dynamic_cast<T*>(&c)) (theme->*f)(*t);
    };
}
// The list of an auto-complete field (the kit's name, kept for the drop-down look).
constexpr const char* AUTO_COMPLETE_LIST_STYLE_NAME = "feathers-auto-complete-list";
} // namespace

// Each provider belongs to a control class and holds a default function plus functions for style
// names. Parts of larger controls are reached by name. For an alert, its row of buttons carries
// the alert's button group name, setAlertButtonGroupStyles gives the buttons in that row
// THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON, and that name leads to
// setAlertButtonGroupButtonStyles. A name that no control is given leaves its entry unused.
void BaseMetalWorksMobileTheme::initializeStyleProviders() {
    // The newest theme styles everything made from now on.
    StyleNameFunctionStyleProvider::resetAll();
    // Goes together with the reset above: from here on, the destructor of an earlier theme leaves
    // the registry alone and the one of this theme clears it.
    newestTheme = this;
    using P = StyleNameFunctionStyleProvider;
    using T = BaseMetalWorksMobileTheme;
    // Classes are named by plain strings, which the compiler cannot check. A misspelt name would
    // make a provider that no control asks for, and those controls would go without their styles.
    auto forClass = [](const char* name) { return P::forClass(name); };
    auto button = forClass("Button");
    auto toggle = forClass("ToggleButton");
    auto itemRenderer = forClass("DefaultListItemRenderer");
    auto groupedItemRenderer = forClass("DefaultGroupedListItemRenderer");
    auto header = forClass("Header");
    auto label = forClass("Label");
    auto list = forClass("List");
    auto textInput = forClass("TextInput");
    auto buttonGroup = forClass("ButtonGroup");

    // In the order of the game's style table (rows for controls the kit has).
    forClass("Alert")->setDefaultStyleFunction(bindStyle<Alert>(this, &T::setAlertStyles));
    buttonGroup->setFunctionForStyleName(Alert::DEFAULT_CHILD_STYLE_NAME_BUTTON_GROUP, bindStyle<ButtonGroup>(this, &T::setAlertButtonGroupStyles));
    button->setFunctionForStyleName(THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON, bindStyle<Button>(this, &T::setAlertButtonGroupButtonStyles));
    header->setFunctionForStyleName(Alert::DEFAULT_CHILD_STYLE_NAME_HEADER, bindStyle<Header>(this, &T::setPopUpHeaderStyles));
    list->setFunctionForStyleName(AUTO_COMPLETE_LIST_STYLE_NAME, bindStyle<List>(this, &T::setDropDownListStyles));
    button->setDefaultStyleFunction(bindStyle<Button>(this, &T::setButtonStyles));
    button->setFunctionForStyleName(Button::ALTERNATE_STYLE_NAME_CALL_TO_ACTION_BUTTON, bindStyle<Button>(this, &T::setCallToActionButtonStyles));
    button->setFunctionForStyleName(Button::ALTERNATE_STYLE_NAME_QUIET_BUTTON, bindStyle<Button>(this, &T::setQuietButtonStyles));
    button->setFunctionForStyleName(Button::ALTERNATE_STYLE_NAME_DANGER_BUTTON, bindStyle<Button>(this, &T::setDangerButtonStyles));
    button->setFunctionForStyleName(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON, bindStyle<Button>(this, &T::setBackButtonStyles));
    button->setFunctionForStyleName(Button::ALTERNATE_STYLE_NAME_FORWARD_BUTTON, bindStyle<Button>(this, &T::setForwardButtonStyles));
    buttonGroup->setDefaultStyleFunction(bindStyle<ButtonGroup>(this, &T::setButtonGroupStyles));
    button->setFunctionForStyleName(ButtonGroup::DEFAULT_CHILD_STYLE_NAME_BUTTON, bindStyle<Button>(this, &T::setButtonGroupButtonStyles));
    // The provider is chosen by the control's class, so a group that holds toggle buttons does not
    // find the entry made for Button. The same method is registered under both classes; the
    // picker's button below is handled in the same way.
    toggle->setFunctionForStyleName(ButtonGroup::DEFAULT_CHILD_STYLE_NAME_BUTTON, bindStyle<ToggleButton>(this, &T::setButtonGroupButtonStyles));
    forClass("Callout")->setDefaultStyleFunction(bindStyle<Callout>(this, &T::setCalloutStyles));
    forClass("GroupedList")->setDefaultStyleFunction(bindStyle<GroupedList>(this, &T::setGroupedListStyles));
    forClass("GroupedList")->setFunctionForStyleName(GroupedList::ALTERNATE_STYLE_NAME_INSET_GROUPED_LIST, bindStyle<GroupedList>(this, &T::setInsetGroupedListStyles));
    // Item renderers are bound as ToggleButton, here and for the plain lists below. This relies on
    // the renderer classes deriving from ToggleButton; otherwise the cast in bindStyle would fail
    // and the rows would stay bare.
    groupedItemRenderer->setDefaultStyleFunction(bindStyle<ToggleButton>(this, &T::setItemRendererStyles));
    groupedItemRenderer->setFunctionForStyleName(GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_ITEM_RENDERER, bindStyle<ToggleButton>(this, &T::setInsetGroupedListMiddleItemRendererStyles));
    // The first, the last and a lone row of an inset group have names of their own because they
    // use other textures than the rows between them. A group of three rows uses first, middle and
    // last; a group of one uses single.
    groupedItemRenderer->setFunctionForStyleName(GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_FIRST_ITEM_RENDERER, bindStyle<ToggleButton>(this, &T::setInsetGroupedListFirstItemRendererStyles));
    groupedItemRenderer->setFunctionForStyleName(GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_LAST_ITEM_RENDERER, bindStyle<ToggleButton>(this, &T::setInsetGroupedListLastItemRendererStyles));
    groupedItemRenderer->setFunctionForStyleName(GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_SINGLE_ITEM_RENDERER, bindStyle<ToggleButton>(this, &T::setInsetGroupedListSingleItemRendererStyles));
    groupedItemRenderer->setFunctionForStyleName(DefaultListItemRenderer::ALTERNATE_STYLE_NAME_DRILL_DOWN, bindStyle<ToggleButton>(this, &T::setDrillDownItemRendererStyles));
    groupedItemRenderer->setFunctionForStyleName(DefaultListItemRenderer::ALTERNATE_STYLE_NAME_CHECK, bindStyle<ToggleButton>(this, &T::setCheckItemRendererStyles));
    header->setDefaultStyleFunction(bindStyle<Header>(this, &T::setHeaderStyles));
    // The kit's group headers are labels.
    label->setFunctionForStyleName(GroupedList::DEFAULT_CHILD_STYLE_NAME_HEADER_RENDERER, bindStyle<Label>(this, &T::setGroupedListHeaderRendererStyles));
    label->setFunctionForStyleName(GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_HEADER_RENDERER, bindStyle<Label>(this, &T::setInsetGroupedListHeaderRendererStyles));
    label->setDefaultStyleFunction(bindStyle<Label>(this, &T::setLabelStyles));
    label->setFunctionForStyleName(Label::ALTERNATE_STYLE_NAME_HEADING, bindStyle<Label>(this, &T::setHeadingLabelStyles));
    label->setFunctionForStyleName(Label::ALTERNATE_STYLE_NAME_DETAIL, bindStyle<Label>(this, &T::setDetailLabelStyles));
    forClass("LayoutGroup")->setFunctionForStyleName(LayoutGroup::ALTERNATE_STYLE_NAME_TOOLBAR, bindStyle<LayoutGroup>(this, &T::setToolbarLayoutGroupStyles));
    list->setDefaultStyleFunction(bindStyle<List>(this, &T::setListStyles));
    itemRenderer->setDefaultStyleFunction(bindStyle<ToggleButton>(this, &T::setListItemRendererStyles));
    itemRenderer->setFunctionForStyleName(DefaultListItemRenderer::ALTERNATE_STYLE_NAME_DRILL_DOWN, bindStyle<ToggleButton>(this, &T::setDrillDownItemRendererStyles));
    itemRenderer->setFunctionForStyleName(DefaultListItemRenderer::ALTERNATE_STYLE_NAME_CHECK, bindStyle<ToggleButton>(this, &T::setCheckItemRendererStyles));
    forClass("NumericStepper")->setDefaultStyleFunction(bindStyle<NumericStepper>(this, &T::setNumericStepperStyles));
    textInput->setFunctionForStyleName(NumericStepper::DEFAULT_CHILD_STYLE_NAME_TEXT_INPUT, bindStyle<TextInput>(this, &T::setNumericStepperTextInputStyles));
    button->setFunctionForStyleName(NumericStepper::DEFAULT_CHILD_STYLE_NAME_DECREMENT_BUTTON, bindStyle<Button>(this, &T::setNumericStepperButtonStyles));
    button->setFunctionForStyleName(NumericStepper::DEFAULT_CHILD_STYLE_NAME_INCREMENT_BUTTON, bindStyle<Button>(this, &T::setNumericStepperButtonStyles));
    forClass("PanelScreen")->setDefaultStyleFunction(bindStyle<PanelScreen>(this, &T::setPanelScreenStyles));
    header->setFunctionForStyleName(PanelScreen::DEFAULT_CHILD_STYLE_NAME_HEADER, bindStyle<Header>(this, &T::setPanelScreenHeaderStyles));
    forClass("PickerList")->setDefaultStyleFunction(bindStyle<PickerList>(this, &T::setPickerListStyles));
    list->setFunctionForStyleName(PickerList::DEFAULT_CHILD_STYLE_NAME_LIST, bindStyle<List>(this, &T::setPickerListPopUpListStyles));
    button->setFunctionForStyleName(PickerList::DEFAULT_CHILD_STYLE_NAME_BUTTON, bindStyle<Button>(this, &T::setPickerListButtonStyles));
    toggle->setFunctionForStyleName(PickerList::DEFAULT_CHILD_STYLE_NAME_BUTTON, bindStyle<ToggleButton>(this, &T::setPickerListButtonStyles));
    // The name comes from setPickerListStyles, which gives it to the rows of a picker when the
    // device is not a phone.
    itemRenderer->setFunctionForStyleName(THEME_STYLE_NAME_TABLET_PICKER_LIST_ITEM_RENDERER, bindStyle<ToggleButton>(this, &T::setPickerListItemRendererStyles));
    forClass("ProgressBar")->setDefaultStyleFunction(bindStyle<ProgressBar>(this, &T::setProgressBarStyles));
    forClass("ScrollContainer")->setDefaultStyleFunction(bindStyle<ScrollContainer>(this, &T::setScrollContainerStyles));
    forClass("ScrollContainer")->setFunctionForStyleName(ScrollContainer::ALTERNATE_STYLE_NAME_TOOLBAR, bindStyle<ScrollContainer>(this, &T::setToolbarScrollContainerStyles));
    forClass("SimpleScrollBar")->setDefaultStyleFunction(bindStyle<SimpleScrollBar>(this, &T::setSimpleScrollBarStyles));
    // The thumb names here and the slider track names below are handed out by
    // setSimpleScrollBarStyles and setSliderStyles, which choose by the control's direction. A new
    // name needs both steps: the entry here and the setter that assigns it.
    button->setFunctionForStyleName(THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB, bindStyle<Button>(this, &T::setHorizontalSimpleScrollBarThumbStyles));
    button->setFunctionForStyleName(THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB, bindStyle<Button>(this, &T::setVerticalSimpleScrollBarThumbStyles));
    forClass("Slider")->setDefaultStyleFunction(bindStyle<Slider>(this, &T::setSliderStyles));
    button->setFunctionForStyleName(Slider::DEFAULT_CHILD_STYLE_NAME_THUMB, bindStyle<Button>(this, &T::setSimpleButtonStyles));
    button->setFunctionForStyleName(THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK, bindStyle<Button>(this, &T::setHorizontalSliderMinimumTrackStyles));
    button->setFunctionForStyleName(THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK, bindStyle<Button>(this, &T::setHorizontalSliderMaximumTrackStyles));
    button->setFunctionForStyleName(THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK, bindStyle<Button>(this, &T::setVerticalSliderMinimumTrackStyles));
    button->setFunctionForStyleName(THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK, bindStyle<Button>(this, &T::setVerticalSliderMaximumTrackStyles));
    forClass("SpinnerList")->setDefaultStyleFunction(bindStyle<SpinnerList>(this, &T::setSpinnerListStyles));
    itemRenderer->setFunctionForStyleName(THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER, bindStyle<ToggleButton>(this, &T::setSpinnerListItemRendererStyles));
    forClass("TabBar")->setDefaultStyleFunction(bindStyle<TabBar>(this, &T::setTabBarStyles));
    toggle->setFunctionForStyleName(TabBar::DEFAULT_CHILD_STYLE_NAME_TAB, bindStyle<ToggleButton>(this, &T::setTabStyles));
    textInput->setDefaultStyleFunction(bindStyle<TextInput>(this, &T::setTextInputStyles));
    textInput->setFunctionForStyleName(TextInput::ALTERNATE_STYLE_NAME_SEARCH_TEXT_INPUT, bindStyle<TextInput>(this, &T::setSearchTextInputStyles));
    forClass("Toast")->setDefaultStyleFunction(bindStyle<Toast>(this, &T::setToastStyles));
    // A toggle button has a provider of its own and does not fall back to the one for Button, so
    // the shared methods are registered again. They find out by a cast that they have a toggle and
    // then add the selected look.
    toggle->setDefaultStyleFunction(bindStyle<ToggleButton>(this, &T::setButtonStyles));
    toggle->setFunctionForStyleName(Button::ALTERNATE_STYLE_NAME_QUIET_BUTTON, bindStyle<ToggleButton>(this, &T::setQuietButtonStyles));
}

// Makes a new skin on each call, since a display object has one parent and cannot be shared
// between buttons. down and disabled may be null; that state then has no texture of its own and
// shows the default one. w and h are only the smallest size, so a longer label can still widen the
// button.
std::shared_ptr<ImageSkin> BaseMetalWorksMobileTheme::buttonSkin(const std::shared_ptr<Texture>& up,
                                                                 const std::shared_ptr<Texture>& down,
                                                                 const std::shared_ptr<Texture>& disabled,
                                                                 const Rectangle& grid, double w, double h) {
    auto skin = std::make_shared<ImageSkin>(up);
    if (down) skin->setTextureForState(ButtonState::DOWN, down);
    if (disabled) skin->setTextureForState(ButtonState::DISABLED, disabled);
    // The grid marks the middle of the texture, which stretches with the button; the corners
    // outside it keep their size, so a wide button does not get distorted corners.
    skin->setScale9Grid(grid);
    skin->minWidth = w;
    skin->minHeight = h;
    return skin;
}

// NaN stands for a size that is not given: the indicator has none of its own and follows the
// control it surrounds. The padding is the distance from the control's edges inwards, so a
// negative value puts the indicator outside. Buttons pass -1 and get it one unit outside,
// scrollers pass 0 and get it on the edge, and tabs pass 4 and get it inside.
void BaseMetalWorksMobileTheme::setFocusIndicatorStyles(FeathersControl& c, double padding) {
    const double none = std::numeric_limits<double>::quiet_NaN();
    c.setFocusIndicatorSkin(gridSkin(focusIndicatorSkinTexture, FOCUS_INDICATOR_SCALE_9_GRID, none, none));
    c.setFocusPadding(padding);
}

// Holds what the framed buttons have in common besides skin and font. It sets the padding on all
// four sides, so a style that wants another value on one side has to set it after this call, as
// the back and forward buttons do.
void BaseMetalWorksMobileTheme::setBaseButtonStyles(Button& b) {
    setFocusIndicatorStyles(b, focusPaddingSize);
    b.setPaddingTop(smallControlGutterSize);
    b.setPaddingBottom(smallControlGutterSize);
    b.setPaddingLeft(gutterSize);
    b.setPaddingRight(gutterSize);
    b.setGap(smallControlGutterSize);
    b.setMinGap(smallControlGutterSize);
    b.setMinTouchWidth(gridSize);
    b.setMinTouchHeight(gridSize);
}

// Serves both Button and ToggleButton. With controlSize at 28 the skin is at least 28 wide and 28
// * 1.2 = 33.6 high.
void BaseMetalWorksMobileTheme::setButtonStyles(Button& b) {
    auto skin = buttonSkin(buttonUpSkinTexture, buttonDownSkinTexture, buttonDisabledSkinTexture, BUTTON_SCALE9_GRID,
                           controlSize, controlSize * 1.2);
    // Only a toggle can be selected. Its disabled and selected state gets an entry of its own, so
    // that a toggle that is on still looks on while it cannot be used.
    if (dynamic_cast<ToggleButton*>(&b)) {
        skin->setSelectedTexture(buttonSelectedUpSkinTexture);
        skin->setTextureForState(ButtonState::DISABLED_AND_SELECTED, buttonSelectedDisabledSkinTexture);
    }
    b.setDefaultSkin(skin);
    b.setFontStyles(darkUIFontStyles);
    b.setDisabledFontStyles(darkDisabledUIFontStyles);
    setBaseButtonStyles(b);
}

// Has its own up and down textures but shares the disabled one with the plain button, so once
// disabled the two kinds look the same.
void BaseMetalWorksMobileTheme::setCallToActionButtonStyles(Button& b) {
    b.setDefaultSkin(buttonSkin(buttonCallToActionUpSkinTexture, buttonCallToActionDownSkinTexture,
                                buttonDisabledSkinTexture, BUTTON_SCALE9_GRID, controlSize, controlSize * 1.2));
    b.setFontStyles(darkUIFontStyles);
    b.setDisabledFontStyles(darkDisabledUIFontStyles);
    setBaseButtonStyles(b);
}

// Like the call to action button, it shares the disabled texture of the plain button. Its smallest
// size is a square of 28 by 28.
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
    // Must come after setBaseButtonStyles, which has just set the left padding to 12. Here it
    // becomes 12 + 8 = 20, which moves the label away from the left edge.
    b.setPaddingLeft(gutterSize + smallGutterSize);
}

void BaseMetalWorksMobileTheme::setForwardButtonStyles(Button& b) {
    b.setDefaultSkin(buttonSkin(buttonForwardUpSkinTexture, buttonForwardDownSkinTexture,
                                buttonForwardDisabledSkinTexture, FORWARD_BUTTON_SCALE9_GRID, controlSize, controlSize));
    b.setFontStyles(darkUIFontStyles);
    b.setDisabledFontStyles(darkDisabledUIFontStyles);
    setBaseButtonStyles(b);
    // The mirror image of the back button: 12 + 8 = 20 on the right, again after the shared values
    // have been set.
    b.setPaddingRight(gutterSize + smallGutterSize);
}

void BaseMetalWorksMobileTheme::setQuietButtonStyles(Button& b) {
    // No skin until pressed: an invisible hit area, the button skin when down or disabled.
    auto hit = std::make_shared<Quad>(controlSize, controlSize, 0xFF00FF);
    hit->setAlpha(0);
    b.setDefaultSkin(hit);
    // Called once for each state below, so that each gets a skin of its own. The lambda refers to
    // the button by reference, which holds because it is only used inside this method.
    auto pressed = [this, &b]() {
        auto s = buttonSkin(nullptr, buttonDownSkinTexture, buttonDisabledSkinTexture, BUTTON_SCALE9_GRID, controlSize, controlSize);
        // buttonSkin was given no up texture, so the down texture becomes the default. The skin
        // then has a picture in any state without an entry of its own.
        s->setDefaultTexture(buttonDownSkinTexture);
        if (dynamic_cast<ToggleButton*>(&b)) s->setSelectedTexture(buttonSelectedUpSkinTexture);
        return s;
    };
    b.setSkinForState(ButtonState::DOWN, pressed());
    b.setSkinForState(ButtonState::DISABLED, pressed());
    // A selected quiet toggle shows a skin even when it is not pressed, so its label changes from
    // light to dark to stand out against it. The static_cast relies on the dynamic_cast just made.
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
    b.setMinGap(smallControlGutterSize);
    b.setMinTouchWidth(gridSize);
    b.setMinTouchHeight(gridSize);
    setFocusIndicatorStyles(b, focusPaddingSize);
}

// Dresses the thumb of a slider. It shows no text, so the label renderer is switched off and no
// fonts, paddings or gaps are set. The thumb may be drawn 28 by 28 but takes touches over 44 by
// 44.
void BaseMetalWorksMobileTheme::setSimpleButtonStyles(Button& b) {
    b.setDefaultSkin(buttonSkin(buttonUpSkinTexture, buttonDownSkinTexture, buttonDisabledSkinTexture,
                                BUTTON_SCALE9_GRID, controlSize, controlSize));
    b.setHasLabelTextRenderer(false);
    b.setMinTouchWidth(gridSize);
    b.setMinTouchHeight(gridSize);
}

void BaseMetalWorksMobileTheme::setButtonGroupButtonStyles(Button& b) {
    // As wide as a pop-up fills, one grid high; it may shrink to a grid square.
    auto skin = buttonSkin(buttonUpSkinTexture, buttonDownSkinTexture, buttonDisabledSkinTexture, BUTTON_SCALE9_GRID,
                           gridSize, gridSize);
    skin->preferredWidth = popUpFillSize;
    skin->preferredHeight = gridSize;
    if (dynamic_cast<ToggleButton*>(&b)) {
        skin->setSelectedTexture(buttonSelectedUpSkinTexture);
        skin->setTextureForState(ButtonState::DISABLED_AND_SELECTED, buttonSelectedDisabledSkinTexture);
    }
    b.setDefaultSkin(skin);
    b.setFontStyles(largeDarkUIFontStyles);
    b.setDisabledFontStyles(largeDarkUIDisabledFontStyles);
    // The values are listed here and do not come from setBaseButtonStyles: the space above and
    // below the label and the gap are 8, where the shared ones are 6.
    b.setPaddingTop(smallGutterSize);
    b.setPaddingBottom(smallGutterSize);
    b.setPaddingLeft(gutterSize);
    b.setPaddingRight(gutterSize);
    b.setGap(smallGutterSize);
    b.setMinGap(smallGutterSize);
    b.setHorizontalAlign(HorizontalAlign::CENTER);
    b.setMinTouchWidth(gridSize);
    b.setMinTouchHeight(gridSize);
    setFocusIndicatorStyles(b, focusPaddingSize);
}

void BaseMetalWorksMobileTheme::setAlertButtonGroupButtonStyles(Button& b) {
    setButtonStyles(b);
    // Starts from the plain button and raises the smallest width from 28 to 56, so that a short
    // answer still gets a button of fair width. The skin comes back as a general display object,
    // hence the cast; with any other kind of skin the width would stay as it is.
    if (auto* skin = dynamic_cast<ImageSkin*>(b.defaultSkin().get())) skin->minWidth = controlSize * 2;
}

// Uses no data of a theme object, because the pop-up manager is handed it as a plain function and
// may call it after the theme has gone. Each call makes a new quad.
std::shared_ptr<DisplayObject> BaseMetalWorksMobileTheme::popUpOverlayFactory() {
    auto q = std::make_shared<Quad>(100, 100, MODAL_OVERLAY_COLOR);
    q->setAlpha(MODAL_OVERLAY_ALPHA);
    return q;
}

// Only makes the bar. Its look comes from the entry for SimpleScrollBar in the registry, like that
// of any other control.
std::shared_ptr<SimpleScrollBar> BaseMetalWorksMobileTheme::scrollBarFactory() {
    return std::make_shared<SimpleScrollBar>();
}

// The same container with this theme's sizes. The factory given to Toast does not come through
// here; it calls makeToastContainer with its own copies, so a change to the container belongs in
// that function.
std::shared_ptr<LayoutGroup> BaseMetalWorksMobileTheme::toastContainerFactory() {
    return makeToastContainer(smallGutterSize, gutterSize);
}

namespace {
std::shared_ptr<LayoutGroup> makeToastContainer(int32_t smallGutterSize, int32_t gutterSize) {
    // Toasts stack from the bottom: across the whole width on a phone, at the
    // left on a tablet and on the desktop (where a card across the window
    // would lie over the flight controls and panels).
    auto g = std::make_shared<LayoutGroup>();
    // The container covers the stage. Fitted to its content instead, it would have no free height,
    // and aligning the toasts to the bottom would have no effect.
    g->setAutoSizeMode(AutoSizeMode::STAGE);
    auto l = std::make_shared<VerticalLayout>();
    l->verticalAlign = VerticalAlign::BOTTOM;
    // Both tests are needed: a PC gets the layout at the left even if DeviceCapabilities takes its
    // screen for a phone's. Margins and gaps are 8 on a phone and 12 elsewhere.
    if (DeviceCapabilities::isPhone() && !Platform::isPC) {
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

// The common start for controls that scroll: spinner lists, scroll containers and panel screens
// call it first and then add their own values. Alerts do not; setAlertStyles repeats the first two
// steps and leaves out the placing of the bar beside the content.
void BaseMetalWorksMobileTheme::setScrollerStyles(Scroller& scroller) {
    setFocusIndicatorStyles(scroller, 0);
    scroller.setScrollBarFactory(&BaseMetalWorksMobileTheme::scrollBarFactory);
    // The game's rows reach the right edge of their page: a bar floating over
    // them would cover the ends of buttons and sliders, so it stands beside.
    scroller.setScrollBarBeside(true);
}

// Releases the atlas; resetting the pointer makes a second call harmless. The texture members are
// not cleared and still refer to regions of that atlas, so this belongs after the last use of the
// controls that show them. The style registry is untouched here; the destructor sees to that.
void BaseMetalWorksMobileTheme::dispose() {
    if (atlas) {
        atlas->dispose();
        atlas.reset();
    }
}



// ---- button groups, alerts, drop-down lists ----

void BaseMetalWorksMobileTheme::setButtonGroupStyles(ButtonGroup& g) { g.setGap(smallGutterSize); }

// The buttons are not made equally wide: each keeps the width its label needs, but not less than
// the 56 from setAlertButtonGroupButtonStyles. That method is reached through the style name set
// in the last line.
void BaseMetalWorksMobileTheme::setAlertButtonGroupStyles(ButtonGroup& g) {
    g.setDirection(Direction::HORIZONTAL);
    g.setHorizontalAlign(HorizontalAlign::CENTER);
    g.setVerticalAlign(VerticalAlign::JUSTIFY);
    g.setDistributeButtonSizes(false);
    g.setGap(smallGutterSize);
    g.setPadding(smallGutterSize);
    g.setCustomButtonStyleName(THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON);
}

void BaseMetalWorksMobileTheme::setAlertStyles(Alert& a) {
    // The alert is a scroller: the focus indicator at its edges, simple scroll bars.
    setFocusIndicatorStyles(a, 0);
    a.setScrollBarFactory(&BaseMetalWorksMobileTheme::scrollBarFactory);
    a.setBackgroundSkin(gridSkin(backgroundLightBorderSkinTexture, SMALL_BACKGROUND_SCALE9_GRID, calloutBackgroundMinSize,
                                 calloutBackgroundMinSize));
    a.setFontStyles(lightFontStyles);
    a.setPadding(gutterSize);
    // Has to follow setPadding, which sets all four sides to 12. Only the bottom is brought down
    // to 8; the row of buttons there has a padding of 8 of its own.
    a.setPaddingBottom(smallGutterSize);
    a.setOuterPadding(borderSize);
    a.setGap(smallGutterSize);
    // The pop-up fill size is the alert's width for its message, not a limit:
    // a longer title or a wider row of buttons widens the box (within the
    // screen) rather than running past its border.
    a.setPreferredWidth(popUpFillSize);
    // Unlike the width, the height is a limit: an alert grows to 276 at most, and a longer message
    // has to be scrolled.
    a.setMaxHeight(popUpFillSize);
}

// Used for the suggestions of an auto-complete field and, through setPickerListPopUpListStyles,
// for the list of a picker. The layout shows no more than four rows at a time, which at a row
// height of 44 makes 176; further rows are reached by scrolling.
void BaseMetalWorksMobileTheme::setDropDownListStyles(List& l) {
    l.setBackgroundSkin(gridSkin(itemRendererUpSkinTexture, ITEM_RENDERER_SCALE9_GRID, gridSize, gridSize));
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->maxRowCount = 4;
    l.setLayout(layout);
}

// ---- text inputs and toasts ----

void BaseMetalWorksMobileTheme::setBaseTextInputStyles(TextInput& t) {
    // One skin carries the textures for all the states of the field and changes between them
    // itself, so a field that gains the focus or is marked as wrong needs no new styling.
    auto skin = gridSkin(backgroundInsetSkinTexture, DEFAULT_BACKGROUND_SCALE9_GRID, controlSize, controlSize);
    skin->setTextureForState(TextInputState::DISABLED, backgroundInsetDisabledSkinTexture);
    skin->setTextureForState(TextInputState::FOCUSED, backgroundInsetFocusedSkinTexture);
    skin->setTextureForState(TextInputState::ERROR, backgroundInsetDangerSkinTexture);
    // Makes the skin 156 by 28, so that an empty field, which has no text to give it a width, is
    // still wide enough to see and to tap.
    skin->setSkinSize(wideControlSize, controlSize);
    t.setBackgroundSkin(skin);
    t.setFontStyles(lightInputFontStyles);
    t.setDisabledFontStyles(lightDisabledInputFontStyles);
    t.setPromptFontStyles(lightFontStyles);
    t.setPromptDisabledFontStyles(lightDisabledFontStyles);
    t.setMinTouchWidth(gridSize);
    t.setMinTouchHeight(gridSize);
    t.setGap(smallControlGutterSize);
    t.setPaddingTop(smallControlGutterSize);
    t.setPaddingRight(smallGutterSize);
    t.setPaddingBottom(smallControlGutterSize);
    t.setPaddingLeft(smallGutterSize);
}

void BaseMetalWorksMobileTheme::setTextInputStyles(TextInput& t) { setBaseTextInputStyles(t); }

void BaseMetalWorksMobileTheme::setSearchTextInputStyles(TextInput& t) {
    setBaseTextInputStyles(t);
    // The icon is an ImageSkin so that it can follow the state of the field: it turns to its
    // disabled picture together with the background set by setBaseTextInputStyles.
    auto icon = std::make_shared<ImageSkin>(searchIconTexture);
    icon->setTextureForState(TextInputState::DISABLED, searchIconDisabledTexture);
    t.setDefaultIcon(icon);
}

// The width is set to 276 and the height is left open, so a longer message makes the card taller.
// The width counts where the container aligns its toasts to the left; on a phone the container's
// JUSTIFY stretches them across the screen.
void BaseMetalWorksMobileTheme::setToastStyles(Toast& t) {
    t.setBackgroundSkin(gridSkin(backgroundLightBorderSkinTexture, SMALL_BACKGROUND_SCALE9_GRID, calloutBackgroundMinSize,
                                 calloutBackgroundMinSize));
    t.setFontStyles(lightFontStyles);
    t.setWidth(popUpFillSize);
    t.setPadding(gutterSize, gutterSize, gutterSize, gutterSize);
}

// ---- tabs, spinner lists, sliders, scroll bars, containers, progress bars, pickers, panel screens ----

void BaseMetalWorksMobileTheme::setTabBarStyles(TabBar& t) { t.setDistributeTabSizes(true); }

void BaseMetalWorksMobileTheme::setTabStyles(ToggleButton& b) {
    setFocusIndicatorStyles(b, tabFocusPaddingSize);
    auto skin = gridSkin(tabUpSkinTexture, TAB_SCALE9_GRID, gridSize, gridSize);
    // The selected texture stands for a selected tab in general, while the states listed below it
    // have entries of their own, among them the tab that is both disabled and selected. The font
    // styles further down go with this: light on an ordinary tab, dark on the selected one.
    skin->setSelectedTexture(tabSelectedUpSkinTexture);
    skin->setTextureForState(ButtonState::DOWN, tabDownSkinTexture);
    skin->setTextureForState(ButtonState::DISABLED, tabDisabledSkinTexture);
    skin->setTextureForState(ButtonState::DISABLED_AND_SELECTED, tabSelectedDisabledSkinTexture);
    b.setDefaultSkin(skin);
    b.setFontStyles(lightUIFontStyles);
    b.setDisabledFontStyles(lightDisabledUIFontStyles);
    b.setSelectedFontStyles(darkUIFontStyles);
    b.setPaddingTop(smallGutterSize);
    b.setPaddingBottom(smallGutterSize);
    b.setPaddingLeft(gutterSize);
    b.setPaddingRight(gutterSize);
    b.setGap(smallGutterSize);
    b.setMinGap(smallGutterSize);
    b.setMinTouchWidth(gridSize);
    b.setMinTouchHeight(gridSize);
}

// The list is styled here, its rows in setSpinnerListItemRendererStyles, which they reach through
// the style name set below. The overlay marks the chosen row and is at least one grid unit, 44,
// high, the same as a row.
void BaseMetalWorksMobileTheme::setSpinnerListStyles(SpinnerList& l) {
    setScrollerStyles(l);
    l.setBackgroundSkin(gridSkin(backgroundDarkBorderSkinTexture, SMALL_BACKGROUND_SCALE9_GRID, calloutBackgroundMinSize,
                                 calloutBackgroundMinSize));
    l.setSelectionOverlaySkin(gridSkin(spinnerListSelectionOverlaySkinTexture, SPINNER_LIST_SELECTION_OVERLAY_SCALE9_GRID,
                                       gridSize, gridSize));
    l.setCustomItemRendererStyleName(THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER);
    // One unit above and below, the width of a border, keeps the rows from being drawn over the
    // frame of the background.
    l.setPaddingTop(borderSize);
    l.setPaddingBottom(borderSize);
}

void BaseMetalWorksMobileTheme::setSpinnerListItemRendererStyles(ToggleButton& r) {
    // An unseen quad with alpha 0: it gives the row its 44 by 44 and lets the list's background
    // show through.
    r.setDefaultSkin(quad(gridSize, gridSize, 0xFF00FF, 0));
    r.setFontStyles(largeLightFontStyles);
    r.setDisabledFontStyles(largeLightDisabledFontStyles);
    r.setHorizontalAlign(HorizontalAlign::LEFT);
    r.setPaddingTop(smallGutterSize);
    r.setPaddingBottom(smallGutterSize);
    r.setPaddingLeft(gutterSize);
    r.setPaddingRight(gutterSize);
    r.setGap(gutterSize);
    r.setMinGap(gutterSize);
    r.setIconPosition(RelativePosition::LEFT);
    r.setMinTouchWidth(gridSize);
    r.setMinTouchHeight(gridSize);
}

// Only the names of the two track parts are set here; their skins come from the track methods
// registered under those names. The choice follows the direction the slider has at the moment it
// is styled.
void BaseMetalWorksMobileTheme::setSliderStyles(Slider& s) {
    setFocusIndicatorStyles(s, focusPaddingSize);
    // The track is split: a minimum track before the thumb, a maximum track after it.
    if (s.direction() == Direction::VERTICAL) {
        s.setCustomMinimumTrackStyleName(THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK);
        s.setCustomMaximumTrackStyleName(THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK);
    } else {
        s.setCustomMinimumTrackStyleName(THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK);
        s.setCustomMaximumTrackStyleName(THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK);
    }
}

namespace {
// Shared by the four track methods. They all use the same textures and differ only in size: 156 by
// 28 for a horizontal slider and 28 by 156 for a vertical one. The two parts of a track look
// alike, so only the position of the thumb shows the value. A track has no text, so its label
// renderer is off.
void trackStyles(Button& b, const BaseMetalWorksMobileTheme& t, double w, double h) {
    auto skin = gridSkin(t.backgroundSkinTexture, BaseMetalWorksMobileTheme::DEFAULT_BACKGROUND_SCALE9_GRID, w, h);
    skin->setDisabledTexture(t.backgroundDisabledSkinTexture);
    b.setDefaultSkin(skin);
    b.setHasLabelTextRenderer(false);
}
} // namespace

void BaseMetalWorksMobileTheme::setHorizontalSliderMinimumTrackStyles(Button& b) { trackStyles(b, *this, wideControlSize, controlSize); }
void BaseMetalWorksMobileTheme::setHorizontalSliderMaximumTrackStyles(Button& b) { trackStyles(b, *this, wideControlSize, controlSize); }
void BaseMetalWorksMobileTheme::setVerticalSliderMinimumTrackStyles(Button& b) { trackStyles(b, *this, controlSize, wideControlSize); }
void BaseMetalWorksMobileTheme::setVerticalSliderMaximumTrackStyles(Button& b) { trackStyles(b, *this, controlSize, wideControlSize); }

// The side that faces the content gets no padding: the top of a horizontal bar and the left of a
// vertical one. The other three sides keep 2 units of distance. The thumb's style name also
// depends on the direction, because the two thumbs have different textures and grids.
void BaseMetalWorksMobileTheme::setSimpleScrollBarStyles(SimpleScrollBar& bar) {
    if (bar.direction() == Direction::HORIZONTAL) {
        bar.setPaddingRight(scrollBarGutterSize);
        bar.setPaddingBottom(scrollBarGutterSize);
        bar.setPaddingLeft(scrollBarGutterSize);
        bar.setCustomThumbStyleName(THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB);
    } else {
        bar.setPaddingTop(scrollBarGutterSize);
        bar.setPaddingRight(scrollBarGutterSize);
        bar.setPaddingBottom(scrollBarGutterSize);
        bar.setCustomThumbStyleName(THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB);
    }
}

void BaseMetalWorksMobileTheme::setHorizontalSimpleScrollBarThumbStyles(Button& b) {
    auto skin = std::make_shared<ImageSkin>(horizontalScrollBarThumbSkinTexture);
    skin->setScale9Grid(HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID);
    // Only the length has a lower bound. The thumb gets shorter as the content gets longer, and at
    // 12 it stops, so that it can still be seen on a very long page.
    skin->minWidth = gutterSize;
    b.setDefaultSkin(skin);
    b.setHasLabelTextRenderer(false);
}

void BaseMetalWorksMobileTheme::setVerticalSimpleScrollBarThumbStyles(Button& b) {
    auto skin = std::make_shared<ImageSkin>(verticalScrollBarThumbSkinTexture);
    skin->setScale9Grid(VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID);
    // Here the length is the height, so the bound of 12 applies to that; the width is left to the
    // texture.
    skin->minHeight = gutterSize;
    b.setDefaultSkin(skin);
    b.setHasLabelTextRenderer(false);
}

void BaseMetalWorksMobileTheme::setScrollContainerStyles(ScrollContainer& c) { setScrollerStyles(c); }

void BaseMetalWorksMobileTheme::setToolbarScrollContainerStyles(ScrollContainer& c) {
    setScrollerStyles(c);
    // A layout that the container already has is kept. The row with margins and gaps of 8 is only
    // the default, and setting it regardless would undo the choice of the screen that made the
    // container.
    if (!c.layout()) {
        auto l = std::make_shared<HorizontalLayout>();
        l->setPadding(smallGutterSize);
        l->gap = smallGutterSize;
        l->verticalAlign = VerticalAlign::MIDDLE;
        c.setLayout(l);
    }
    c.setBackgroundSkin(tiledSkin(headerBackgroundSkinTexture, gridSize, gridSize));
}

// The part that stretches runs from 4.5 to 7.5 across and from 3.5 to 5 down the texture; the
// edges around it keep their size as the bar grows. A disabled bar uses the same two textures as
// an enabled one, but the lambda makes a new skin for each of the four places, since one display
// object cannot stand in two.
void BaseMetalWorksMobileTheme::setProgressBarStyles(ProgressBar& p) {
    const Rectangle grid(4.5, 3.5, 3, 1.5);
    auto image = [&grid](const std::shared_ptr<Texture>& t) { return gridSkin(t, grid, 12, 8); };
    p.setBackgroundSkin(image(progressBarBackgroundSkinTexture));
    p.setBackgroundDisabledSkin(image(progressBarBackgroundSkinTexture));
    p.setFillSkin(image(progressBarForegroundSkinTexture));
    p.setFillDisabledSkin(image(progressBarForegroundSkinTexture));
}

// Only makes the list. Its look comes from the entry for SpinnerList, so the picker's list is
// dressed like any other spinner list.
std::shared_ptr<SpinnerList> BaseMetalWorksMobileTheme::pickerListSpinnerListFactory() {
    return std::make_shared<SpinnerList>();
}

void BaseMetalWorksMobileTheme::setPickerListStyles(PickerList& p) {
    if (DeviceCapabilities::isPhone()) {
        // A spinner list in a drawer at the bottom of the screen.
        p.setListFactory([] { return std::static_pointer_cast<List>(pickerListSpinnerListFactory()); });
        p.setUseDrawer(true);
    } else {
        // A list in a callout beside the button.
        p.setUseDrawer(false);
        // Only this branch names a style for the rows. In the other one the spinner list brings
        // its own name for them, set by setSpinnerListStyles.
        p.setCustomItemRendererStyleName(THEME_STYLE_NAME_TABLET_PICKER_LIST_ITEM_RENDERER);
    }
}

void BaseMetalWorksMobileTheme::setPickerListButtonStyles(Button& b) {
    // Comes first because it sets the gap to 6; the infinite gap below has to replace that value,
    // not be replaced by it.
    setButtonStyles(b);
    auto icon = std::make_shared<ImageSkin>(pickerListButtonIconTexture);
    icon->setSelectedTexture(pickerListButtonSelectedIconTexture);
    icon->setTextureForState(ButtonState::DISABLED, pickerListButtonIconDisabledTexture);
    b.setDefaultIcon(icon);
    // An infinite gap takes up all the spare width, so the label stays at one edge of the button
    // and the icon goes to the other. When there is no width to spare, the smallest gap of 12
    // still keeps them apart.
    b.setGap(std::numeric_limits<double>::infinity());
    b.setMinGap(gutterSize);
    b.setIconPosition(RelativePosition::RIGHT);
}

void BaseMetalWorksMobileTheme::setPickerListPopUpListStyles(List& l) { setDropDownListStyles(l); }

void BaseMetalWorksMobileTheme::setPickerListItemRendererStyles(ToggleButton& r) {
    auto skin = gridSkin(itemRendererUpSkinTexture, ITEM_RENDERER_SCALE9_GRID, popUpFillSize, gridSize);
    // While a row is pressed it shows the selected texture, and the dark font style set below for
    // the same state goes with it. The two belong together: the light label is meant for the
    // ordinary texture.
    skin->setTextureForState(ButtonState::DOWN, itemRendererSelectedSkinTexture);
    r.setDefaultSkin(skin);
    r.setFontStyles(largeLightFontStyles);
    r.setDisabledFontStyles(largeLightDisabledFontStyles);
    r.setFontStylesForState(ButtonState::DOWN, largeDarkFontStyles);
    r.setHorizontalAlign(HorizontalAlign::LEFT);
    r.setPaddingTop(smallGutterSize);
    r.setPaddingBottom(smallGutterSize);
    r.setPaddingLeft(gutterSize);
    r.setPaddingRight(gutterSize);
    // The same means as in the picker's button: the label stays on the left, the icon moves to the
    // right edge, and at least 12 units remain between them.
    r.setGap(std::numeric_limits<double>::infinity());
    r.setMinGap(gutterSize);
    r.setIconPosition(RelativePosition::RIGHT);
    r.setMinTouchWidth(gridSize);
    r.setMinTouchHeight(gridSize);
}

void BaseMetalWorksMobileTheme::setPanelScreenStyles(PanelScreen& s) {
    setScrollerStyles(s);
    // A fixed 10, not taken from the theme's gutter sizes, so changing those does not move the
    // content of the screens.
    s.setPadding(10);
}

void BaseMetalWorksMobileTheme::setPanelScreenHeaderStyles(Header& h) {
    setHeaderStyles(h);
    // Set on top of the ordinary header style and only for the header of a panel screen, which can
    // lie at the top of the display: where the system draws its status bar over the program, the
    // title moves down to stay clear of it. Pop-up headers have a method of their own.
    h.setUseExtraPaddingForOSStatusBar(true);
}
