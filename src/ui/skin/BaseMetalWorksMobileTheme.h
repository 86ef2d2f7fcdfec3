/*
 * Keeps the theme's sizes, text formats and textures in public fields, and offers a family of
 * set...Styles functions that apply them to a control handed in by reference. The protected
 * initialize steps prepare those fields and the kit's global state, and register the style
 * functions with the kit. A style function reads the fields at the moment it runs, so they have to
 * be filled before a control is styled. A derived theme supplies the atlas that the texture set-up
 * depends on. After set-up, putInForce() repeats the registration step alone.
 */
#pragma once
// The game's UI theme: colours, sizes, text formats and the skin textures cut
// from the theme atlas, and the global factories of the UI kit (modal
// overlay, scroll bars, toast container). The newest theme styles every
// control made after it: creating one resets the kit's style providers.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/geom/Rectangle.h"
#include "engine/text/TextFormat.h"

namespace engine {
// Forward declarations are enough here because these types appear as references, as shared_ptr
// arguments or as return types. Rectangle and TextFormat are held by value, so their headers have
// to be included above. A source file that calls members of a control, or passes a List as a
// Scroller, needs the full definitions.
class Alert;
class FeathersControl;
class ButtonGroup;
class Callout;
class GroupedList;
class Header;
class Label;
class List;
class NumericStepper;
class PanelScreen;
class PickerList;
class ProgressBar;
class ScrollContainer;
class Slider;
class SpinnerList;
class TabBar;
class TextInput;
class Toast;
class DisplayObject;
class Button;
class ImageSkin;
class LayoutGroup;
class ToggleButton;
class Scroller;
class SimpleScrollBar;
class Texture;
class TextureAtlas;
}

// Meant as a base class: set-up is split into protected virtual steps that a derived theme can
// extend, while the style functions are public and not virtual. A derived class that declares a
// style function of the same name hides this one and does not override it.
class BaseMetalWorksMobileTheme {
public:
    // Colours are packed as 0xRRGGBB with no alpha byte. LIGHT_TEXT_COLOR, 0xC7F7FF, is red 199,
    // green 247, blue 255. Where a colour is to be drawn translucent, a separate ALPHA constant
    // holds the opacity.
    static constexpr uint32_t PRIMARY_BACKGROUND_COLOR = 0x000000;
    static constexpr uint32_t LIGHT_TEXT_COLOR = 0xC7F7FF;
    static constexpr uint32_t DARK_TEXT_COLOR = 0xACF5FF;
    static constexpr uint32_t SELECTED_TEXT_COLOR = 0x00F6FF;
    static constexpr uint32_t LIGHT_DISABLED_TEXT_COLOR = 0x8A8A8A;
    static constexpr uint32_t DARK_DISABLED_TEXT_COLOR = 0x383430;
    static constexpr uint32_t LIST_BACKGROUND_COLOR = 0x303538;
    static constexpr uint32_t GROUPED_LIST_HEADER_BACKGROUND_COLOR = 0x262C2E;
    static constexpr uint32_t GROUPED_LIST_FOOTER_BACKGROUND_COLOR = 0x262C2E;
    static constexpr uint32_t MODAL_OVERLAY_COLOR = 0x29241E;
    // Opacity runs from 0 (invisible) to 1 (solid), so at 0.8 the modal overlay lets a fifth of
    // what lies behind show through, while the drawer overlay at 0.4 lets three fifths through.
    static constexpr double MODAL_OVERLAY_ALPHA = 0.8;
    static constexpr uint32_t DRAWER_OVERLAY_COLOR = 0x29241E;
    static constexpr double DRAWER_OVERLAY_ALPHA = 0.4;
    static constexpr uint32_t VIDEO_OVERLAY_COLOR = 0x1A1816;
    static constexpr double VIDEO_OVERLAY_ALPHA = 0.2;
    static constexpr uint32_t DATA_GRID_COLUMN_OVERLAY_COLOR = 0x303538;
    static constexpr double DATA_GRID_COLUMN_OVERLAY_ALPHA = 0.7;
    static inline const std::string FONT_NAME = "DejaVu Sans";
    // A comma-separated list of fonts in order of preference, with a generic family name at the
    // end. It starts with the same name as FONT_NAME, so a change of font has to be made in both
    // strings.
    static inline const std::string FONT_NAME_STACK = "DejaVu Sans,Helvetica,_sans";

    // Nine-slice grids give the stretchable centre of a texture as x, y, width, height. The bands
    // outside the centre keep their thickness when the skin grows. Here the left and top bands are
    // 4 thick and a centre of 1 by 1 is stretched, so the border stays crisp at any size. A grid
    // has to lie inside its texture, and redrawn art with other borders needs new numbers.
    static inline const engine::Rectangle DEFAULT_BACKGROUND_SCALE9_GRID{4, 4, 1, 1};
    // Fractions are allowed in a grid. This centre runs from x 3.5 to 14.5 and from y 4.5 to 25,
    // so the cuts on three of its sides fall between whole units.
    static inline const engine::Rectangle BUTTON_SCALE9_GRID{3.5, 4.5, 11, 20.5};
    static inline const engine::Rectangle SMALL_BACKGROUND_SCALE9_GRID{2, 2, 1, 1};
    // With y at 0 there is no fixed band above the centre, and the art is protected at its left
    // and right ends only where the grid leaves room. The back shape keeps 13 units at its left,
    // while the forward shape keeps 3 there and leaves the rest of its fixed width to the right.
    static inline const engine::Rectangle BACK_BUTTON_SCALE9_GRID{13, 0, 1, 28};
    static inline const engine::Rectangle FORWARD_BUTTON_SCALE9_GRID{3, 0, 1, 28};
    static inline const engine::Rectangle ITEM_RENDERER_SCALE9_GRID{1, 1, 1, 42};
    // The four inset grids belong together. The middle centre spans y 2 to 42. The first row
    // starts lower, at 7, and also ends at 42. The last row starts at 2 and ends at 37, and the
    // single row runs from 7 to 37. The deeper fixed bands thus sit at the outer ends of a group,
    // and the shallow ones where rows meet.
    static inline const engine::Rectangle INSET_ITEM_RENDERER_MIDDLE_SCALE9_GRID{2, 2, 1, 40};
    static inline const engine::Rectangle INSET_ITEM_RENDERER_FIRST_SCALE9_GRID{7, 7, 1, 35};
    static inline const engine::Rectangle INSET_ITEM_RENDERER_LAST_SCALE9_GRID{7, 2, 1, 35};
    static inline const engine::Rectangle INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID{7, 7, 1, 30};
    // Measured against the 22 by 44 TAB_SKIN_TEXTURE_REGION, this leaves 11 units fixed at the
    // left and 10 at the right (22 - 11 - 1), and 11 at both top and bottom (44 - 11 - 22).
    static inline const engine::Rectangle TAB_SCALE9_GRID{11, 11, 1, 22};
    static inline const engine::Rectangle SPINNER_LIST_SELECTION_OVERLAY_SCALE9_GRID{2, 6, 1, 32};
    // The two thumb grids are each other's transpose: the horizontal one keeps its left end and
    // stretches along x from 4 to 8, the vertical one does the same along y. If one is changed,
    // the other needs the same change with its axes swapped.
    static inline const engine::Rectangle HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID{4, 0, 4, 5};
    static inline const engine::Rectangle VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID{0, 4, 5, 4};
    static inline const engine::Rectangle FOCUS_INDICATOR_SCALE_9_GRID{5, 5, 1, 1};
    static inline const engine::Rectangle DATA_GRID_HEADER_DIVIDER_SCALE_9_GRID{0, 1, 2, 4};
    static inline const engine::Rectangle DATA_GRID_VERTICAL_DIVIDER_SCALE_9_GRID{0, 1, 1, 4};
    static inline const engine::Rectangle DATA_GRID_COLUMN_RESIZE_SCALE_9_GRID{0, 1, 3, 28};
    static inline const engine::Rectangle DATA_GRID_COLUMN_DROP_INDICATOR_SCALE_9_GRID{0, 1, 3, 28};
    // These two are regions of a texture and not nine-slice grids: x and y are the offset of the
    // cut, followed by its width and height. The header cut skips one unit at the left and top,
    // the tab cut skips one at the left.
    static inline const engine::Rectangle HEADER_SKIN_TEXTURE_REGION{1, 1, 128, 64};
    static inline const engine::Rectangle TAB_SKIN_TEXTURE_REGION{1, 0, 22, 44};

    // Style names link a control to the function that styles it by their text, so a control and
    // the registration should both use the constant. They are plain char pointers: == between two
    // of them compares addresses, so compare them as std::string or std::string_view when the text
    // matters.
    static constexpr const char* THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER = "metal-works-mobile-spinner-list-item-renderer";
    static constexpr const char* THEME_STYLE_NAME_TABLET_PICKER_LIST_ITEM_RENDERER = "metal-works-mobile-tablet-picker-list-item-renderer";
    static constexpr const char* THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON = "metal-works-mobile-alert-button-group-button";
    static constexpr const char* THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB = "metal-works-mobile-horizontal-simple-scroll-bar-thumb";
    static constexpr const char* THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB = "metal-works-mobile-vertical-simple-scroll-bar-thumb";
    static constexpr const char* THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK = "metal-works-mobile-horizontal-slider-minimum-track";
    static constexpr const char* THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK = "metal-works-mobile-horizontal-slider-maximum-track";
    static constexpr const char* THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK = "metal-works-mobile-vertical-slider-minimum-track";
    static constexpr const char* THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK = "metal-works-mobile-vertical-slider-maximum-track";
    static constexpr const char* THEME_STYLE_NAME_DATE_TIME_SPINNER_LIST_ITEM_RENDERER = "metal-works-mobile-date-time-spinner-list-item-renderer";
    static constexpr const char* THEME_STYLE_NAME_TOAST_ACTIONS_BUTTON = "metal-works-mobile-toast-actions-button";

    // Virtual calls made while this constructor runs reach the versions of this class, not those
    // of a derived theme, whose part does not exist yet. Set-up that relies on a derived override
    // therefore has to start from the derived constructor or later.
    BaseMetalWorksMobileTheme();
    // Virtual, so deleting a derived theme through a pointer to this base runs the derived
    // destructor too.
    virtual ~BaseMetalWorksMobileTheme();
    // A theme cannot be copied, and because the copy operations are declared there is no implicit
    // move either. Keep it in one place or behind a pointer. A copy would share the textures
    // without being the object whose style functions were registered.
    BaseMetalWorksMobileTheme(const BaseMetalWorksMobileTheme&) = delete;
    BaseMetalWorksMobileTheme& operator=(const BaseMetalWorksMobileTheme&) = delete;

    // Called on a live object, this reaches the override of a derived theme. Called from a
    // destructor, it stops at the class being destroyed, so a derived theme with clean-up of its
    // own must call it from its own destructor or have it called beforehand.
    virtual void dispose();

    // True while this theme's style functions are the ones the kit uses.
    bool isInForce() const;
    // Registers this theme's style functions again (after another theme replaced them).
    void putInForce() { initializeStyleProviders(); }

    // Kit factories.
    static std::shared_ptr<engine::DisplayObject> popUpOverlayFactory();
    // Being static, this factory and the overlay one need no theme object and cannot read the size
    // or texture fields through this.
    static std::shared_ptr<engine::SimpleScrollBar> scrollBarFactory();
    // Not static, unlike the two factories above: a callback made from it has to carry this theme
    // and must not be called after the theme is gone.
    std::shared_ptr<engine::LayoutGroup> toastContainerFactory();
    // Takes the scroller base, so the list styles pass their own control to it first and then add
    // what is particular to them.
    void setScrollerStyles(engine::Scroller& scroller);
    // The focus indicator (a nine-slice image) with its padding from the control's edges.
    void setFocusIndicatorStyles(engine::FeathersControl& control, double padding);

    // Button family.
    void setBaseButtonStyles(engine::Button& button);
    // Also the starting point for the numeric stepper's buttons, so a change here shows up there
    // as well.
    void setButtonStyles(engine::Button& button);
    void setCallToActionButtonStyles(engine::Button& button);
    void setDangerButtonStyles(engine::Button& button);
    void setBackButtonStyles(engine::Button& button);
    void setForwardButtonStyles(engine::Button& button);
    void setQuietButtonStyles(engine::Button& button);
    void setSimpleButtonStyles(engine::Button& button);
    void setButtonGroupButtonStyles(engine::Button& button);
    void setAlertButtonGroupButtonStyles(engine::Button& button);
    void setButtonGroupStyles(engine::ButtonGroup& group);
    void setAlertButtonGroupStyles(engine::ButtonGroup& group);
    void setAlertStyles(engine::Alert& alert);
    void setDropDownListStyles(engine::List& list);

    // Text inputs and toasts.
    void setBaseTextInputStyles(engine::TextInput& input);
    void setTextInputStyles(engine::TextInput& input);
    void setSearchTextInputStyles(engine::TextInput& input);
    void setToastStyles(engine::Toast& toast);

    // Tabs, spinner lists, sliders, scroll bars, containers, progress bars, pickers, panel screens.
    void setTabBarStyles(engine::TabBar& tabBar);
    void setTabStyles(engine::ToggleButton& tab);
    void setSpinnerListStyles(engine::SpinnerList& list);
    void setSpinnerListItemRendererStyles(engine::ToggleButton& renderer);
    void setSliderStyles(engine::Slider& slider);
    // The tracks of a slider are Buttons with looks of their own. Minimum and maximum tracks, in
    // both directions, have separate functions and separate style names, so a change to one does
    // not reach the others.
    void setHorizontalSliderMinimumTrackStyles(engine::Button& track);
    void setHorizontalSliderMaximumTrackStyles(engine::Button& track);
    void setVerticalSliderMinimumTrackStyles(engine::Button& track);
    void setVerticalSliderMaximumTrackStyles(engine::Button& track);
    void setSimpleScrollBarStyles(engine::SimpleScrollBar& bar);
    void setHorizontalSimpleScrollBarThumbStyles(engine::Button& thumb);
    void setVerticalSimpleScrollBarThumbStyles(engine::Button& thumb);
    void setScrollContainerStyles(engine::ScrollContainer& container);
    void setToolbarScrollContainerStyles(engine::ScrollContainer& container);
    void setProgressBarStyles(engine::ProgressBar& bar);
    void setPickerListStyles(engine::PickerList& picker);
    void setPickerListButtonStyles(engine::Button& button);
    void setPickerListPopUpListStyles(engine::List& list);
    void setPickerListItemRendererStyles(engine::ToggleButton& renderer);
    void setPanelScreenStyles(engine::PanelScreen& screen);
    void setPanelScreenHeaderStyles(engine::Header& header);

    // Headers, steppers, item renderers, lists, toolbars and labels.
    void setHeaderStyles(engine::Header& header);
    void setPopUpHeaderStyles(engine::Header& header);
    void setNumericStepperStyles(engine::NumericStepper& stepper);
    void setNumericStepperTextInputStyles(engine::TextInput& input);
    void setNumericStepperButtonStyles(engine::Button& button);
    // Shared base of the plain, drill-down and inset row styles, which call it first and then
    // override parts. The check row sets everything itself and does not pick up changes made here.
    void setItemRendererStyles(engine::ToggleButton& renderer);
    void setListItemRendererStyles(engine::ToggleButton& renderer);
    void setDrillDownItemRendererStyles(engine::ToggleButton& renderer);
    void setCheckItemRendererStyles(engine::ToggleButton& renderer);
    void setListStyles(engine::List& list);
    void setToolbarLayoutGroupStyles(engine::LayoutGroup& group);
    void setLabelStyles(engine::Label& label);
    void setHeadingLabelStyles(engine::Label& label);
    void setDetailLabelStyles(engine::Label& label);

    // Grouped lists and callouts.
    void setGroupedListStyles(engine::GroupedList& list);
    void setInsetGroupedListStyles(engine::GroupedList& list);
    void setGroupedListHeaderRendererStyles(engine::Label& header);
    void setInsetGroupedListHeaderRendererStyles(engine::Label& header);
    // Common step behind the middle, first, last and single row functions, which differ just in
    // the two textures and the grid they pass. One grid cuts both textures, so the normal and the
    // selected art need the same border widths.
    void setInsetGroupedListItemRendererStyles(engine::ToggleButton& renderer, const std::shared_ptr<engine::Texture>& defaultTexture,
                                               const std::shared_ptr<engine::Texture>& selectedAndDownTexture,
                                               const engine::Rectangle& scale9Grid);
    void setInsetGroupedListMiddleItemRendererStyles(engine::ToggleButton& renderer);
    void setInsetGroupedListFirstItemRendererStyles(engine::ToggleButton& renderer);
    void setInsetGroupedListLastItemRendererStyles(engine::ToggleButton& renderer);
    void setInsetGroupedListSingleItemRendererStyles(engine::ToggleButton& renderer);
    void setCalloutStyles(engine::Callout& callout);
    void setDangerCalloutStyles(engine::Callout& callout);

    // Static and without arguments, so it can serve as a factory callback that does not keep a
    // theme alive.
    static std::shared_ptr<engine::SpinnerList> pickerListSpinnerListFactory();

    // Returns a reference to the member, not a new owner. The reference is valid while the theme
    // lives and follows later changes of the pointer. Copy the shared_ptr to hold the atlas for
    // longer. It is null until a derived theme has set it.
    const std::shared_ptr<engine::TextureAtlas>& textureAtlas() const { return atlas; }

    // The smallest text size of the theme (its small font), which no text
    // of the game is drawn under on the screen.
    static constexpr int32_t SMALLEST_FONT_SIZE = 10;

    // Sizes in stage points.
    int32_t smallFontSize, regularFontSize, largeFontSize, extraLargeFontSize;
    // gridSize is the smallest touch side of rows and of the stepper's field, and the base size of
    // row skins. The gutters are the paddings and gaps, and some are added together: with a gutter
    // of 20 and a small gutter of 10, an inset row is padded 30 at the left and 20 at the right.
    int32_t gridSize, headerSize, gutterSize, smallGutterSize, smallControlGutterSize;
    // controlSize is the visible base size of a field, while its touch area is set from gridSize.
    // The two can therefore differ, and changing one does not move the other.
    int32_t wideControlSize, controlSize, smallControlSize, borderSize, popUpFillSize;
    // The minimum size is used for both sides of a callout's background, and the arrow gap is
    // handed to the callout as it stands. These integers have no initialisers here, so set-up has
    // to assign them before a style function reads them.
    int32_t calloutBackgroundMinSize, calloutArrowOverlapGap, scrollBarGutterSize, focusPaddingSize, tabFocusPaddingSize;

    // Formats are used in sets: a style function picks a normal format and its disabled partner,
    // and for rows a dark one for the pressed or selected state. When adding a size or colour, add
    // the partner too, or disabled text will not match.
    engine::TextFormat lightFontStyles;
    engine::TextFormat darkFontStyles;
    engine::TextFormat lightDisabledFontStyles;
    engine::TextFormat selectedFontStyles;
    // The small pair dresses detail labels.
    engine::TextFormat smallLightFontStyles;
    engine::TextFormat smallLightDisabledFontStyles;
    // The large light format serves both headings and list rows, so changing it alters both. The
    // large dark one is for pressed and selected rows, whose texture differs from the normal one.
    engine::TextFormat largeLightFontStyles;
    engine::TextFormat largeDarkFontStyles;
    engine::TextFormat largeLightDisabledFontStyles;
    engine::TextFormat lightUIFontStyles;
    engine::TextFormat darkUIFontStyles;
    engine::TextFormat selectedUIFontStyles;
    engine::TextFormat lightDisabledUIFontStyles;
    engine::TextFormat darkDisabledUIFontStyles;
    // Centred variants, used by the numeric stepper's field so that its value sits between the two
    // buttons.
    engine::TextFormat lightCenteredUIFontStyles;
    engine::TextFormat lightCenteredDisabledUIFontStyles;
    engine::TextFormat largeLightUIFontStyles;
    engine::TextFormat largeDarkUIFontStyles;
    engine::TextFormat largeSelectedUIFontStyles;
    engine::TextFormat largeLightUIDisabledFontStyles;
    engine::TextFormat largeDarkUIDisabledFontStyles;
    // Page headers and pop-up headers share this extra large pair for their titles.
    engine::TextFormat xlargeLightUIFontStyles;
    engine::TextFormat xlargeLightUIDisabledFontStyles;
    engine::TextFormat lightInputFontStyles;
    engine::TextFormat lightDisabledInputFontStyles;
    engine::TextFormat lightScrollTextFontStyles;
    engine::TextFormat lightDisabledScrollTextFontStyles;

    // Shared pointers start out null and are filled by the texture set-up. Resetting a field gives
    // up the theme's own share, while other holders keep theirs. A control styled earlier does not
    // follow a field that is pointed at another texture later.
    std::shared_ptr<engine::Texture> focusIndicatorSkinTexture;
    std::shared_ptr<engine::Texture> backgroundSkinTexture;
    std::shared_ptr<engine::Texture> backgroundDisabledSkinTexture;
    std::shared_ptr<engine::Texture> backgroundInsetSkinTexture;
    std::shared_ptr<engine::Texture> backgroundInsetDisabledSkinTexture;
    // Serves as the focused look of the stepper's field on the same 4, 4, 1, 1 grid as the plain
    // and disabled backgrounds, so the three need matching borders.
    std::shared_ptr<engine::Texture> backgroundInsetFocusedSkinTexture;
    std::shared_ptr<engine::Texture> backgroundInsetDangerSkinTexture;
    std::shared_ptr<engine::Texture> backgroundLightBorderSkinTexture;
    std::shared_ptr<engine::Texture> backgroundDarkBorderSkinTexture;
    std::shared_ptr<engine::Texture> backgroundDangerBorderSkinTexture;
    std::shared_ptr<engine::Texture> progressBarForegroundSkinTexture;
    std::shared_ptr<engine::Texture> progressBarBackgroundSkinTexture;
    std::shared_ptr<engine::Texture> buttonUpSkinTexture;
    std::shared_ptr<engine::Texture> buttonDownSkinTexture;
    std::shared_ptr<engine::Texture> buttonDisabledSkinTexture;
    std::shared_ptr<engine::Texture> buttonSelectedUpSkinTexture;
    std::shared_ptr<engine::Texture> buttonSelectedDisabledSkinTexture;
    std::shared_ptr<engine::Texture> buttonCallToActionUpSkinTexture;
    std::shared_ptr<engine::Texture> buttonCallToActionDownSkinTexture;
    std::shared_ptr<engine::Texture> buttonDangerUpSkinTexture;
    std::shared_ptr<engine::Texture> buttonDangerDownSkinTexture;
    std::shared_ptr<engine::Texture> buttonBackUpSkinTexture;
    std::shared_ptr<engine::Texture> buttonBackDownSkinTexture;
    std::shared_ptr<engine::Texture> buttonBackDisabledSkinTexture;
    std::shared_ptr<engine::Texture> buttonForwardUpSkinTexture;
    std::shared_ptr<engine::Texture> buttonForwardDownSkinTexture;
    std::shared_ptr<engine::Texture> buttonForwardDisabledSkinTexture;
    std::shared_ptr<engine::Texture> tabUpSkinTexture;
    std::shared_ptr<engine::Texture> tabDownSkinTexture;
    std::shared_ptr<engine::Texture> tabDisabledSkinTexture;
    std::shared_ptr<engine::Texture> tabSelectedUpSkinTexture;
    std::shared_ptr<engine::Texture> tabSelectedDisabledSkinTexture;
    std::shared_ptr<engine::Texture> pickerListButtonIconTexture;
    std::shared_ptr<engine::Texture> pickerListButtonSelectedIconTexture;
    std::shared_ptr<engine::Texture> pickerListButtonIconDisabledTexture;
    // Its size matters as well as its picture: the check row reserves this width and height on
    // rows that are not selected. A null texture is tolerated there and reserves nothing.
    std::shared_ptr<engine::Texture> pickerListItemSelectedIconTexture;
    std::shared_ptr<engine::Texture> spinnerListSelectionOverlaySkinTexture;
    std::shared_ptr<engine::Texture> checkUpIconTexture;
    std::shared_ptr<engine::Texture> checkDownIconTexture;
    std::shared_ptr<engine::Texture> checkDisabledIconTexture;
    std::shared_ptr<engine::Texture> checkSelectedUpIconTexture;
    std::shared_ptr<engine::Texture> checkSelectedDownIconTexture;
    std::shared_ptr<engine::Texture> checkSelectedDisabledIconTexture;
    std::shared_ptr<engine::Texture> radioUpIconTexture;
    std::shared_ptr<engine::Texture> radioDownIconTexture;
    std::shared_ptr<engine::Texture> radioDisabledIconTexture;
    std::shared_ptr<engine::Texture> radioSelectedUpIconTexture;
    std::shared_ptr<engine::Texture> radioSelectedDownIconTexture;
    std::shared_ptr<engine::Texture> radioSelectedDisabledIconTexture;
    std::shared_ptr<engine::Texture> pageIndicatorSelectedSkinTexture;
    std::shared_ptr<engine::Texture> pageIndicatorNormalSkinTexture;
    std::shared_ptr<engine::Texture> searchIconTexture;
    std::shared_ptr<engine::Texture> searchIconDisabledTexture;
    // The selected texture doubles as the pressed look of a row, so there is no separate down
    // texture.
    std::shared_ptr<engine::Texture> itemRendererUpSkinTexture;
    std::shared_ptr<engine::Texture> itemRendererSelectedSkinTexture;
    // Inset rows come in four pairs by their place in the group: middle (the names without a
    // place), first, last and single. Both textures of a pair are cut by the same grid.
    std::shared_ptr<engine::Texture> insetItemRendererUpSkinTexture;
    std::shared_ptr<engine::Texture> insetItemRendererSelectedSkinTexture;
    std::shared_ptr<engine::Texture> insetItemRendererFirstUpSkinTexture;
    std::shared_ptr<engine::Texture> insetItemRendererFirstSelectedSkinTexture;
    std::shared_ptr<engine::Texture> insetItemRendererLastUpSkinTexture;
    std::shared_ptr<engine::Texture> insetItemRendererLastSelectedSkinTexture;
    std::shared_ptr<engine::Texture> insetItemRendererSingleUpSkinTexture;
    std::shared_ptr<engine::Texture> insetItemRendererSingleSelectedSkinTexture;
    std::shared_ptr<engine::Texture> dragHandleIcon;
    // Also tiled behind toolbars, at gridSize high instead of headerSize, so the art has to repeat
    // cleanly at both heights.
    std::shared_ptr<engine::Texture> headerBackgroundSkinTexture;
    std::shared_ptr<engine::Texture> popUpHeaderBackgroundSkinTexture;
    // The side in the name is the side passed to the callout with the arrow. A null arrow texture
    // is skipped when a callout is styled.
    std::shared_ptr<engine::Texture> calloutTopArrowSkinTexture;
    std::shared_ptr<engine::Texture> calloutRightArrowSkinTexture;
    std::shared_ptr<engine::Texture> calloutBottomArrowSkinTexture;
    std::shared_ptr<engine::Texture> calloutLeftArrowSkinTexture;
    std::shared_ptr<engine::Texture> dangerCalloutTopArrowSkinTexture;
    std::shared_ptr<engine::Texture> dangerCalloutRightArrowSkinTexture;
    std::shared_ptr<engine::Texture> dangerCalloutBottomArrowSkinTexture;
    std::shared_ptr<engine::Texture> dangerCalloutLeftArrowSkinTexture;
    std::shared_ptr<engine::Texture> horizontalScrollBarThumbSkinTexture;
    std::shared_ptr<engine::Texture> verticalScrollBarThumbSkinTexture;
    std::shared_ptr<engine::Texture> listDrillDownAccessoryTexture;
    std::shared_ptr<engine::Texture> listDrillDownAccessorySelectedTexture;
    std::shared_ptr<engine::Texture> treeDisclosureOpenIconTexture;
    std::shared_ptr<engine::Texture> treeDisclosureOpenSelectedIconTexture;
    std::shared_ptr<engine::Texture> treeDisclosureClosedIconTexture;
    std::shared_ptr<engine::Texture> treeDisclosureClosedSelectedIconTexture;
    std::shared_ptr<engine::Texture> dataGridHeaderSortAscendingIconTexture;
    std::shared_ptr<engine::Texture> dataGridHeaderSortDescendingIconTexture;
    std::shared_ptr<engine::Texture> dataGridHeaderDividerSkinTexture;
    std::shared_ptr<engine::Texture> dataGridVerticalDividerSkinTexture;
    std::shared_ptr<engine::Texture> dataGridColumnResizeSkinTexture;
    std::shared_ptr<engine::Texture> dataGridColumnDropIndicatorSkinTexture;
    std::shared_ptr<engine::Texture> playPauseButtonPlayUpIconTexture;
    std::shared_ptr<engine::Texture> playPauseButtonPlayDownIconTexture;
    std::shared_ptr<engine::Texture> playPauseButtonPauseUpIconTexture;
    std::shared_ptr<engine::Texture> playPauseButtonPauseDownIconTexture;
    std::shared_ptr<engine::Texture> overlayPlayPauseButtonPlayUpIconTexture;
    std::shared_ptr<engine::Texture> overlayPlayPauseButtonPlayDownIconTexture;
    std::shared_ptr<engine::Texture> fullScreenToggleButtonEnterUpIconTexture;
    std::shared_ptr<engine::Texture> fullScreenToggleButtonEnterDownIconTexture;
    std::shared_ptr<engine::Texture> fullScreenToggleButtonExitUpIconTexture;
    std::shared_ptr<engine::Texture> fullScreenToggleButtonExitDownIconTexture;
    std::shared_ptr<engine::Texture> muteToggleButtonMutedUpIconTexture;
    std::shared_ptr<engine::Texture> muteToggleButtonMutedDownIconTexture;
    std::shared_ptr<engine::Texture> muteToggleButtonLoudUpIconTexture;
    std::shared_ptr<engine::Texture> muteToggleButtonLoudDownIconTexture;
    std::shared_ptr<engine::Texture> volumeSliderMinimumTrackSkinTexture;
    std::shared_ptr<engine::Texture> volumeSliderMaximumTrackSkinTexture;
    std::shared_ptr<engine::Texture> seekSliderProgressSkinTexture;

protected:
    // Runs the set-up steps in order; derived themes load the atlas first.
    virtual void initialize();
    // The set-up steps are virtual, so an override that wants to keep the base work has to call
    // the base version itself.
    virtual void initializeStage();
    virtual void initializeGlobals();
    virtual void initializeFonts();
    // Cuts from the atlas, so the atlas has to be loaded before this runs.
    virtual void initializeTextures();
    // Besides its place in set-up, this runs again from putInForce(), so an override must cope
    // with being called more than once on the same theme.
    virtual void initializeStyleProviders();

    // Protected so that a derived theme can assign it before the base steps run. It starts out
    // null.
    std::shared_ptr<engine::TextureAtlas> atlas;

private:
    // Takes one grid and one size for the three state textures, so up, down and disabled art must
    // have the same borders. There is no argument for a selected texture.
    std::shared_ptr<engine::ImageSkin> buttonSkin(const std::shared_ptr<engine::Texture>& up,
                                                  const std::shared_ptr<engine::Texture>& down,
                                                  const std::shared_ptr<engine::Texture>& disabled,
                                                  const engine::Rectangle& grid, double w, double h);
};
