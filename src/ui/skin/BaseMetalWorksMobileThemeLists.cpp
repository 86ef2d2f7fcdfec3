/*
 * Applies the theme's fields to headers, steppers, rows, lists, labels and callouts. Variants
 * mostly call a shared style function first and then replace some of its settings, so the order of
 * the calls decides the final look. The tiledSkin, gridSkin and quad helpers build the backgrounds
 * from the theme's textures, grids and sizes. Those fields must be filled before a function here
 * runs, since several textures are used without a null check.
 */
#include "ui/skin/BaseMetalWorksMobileTheme.h"

#include "ui/skin/BaseMetalWorksMobileThemeParts.h"

using namespace engine;

// The theme's headers, steppers, item renderers, lists, toolbars, labels, grouped lists and callouts.

// ---- headers, steppers, item renderers, lists, toolbars, labels ----

void BaseMetalWorksMobileTheme::setHeaderStyles(Header& h) {
    // The texture is repeated and not stretched, starting from a piece gridSize wide and
    // headerSize high.
    auto skin = tiledSkin(headerBackgroundSkinTexture, gridSize, headerSize);
    h.setBackgroundSkin(skin);
    h.setFontStyles(xlargeLightUIFontStyles);
    h.setDisabledFontStyles(xlargeLightUIDisabledFontStyles);
    h.setPadding(smallGutterSize);
    h.setGap(smallGutterSize);
    h.setTitleGap(smallGutterSize);
}

// Differs from setHeaderStyles in the texture and in the height, which is gridSize here. Fonts and
// spacing are repeated, so a change to them has to be made in both to keep the headers alike.
void BaseMetalWorksMobileTheme::setPopUpHeaderStyles(Header& h) {
    h.setBackgroundSkin(tiledSkin(popUpHeaderBackgroundSkinTexture, gridSize, gridSize));
    h.setFontStyles(xlargeLightUIFontStyles);
    h.setDisabledFontStyles(xlargeLightUIDisabledFontStyles);
    h.setPadding(smallGutterSize);
    h.setGap(smallGutterSize);
    h.setTitleGap(smallGutterSize);
}

// Sets the focus mark and the two labels. The field and the buttons get their looks from the two
// functions below.
void BaseMetalWorksMobileTheme::setNumericStepperStyles(NumericStepper& s) {
    setFocusIndicatorStyles(s, focusPaddingSize);
    s.setIncrementButtonLabel("+");
    s.setDecrementButtonLabel("-");
}

void BaseMetalWorksMobileTheme::setNumericStepperTextInputStyles(TextInput& t) {
    // The plain background is the fallback for states without a texture of their own. The grid
    // given here also cuts the disabled and focused textures.
    auto skin = gridSkin(backgroundSkinTexture, DEFAULT_BACKGROUND_SCALE9_GRID, controlSize, controlSize);
    skin->setTextureForState(TextInputState::DISABLED, backgroundDisabledSkinTexture);
    skin->setTextureForState(TextInputState::FOCUSED, backgroundInsetFocusedSkinTexture);
    t.setBackgroundSkin(skin);
    t.setFontStyles(lightCenteredUIFontStyles);
    t.setDisabledFontStyles(lightCenteredDisabledUIFontStyles);
    t.setMinTouchWidth(gridSize);
    t.setMinTouchHeight(gridSize);
    t.setGap(smallControlGutterSize);
    t.setPaddingTop(smallControlGutterSize);
    t.setPaddingBottom(smallControlGutterSize);
    t.setPaddingLeft(smallGutterSize);
    t.setPaddingRight(smallGutterSize);
    // The number cannot be typed in: the field just displays it, and the buttons change it.
    t.setIsEditable(false);
}

void BaseMetalWorksMobileTheme::setNumericStepperButtonStyles(Button& b) {
    setButtonStyles(b);
    // A finger that slides off the button while held leaves it in its down state until the touch
    // ends.
    b.setKeepDownStateOnRollOut(true);
}

void BaseMetalWorksMobileTheme::setItemRendererStyles(ToggleButton& r) {
    auto skin = gridSkin(itemRendererUpSkinTexture, ITEM_RENDERER_SCALE9_GRID, gridSize, gridSize);
    // Selected and pressed rows share one texture, and both get the dark font below. Change these
    // together, or the text may no longer stand out from its background.
    skin->setSelectedTexture(itemRendererSelectedSkinTexture);
    skin->setTextureForState(ButtonState::DOWN, itemRendererSelectedSkinTexture);
    r.setDefaultSkin(skin);
    r.setFontStyles(largeLightFontStyles);
    r.setDisabledFontStyles(largeLightDisabledFontStyles);
    r.setSelectedFontStyles(largeDarkFontStyles);
    r.setFontStylesForState(ButtonState::DOWN, largeDarkFontStyles);
    r.setHorizontalAlign(HorizontalAlign::LEFT);
    r.setPaddingTop(smallGutterSize);
    r.setPaddingBottom(smallGutterSize);
    r.setPaddingLeft(gutterSize);
    r.setPaddingRight(gutterSize);
    r.setGap(gutterSize);
    // The minimum gap equals the gap here, but it matters to the drill-down row, which makes the
    // gap infinite and keeps this as the lower limit.
    r.setMinGap(gutterSize);
    r.setIconPosition(RelativePosition::LEFT);
    r.setMinTouchWidth(gridSize);
    r.setMinTouchHeight(gridSize);
}

// Plain list rows add nothing to the shared row look.
void BaseMetalWorksMobileTheme::setListItemRendererStyles(ToggleButton& r) { setItemRendererStyles(r); }

void BaseMetalWorksMobileTheme::setDrillDownItemRendererStyles(ToggleButton& r) {
    // Has to come first, because it puts the icon at the left with a normal gap, and the lines
    // below override both.
    setItemRendererStyles(r);
    // The drill-down arrow at the far right of the row.
    auto arrow = std::make_shared<ImageSkin>(listDrillDownAccessoryTexture);
    arrow->setSelectedTexture(listDrillDownAccessorySelectedTexture);
    arrow->setTextureForState(ButtonState::DOWN, listDrillDownAccessorySelectedTexture);
    r.setDefaultIcon(arrow);
    r.setIconPosition(RelativePosition::RIGHT);
    // An infinite gap takes up whatever room is left, pushing label and arrow to opposite edges.
    // With 200 units inside the padding, a label of 120 and an arrow of 10, the gap becomes 70.
    r.setGap(std::numeric_limits<double>::infinity());
}

// Does not build on setItemRendererStyles, since a selected row must keep its normal background
// and font here: selection is shown by the check mark alone. Pressing still changes both.
void BaseMetalWorksMobileTheme::setCheckItemRendererStyles(ToggleButton& r) {
    auto skin = gridSkin(itemRendererUpSkinTexture, ITEM_RENDERER_SCALE9_GRID, gridSize, gridSize);
    skin->setTextureForState(ButtonState::DOWN, itemRendererSelectedSkinTexture);
    r.setDefaultSkin(skin);
    // The selected row's check mark at the right (its place kept free on other rows).
    auto check = std::make_shared<ImageSkin>(nullptr);
    check->setSelectedTexture(pickerListItemSelectedIconTexture);
    // With no default texture the icon would measure nothing on unselected rows. If the mark is 20
    // by 16, those rows reserve 20 by 16 too, so the room for the text stays the same when the
    // selection moves. The test avoids reading the size of a null texture.
    if (pickerListItemSelectedIconTexture) {
        check->minWidth = pickerListItemSelectedIconTexture->width();
        check->minHeight = pickerListItemSelectedIconTexture->height();
    }
    r.setDefaultIcon(check);
    r.setFontStyles(largeLightFontStyles);
    r.setDisabledFontStyles(largeLightDisabledFontStyles);
    r.setFontStylesForState(ButtonState::DOWN, largeDarkFontStyles);
    r.setHorizontalAlign(HorizontalAlign::LEFT);
    r.setPaddingTop(smallGutterSize);
    r.setPaddingBottom(smallGutterSize);
    r.setPaddingLeft(gutterSize);
    r.setPaddingRight(gutterSize);
    // Pushes label and mark to opposite edges, with gutterSize below as the least distance between
    // them.
    r.setGap(std::numeric_limits<double>::infinity());
    r.setMinGap(gutterSize);
    r.setIconPosition(RelativePosition::RIGHT);
    r.setMinTouchWidth(gridSize);
    r.setMinTouchHeight(gridSize);
}

void BaseMetalWorksMobileTheme::setListStyles(List& l) {
    // Scrolling looks come from the shared function. The background is the list's own.
    setScrollerStyles(l);
    l.setBackgroundSkin(quad(gridSize, gridSize, LIST_BACKGROUND_COLOR));
}

void BaseMetalWorksMobileTheme::setToolbarLayoutGroupStyles(LayoutGroup& g) {
    // A layout that is already there is kept, with its own spacing. The background below is set in
    // either case. A new layout object is made for each group, so adjusting one toolbar does not
    // move another.
    if (!g.layout()) {
        auto l = std::make_shared<HorizontalLayout>();
        l->setPadding(smallGutterSize);
        l->gap = smallGutterSize;
        l->verticalAlign = VerticalAlign::MIDDLE;
        g.setLayout(l);
    }
    g.setBackgroundSkin(tiledSkin(headerBackgroundSkinTexture, gridSize, gridSize));
}

// The three label styles differ just in the size of the formats they pick, each with its disabled
// partner.
void BaseMetalWorksMobileTheme::setLabelStyles(Label& l) {
    l.setFontStyles(lightFontStyles);
    l.setDisabledFontStyles(lightDisabledFontStyles);
}

void BaseMetalWorksMobileTheme::setHeadingLabelStyles(Label& l) {
    l.setFontStyles(largeLightFontStyles);
    l.setDisabledFontStyles(largeLightDisabledFontStyles);
}

void BaseMetalWorksMobileTheme::setDetailLabelStyles(Label& l) {
    l.setFontStyles(smallLightFontStyles);
    l.setDisabledFontStyles(smallLightDisabledFontStyles);
}

// ---- grouped lists and callouts ----

void BaseMetalWorksMobileTheme::setGroupedListStyles(GroupedList& l) {
    setScrollerStyles(l);
    l.setBackgroundSkin(quad(gridSize, gridSize, LIST_BACKGROUND_COLOR));
}

void BaseMetalWorksMobileTheme::setInsetGroupedListStyles(GroupedList& l) {
    // The rows take the inset names from the list's style (first, middle, last, single).
    l.setIsInset(true);
    // Zero padding and gap let the first, middle and last row skins touch and read as one panel.
    // JUSTIFY gives the rows the full width.
    auto layout = std::make_shared<VerticalLayout>();
    layout->setPadding(0);
    layout->gap = 0;
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    l.setLayout(layout);
}

void BaseMetalWorksMobileTheme::setGroupedListHeaderRendererStyles(Label& h) {
    // A quad of 1 by 1 puts no real minimum on the header, so its height follows from the text and
    // the padding.
    h.setBackgroundSkin(quad(1, 1, GROUPED_LIST_HEADER_BACKGROUND_COLOR));
    h.setFontStyles(lightUIFontStyles);
    h.setDisabledFontStyles(lightDisabledUIFontStyles);
    h.setPaddingTop(smallGutterSize);
    h.setPaddingBottom(smallGutterSize);
    h.setPaddingLeft(gutterSize + smallGutterSize);
    h.setPaddingRight(gutterSize);
}

void BaseMetalWorksMobileTheme::setInsetGroupedListHeaderRendererStyles(Label& h) {
    // The fourth argument makes the quad fully transparent, so the colour is not seen. It still
    // gives the header a size of controlSize to measure by.
    h.setBackgroundSkin(quad(controlSize, controlSize, 0xFF00FF, 0));
    h.setFontStyles(lightUIFontStyles);
    h.setDisabledFontStyles(lightDisabledUIFontStyles);
    h.setPaddingTop(smallGutterSize);
    h.setPaddingBottom(smallGutterSize);
    h.setPaddingLeft(gutterSize + smallGutterSize);
    h.setPaddingRight(gutterSize);
}

void BaseMetalWorksMobileTheme::setInsetGroupedListItemRendererStyles(ToggleButton& r, const std::shared_ptr<Texture>& defaultTexture,
                                                                      const std::shared_ptr<Texture>& selectedAndDownTexture,
                                                                      const Rectangle& scale9Grid) {
    // Sets fonts, alignment, touch size and padding for the row. It must run before the lines
    // below, or its plain skin and its left padding would replace the inset ones.
    setItemRendererStyles(r);
    auto skin = gridSkin(defaultTexture, scale9Grid, gridSize, gridSize);
    skin->setSelectedTexture(selectedAndDownTexture);
    skin->setTextureForState(ButtonState::DOWN, selectedAndDownTexture);
    // The item style has set a skin already: this one replaces it (the user's own would be kept).
    r.setDefaultSkin(skin);
    // The same sum as in the inset header, so the row's content starts in line with the header
    // text above it.
    r.setPaddingLeft(gutterSize + smallGutterSize);
}

void BaseMetalWorksMobileTheme::setInsetGroupedListMiddleItemRendererStyles(ToggleButton& r) {
    setInsetGroupedListItemRendererStyles(r, insetItemRendererUpSkinTexture, insetItemRendererSelectedSkinTexture,
                                          INSET_ITEM_RENDERER_MIDDLE_SCALE9_GRID);
}
// The first row takes the grid with the deep band at its top, and the last row the one with it at
// the bottom. Passing the wrong grid compiles but distorts the corners.
void BaseMetalWorksMobileTheme::setInsetGroupedListFirstItemRendererStyles(ToggleButton& r) {
    setInsetGroupedListItemRendererStyles(r, insetItemRendererFirstUpSkinTexture, insetItemRendererFirstSelectedSkinTexture,
                                          INSET_ITEM_RENDERER_FIRST_SCALE9_GRID);
}
void BaseMetalWorksMobileTheme::setInsetGroupedListLastItemRendererStyles(ToggleButton& r) {
    setInsetGroupedListItemRendererStyles(r, insetItemRendererLastUpSkinTexture, insetItemRendererLastSelectedSkinTexture,
                                          INSET_ITEM_RENDERER_LAST_SCALE9_GRID);
}
// For a group of one row, which is both first and last and so needs the deep bands at both ends.
void BaseMetalWorksMobileTheme::setInsetGroupedListSingleItemRendererStyles(ToggleButton& r) {
    setInsetGroupedListItemRendererStyles(r, insetItemRendererSingleUpSkinTexture, insetItemRendererSingleSelectedSkinTexture,
                                          INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID);
}

namespace {
// Shared by the normal and the danger callout, so sizes and padding cannot drift apart. The arrows
// go clockwise from the top. They have the same type as the background, so swapping two arguments
// compiles and shows up just on screen.
void calloutLook(Callout& c, const BaseMetalWorksMobileTheme& t, const std::shared_ptr<Texture>& background,
                 const std::shared_ptr<Texture>& top, const std::shared_ptr<Texture>& right,
                 const std::shared_ptr<Texture>& bottom, const std::shared_ptr<Texture>& left) {
    c.setBackgroundSkin(gridSkin(background, BaseMetalWorksMobileTheme::SMALL_BACKGROUND_SCALE9_GRID,
                                 t.calloutBackgroundMinSize, t.calloutBackgroundMinSize));
    // A missing arrow texture leaves that side as it was. Each callout gets Image objects of its
    // own, while the textures are shared.
    if (top) c.setArrowSkin(RelativePosition::TOP, std::make_shared<Image>(top));
    if (right) c.setArrowSkin(RelativePosition::RIGHT, std::make_shared<Image>(right));
    if (bottom) c.setArrowSkin(RelativePosition::BOTTOM, std::make_shared<Image>(bottom));
    if (left) c.setArrowSkin(RelativePosition::LEFT, std::make_shared<Image>(left));
    c.setArrowGap(t.calloutArrowOverlapGap);
    c.setPadding(t.smallGutterSize);
}
} // namespace

void BaseMetalWorksMobileTheme::setCalloutStyles(Callout& c) {
    calloutLook(c, *this, backgroundLightBorderSkinTexture, calloutTopArrowSkinTexture, calloutRightArrowSkinTexture,
                calloutBottomArrowSkinTexture, calloutLeftArrowSkinTexture);
}

// Only the border and arrow textures differ from the normal callout.
void BaseMetalWorksMobileTheme::setDangerCalloutStyles(Callout& c) {
    calloutLook(c, *this, backgroundDangerBorderSkinTexture, dangerCalloutTopArrowSkinTexture,
                dangerCalloutRightArrowSkinTexture, dangerCalloutBottomArrowSkinTexture, dangerCalloutLeftArrowSkinTexture);
}
