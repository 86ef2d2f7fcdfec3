/*
 * Checks what the mobile theme gives to controls: skins, sizes, paddings, fonts, gaps and the
 * style names of their children. The fixture creates a theme before the controls of a test exist
 * and drops it after the stage has been emptied. Most tests walk a table: they create a control,
 * set its style name if the row has one, call validate() and then compare the result with fixed
 * numbers or with the theme's own textures. The alert tests go further and measure the finished
 * layout against the screen. The last test builds a temporary assets folder and starts a second
 * theme on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "support/UiFixture.h"
#include "engine/display/Quad.h"
#include "engine/textures/Texture.h"
#include "engine/ui/Alert.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGroup.h"
#include "engine/ui/Callout.h"
#include "engine/ui/DefaultGroupedListItemRenderer.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/DeviceCapabilities.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/GroupedList.h"
#include "engine/ui/Header.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/ImageSkin.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/List.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/SimpleScrollBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpinnerList.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toast.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/skin/MetalWorksMobileTheme.h"
#include "support/ScopedEnv.h"

using namespace engine;
using Theme = BaseMetalWorksMobileTheme;

namespace {

class ThemeStyles : public ui_test::UiFixture {
protected:
    // The base class goes first because the theme works on the stage: its constructor also
    // switches on keyboard focus there, which the focus test checks.
    void SetUp() override {
        UiFixture::SetUp();
        theme = std::make_unique<MetalWorksMobileTheme>();
    }
    // The reverse of SetUp: the controls are disposed while the theme whose textures they show
    // still exists, then the theme goes, then the base fixture.
    void TearDown() override {
        stage().removeChildren(0, -1, true);
        theme.reset();
        UiFixture::TearDown();
    }
    // Gives null both for a missing skin and for one of another type such as a Quad, so callers
    // check the result before they use it.
    static ImageSkin* skinOf(DisplayObject* o) { return dynamic_cast<ImageSkin*>(o); }
    std::unique_ptr<MetalWorksMobileTheme> theme;
};

// Item renderers of lists and grouped lists: skin textures, grids and paddings by style.
TEST_F(ThemeStyles, ItemRenderersTakeTheirSkinsByStyleName) {
    struct Case {
        bool grouped;
        const char* style;
        // Pointers to members let the table name a texture before a theme is at hand;
        // (*theme).*c.up then reads it from the fixture's theme.
        std::shared_ptr<Texture> Theme::*up;
        std::shared_ptr<Texture> Theme::*selected;
        double paddingLeft;
        bool iconRight;
    };
    // A null selected texture marks the style whose pressed texture is checked for presence alone.
    // The inset styles differ from the others in their left padding, 20 instead of 12, and in
    // having separate art for first, last and single rows.
    const Case cases[] = {
        {false, "", &Theme::itemRendererUpSkinTexture, &Theme::itemRendererSelectedSkinTexture, 12, false},
        {false, DefaultListItemRenderer::ALTERNATE_STYLE_NAME_DRILL_DOWN, &Theme::itemRendererUpSkinTexture,
         &Theme::itemRendererSelectedSkinTexture, 12, true},
        {false, Theme::THEME_STYLE_NAME_TABLET_PICKER_LIST_ITEM_RENDERER, &Theme::itemRendererUpSkinTexture, nullptr, 12, true},
        {true, "", &Theme::itemRendererUpSkinTexture, &Theme::itemRendererSelectedSkinTexture, 12, false},
        {true, GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_ITEM_RENDERER, &Theme::insetItemRendererUpSkinTexture,
         &Theme::insetItemRendererSelectedSkinTexture, 20, false},
        {true, GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_FIRST_ITEM_RENDERER, &Theme::insetItemRendererFirstUpSkinTexture,
         &Theme::insetItemRendererFirstSelectedSkinTexture, 20, false},
        {true, GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_LAST_ITEM_RENDERER, &Theme::insetItemRendererLastUpSkinTexture,
         &Theme::insetItemRendererLastSelectedSkinTexture, 20, false},
        {true, GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_SINGLE_ITEM_RENDERER, &Theme::insetItemRendererSingleUpSkinTexture,
         &Theme::insetItemRendererSingleSelectedSkinTexture, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grouped ? "grouped " : "list ") + c.style);
        // The two renderer classes meet in ToggleButton, so both branches are converted to that
        // pointer to give the conditional one type.
        std::shared_ptr<ToggleButton> r = c.grouped ? std::shared_ptr<ToggleButton>(std::make_shared<DefaultGroupedListItemRenderer>())
                                                    : std::shared_ptr<ToggleButton>(std::make_shared<DefaultListItemRenderer>());
        // An empty name in the table means that no name is set at all, which tests the default
        // style of the class.
        if (*c.style) r->setStyleName(c.style);
        r->setLabel("Row");
        r->validate();
        auto* skin = skinOf(r->defaultSkin().get());
        ASSERT_NE(skin, nullptr);
        // Without this check a texture missing from the atlas could pass the next comparison as
        // null equal to null.
        ASSERT_NE((*theme).*c.up, nullptr);
        EXPECT_EQ(skin->defaultTexture(), (*theme).*c.up);
        // Pressed rows always show the selected texture; only some rows keep it while selected.
        EXPECT_NE(skin->getTextureForState(ButtonState::DOWN), nullptr);
        // The textures are compared as pointers: the skin must hold the theme's own texture
        // object, not one that looks the same.
        if (c.selected) EXPECT_EQ(skin->getTextureForState(ButtonState::DOWN), (*theme).*c.selected);
        EXPECT_DOUBLE_EQ(r->paddingLeft(), c.paddingLeft);
        EXPECT_DOUBLE_EQ(r->paddingRight(), 12);
        EXPECT_DOUBLE_EQ(r->paddingTop(), 8);
        EXPECT_DOUBLE_EQ(r->minTouchHeight(), 44);
        EXPECT_EQ(r->fontStyles().size, 12);
        EXPECT_EQ(r->fontStyles().color, Theme::LIGHT_TEXT_COLOR);
        EXPECT_EQ(r->iconPosition(), c.iconRight ? RelativePosition::RIGHT : RelativePosition::LEFT);
        if (c.iconRight) {
            // An infinite gap pushes the icon to the far edge of the row, away from the label; the
            // minimum gap of 12 is what stays between them when the row is tight.
            EXPECT_TRUE(std::isinf(r->gap()));
            EXPECT_DOUBLE_EQ(r->minGap(), 12);
        }
    }
}

// Buttons around other controls: skins, labels and touch sizes.
TEST_F(ThemeStyles, ChildButtonsOfControls) {
    struct Case {
        const char* style;
        bool label;
        // The natural size of the skin, that is, the size it has before a layout stretches it. The
        // slider tracks swap their two numbers with the direction: 156 by 28 lying, 28 by 156
        // standing.
        double minSkinW, minSkinH;
        bool icon;
    };
    const Case cases[] = {
        {PickerList::DEFAULT_CHILD_STYLE_NAME_BUTTON, true, 28, 33.6, true},
        {NumericStepper::DEFAULT_CHILD_STYLE_NAME_INCREMENT_BUTTON, true, 28, 33.6, false},
        {Slider::DEFAULT_CHILD_STYLE_NAME_THUMB, false, 28, 28, false},
        {Theme::THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK, false, 156, 28, false},
        {Theme::THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK, false, 156, 28, false},
        {Theme::THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK, false, 28, 156, false},
        {Theme::THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK, false, 28, 156, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto b = std::make_shared<Button>();
        b->setStyleName(c.style);
        // All the buttons in the table get a label, so a missing text renderer below shows that
        // the style suppresses it and not that there was nothing to show.
        b->setLabel("x");
        b->validate();
        auto* skin = skinOf(b->defaultSkin().get());
        ASSERT_NE(skin, nullptr);
        // Compared with a tolerance because 33.6 has no exact binary form and may come out of a
        // calculation.
        EXPECT_NEAR(skin->naturalWidth(), c.minSkinW, 1e-9);
        EXPECT_NEAR(skin->naturalHeight(), c.minSkinH, 1e-9);
        EXPECT_EQ(b->hasLabelTextRenderer(), c.label);
        EXPECT_EQ(b->currentIcon() != nullptr, c.icon);
    }
    // The decrement button is looked at for one behaviour: it stays in its pressed state when the
    // touch slides off it, so holding it down is not broken by a small movement.
    auto stepperButton = std::make_shared<Button>();
    stepperButton->setStyleName(NumericStepper::DEFAULT_CHILD_STYLE_NAME_DECREMENT_BUTTON);
    stepperButton->validate();
    EXPECT_TRUE(stepperButton->keepDownStateOnRollOut());
}

// Gaps between a button's icon and label by style: the plain family, the quiet
// buttons and the buttons of a button group keep at least their minimum gap.
TEST_F(ThemeStyles, ButtonsKeepTheirMinimumGapByStyle) {
    struct Case {
        const char* style;
        double gap;
    };
    const Case cases[] = {
        {"", 6},
        {Button::ALTERNATE_STYLE_NAME_QUIET_BUTTON, 6},
        {ButtonGroup::DEFAULT_CHILD_STYLE_NAME_BUTTON, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // Runs the same row on a plain button and on a toggle button, which must agree. The second
        // is converted to a Button pointer because the braced list needs one element type.
        for (auto b : {std::make_shared<Button>(), std::shared_ptr<Button>(std::make_shared<ToggleButton>())}) {
            if (*c.style) b->setStyleName(c.style);
            b->setLabel("x");
            b->validate();
            // The gap is finite and equal to the minimum, so icon and label stay together, unlike
            // the drill-down rows, whose gap is infinite.
            EXPECT_DOUBLE_EQ(b->gap(), c.gap);
            EXPECT_DOUBLE_EQ(b->minGap(), c.gap);
        }
    }
}

TEST_F(ThemeStyles, SliderTracksFollowTheDirectionReadWhenStyled) {
    for (Direction d : {Direction::HORIZONTAL, Direction::VERTICAL}) {
        auto s = std::make_shared<Slider>();
        // The direction is set before the first validate(), because the style names of the tracks
        // are chosen from the direction found at that point.
        s->setDirection(d);
        s->validate();
        const bool v = d == Direction::VERTICAL;
        EXPECT_EQ(s->minimumTrack()->styleName(), v ? Theme::THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK
                                                   : Theme::THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK);
        EXPECT_EQ(s->maximumTrack()->styleName(), v ? Theme::THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK
                                                   : Theme::THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK);
        // The thumb style turns the label off, as the table of child buttons above also shows.
        EXPECT_FALSE(s->thumb()->hasLabelTextRenderer());
    }
}

TEST_F(ThemeStyles, HeadersScreensAndContainers) {
    // The last column tells the header of a panel screen from the others: it is the one that adds
    // padding for the system's status bar. The alert's header differs in height, 44 instead of 34.
    struct Case { const char* style; double skinW, skinH; bool statusBar; };
    const Case cases[] = {
        {"", 44, 34, false},
        {Alert::DEFAULT_CHILD_STYLE_NAME_HEADER, 44, 44, false},
        {PanelScreen::DEFAULT_CHILD_STYLE_NAME_HEADER, 44, 34, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto h = std::make_shared<Header>();
        if (*c.style) h->setStyleName(c.style);
        h->validate();
        auto* skin = skinOf(h->backgroundSkin().get());
        ASSERT_NE(skin, nullptr);
        EXPECT_DOUBLE_EQ(skin->naturalWidth(), c.skinW);
        EXPECT_DOUBLE_EQ(skin->naturalHeight(), c.skinH);
        // A tile grid makes the background repeat its art instead of stretching it when the header
        // is wider than the 44 units of the skin.
        EXPECT_TRUE(skin->tileGrid().has_value());
        EXPECT_EQ(h->fontStyles().size, 15);
        EXPECT_DOUBLE_EQ(h->padding(), 8);
        EXPECT_DOUBLE_EQ(h->titleGap(), 8);
        EXPECT_EQ(h->useExtraPaddingForOSStatusBar(), c.statusBar);
    }
    // A game screen keeps 10 units of padding and gets the simple scroll bars.
    auto screen = std::make_shared<PanelScreen>();
    screen->validate();
    EXPECT_DOUBLE_EQ(screen->paddingTop(), 10);
    EXPECT_DOUBLE_EQ(screen->paddingLeft(), 10);
    EXPECT_TRUE(screen->hasScrollBarFactory());
    // A toolbar keeps a layout it already has; one without gets a centred row.
    auto own = std::make_shared<VerticalLayout>();
    auto kept = std::make_shared<LayoutGroup>();
    kept->setLayout(own);
    kept->setStyleName(LayoutGroup::ALTERNATE_STYLE_NAME_TOOLBAR);
    kept->validate();
    // Compares pointers, so the toolbar must still hold the very layout it was given and not a new
    // one with the same settings.
    EXPECT_EQ(kept->layout(), own);
    EXPECT_NE(kept->backgroundSkin(), nullptr);
    auto made = std::make_shared<ScrollContainer>();
    made->setStyleName(ScrollContainer::ALTERNATE_STYLE_NAME_TOOLBAR);
    made->validate();
    auto* row = dynamic_cast<HorizontalLayout*>(made->layout().get());
    // Nothing set a layout on this container, so the row found here was put in by the toolbar
    // style.
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->gap, 8);
    EXPECT_EQ(row->verticalAlign, VerticalAlign::MIDDLE);
}

TEST_F(ThemeStyles, TextInputsShowTheirStateOnTheInsetSkin) {
    auto plain = std::make_shared<TextInput>();
    auto search = std::make_shared<TextInput>();
    search->setStyleName(TextInput::ALTERNATE_STYLE_NAME_SEARCH_TEXT_INPUT);
    for (auto* t : {plain.get(), search.get()}) {
        // The loop holds raw pointers while addChild takes a shared one, hence shared_from_this().
        // Both fields remain on the stage until TearDown.
        stage().addChild(t->shared_from_this());
        t->validate();
        // This one skin object is kept through the changes of state below; the state swaps its
        // texture, so the pointer is fetched once and read again after each validate().
        auto* skin = skinOf(t->backgroundSkin());
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->texture(), theme->backgroundInsetSkinTexture);
        EXPECT_DOUBLE_EQ(t->paddingLeft(), 8);
        EXPECT_DOUBLE_EQ(t->paddingTop(), 6);
        t->setErrorString("Too long");
        t->validate();
        EXPECT_EQ(skin->texture(), theme->backgroundInsetDangerSkinTexture);
        // The error is cleared together with disabling the field, so the next validate() shows the
        // disabled state alone.
        t->setErrorString("");
        t->setIsEnabled(false);
        t->validate();
        EXPECT_EQ(skin->texture(), theme->backgroundInsetDisabledSkinTexture);
    }
    EXPECT_EQ(plain->defaultIcon(), nullptr);
    ASSERT_NE(search->defaultIcon(), nullptr);
    // The loop above has left the search field disabled, which is why its icon is expected with
    // the disabled texture.
    EXPECT_EQ(skinOf(search->defaultIcon())->texture(), theme->searchIconDisabledTexture);
    // A stepper shows its value but cannot be typed into.
    auto stepper = std::make_shared<NumericStepper>();
    stepper->validate();
    EXPECT_FALSE(stepper->textInput()->isEditable());
    EXPECT_EQ(stepper->textInput()->fontStyles().horizontalAlign, Align::Center);
}

TEST_F(ThemeStyles, PopUpsAlertsToastsAndCallouts) {
    auto alert = std::make_shared<Alert>();
    alert->setButtonsDataProvider(std::make_shared<ArrayCollection>(ArrayCollection::fromStrings({"OK", "Cancel"})));
    alert->setMessage("Message");
    alert->validate();
    // The pop-up fill size is the width of a short alert; its height is the most it takes.
    EXPECT_DOUBLE_EQ(alert->width(), 276);
    EXPECT_DOUBLE_EQ(alert->maxHeight(), 276);
    EXPECT_DOUBLE_EQ(alert->paddingBottom(), 8);
    EXPECT_DOUBLE_EQ(alert->outerPadding(), 1);
    ButtonGroup* group = alert->buttonGroup();
    EXPECT_EQ(group->customButtonStyleName(), Theme::THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON);
    // The buttons keep their own widths and stand as a group in the middle, rather than being
    // spread over equal shares of the row.
    EXPECT_FALSE(group->linearLayout()->distributeWidths);
    EXPECT_EQ(group->linearLayout()->horizontalAlign, HorizontalAlign::CENTER);
    EXPECT_DOUBLE_EQ(group->linearLayout()->gap, 8);
    EXPECT_EQ(alert->messageLabel()->fontStyles().color, Theme::LIGHT_TEXT_COLOR);

    auto toast = std::make_shared<Toast>();
    toast->validate();
    EXPECT_DOUBLE_EQ(toast->width(), 276);
    EXPECT_EQ(toast->messageLabel()->fontStyles().color, Theme::LIGHT_TEXT_COLOR);

    auto callout = std::make_shared<Callout>();
    callout->validate();
    // A negative gap lets the arrow overlap the box by two units.
    EXPECT_DOUBLE_EQ(callout->arrowGap(), -2);
    EXPECT_DOUBLE_EQ(callout->padding(), 8);
    ASSERT_NE(callout->arrowSkin(RelativePosition::BOTTOM), nullptr);
}

TEST_F(ThemeStyles, ListsPickersBarsAndTabs) {
    // The pop-up list of a picker shows at most four rows.
    auto dropDown = std::make_shared<List>();
    dropDown->setStyleName(PickerList::DEFAULT_CHILD_STYLE_NAME_LIST);
    dropDown->validate();
    auto* rows = dynamic_cast<VerticalLayout*>(dropDown->layout().get());
    ASSERT_NE(rows, nullptr);
    // The limit sits on the layout and not on the list, so the list must have a vertical layout
    // for it to apply.
    EXPECT_EQ(rows->maxRowCount, 4);
    auto plainList = std::make_shared<List>();
    plainList->validate();
    // The background of a list is a plain coloured quad, so skinOf() would give null for it.
    auto* bg = dynamic_cast<Quad*>(plainList->backgroundSkin());
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->color(), Theme::LIST_BACKGROUND_COLOR);

    // Phone: a spinner list in a drawer; tablet: a callout list with the tablet rows.
    const double oldDpi = DeviceCapabilities::dpi;
    // With the stage unchanged, a higher dpi means a physically smaller screen. The expected
    // values below follow isPhone() for the dpi in force, not the number itself.
    for (double dpi : {326.0, 100.0}) {
        DeviceCapabilities::dpi = dpi;
        auto picker = std::make_shared<PickerList>();
        picker->validate();
        const bool phone = DeviceCapabilities::isPhone();
        // The setting is optional, and a value must be present before it is read below; its
        // presence also shows that the style has made the choice.
        ASSERT_TRUE(picker->useDrawer().has_value());
        EXPECT_EQ(*picker->useDrawer(), phone);
        // The phone builds its spinner list through a factory. The tablet has none and names a
        // style for its rows instead.
        EXPECT_EQ(picker->hasListFactory(), phone);
        EXPECT_EQ(picker->customItemRendererStyleName(), phone ? "" : Theme::THEME_STYLE_NAME_TABLET_PICKER_LIST_ITEM_RENDERER);
    }
    DeviceCapabilities::dpi = oldDpi;

    // Scroll bars: no padding on the side facing the content.
    for (Direction d : {Direction::HORIZONTAL, Direction::VERTICAL}) {
        auto bar = std::make_shared<SimpleScrollBar>();
        bar->setDirection(d);
        bar->setRange(0, 100, 0, 50);
        bar->validate();
        const bool h = d == Direction::HORIZONTAL;
        // A horizontal bar lies below the content, so its top is 0 and its left 2; a vertical bar
        // stands at the right of the content, so its left is 0 and its top 2. The right side is 2
        // in both.
        EXPECT_DOUBLE_EQ(bar->paddingTop(), h ? 0 : 2);
        EXPECT_DOUBLE_EQ(bar->paddingLeft(), h ? 2 : 0);
        EXPECT_DOUBLE_EQ(bar->paddingRight(), 2);
        auto* thumb = dynamic_cast<Button*>(bar->thumb());
        ASSERT_NE(thumb, nullptr);
        EXPECT_EQ(thumb->styleName(), h ? Theme::THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB
                                        : Theme::THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB);
    }

    // A progress bar: four skins of 12 by 8; the disabled ones are separate images.
    auto progress = std::make_shared<ProgressBar>();
    progress->validate();
    auto* back = skinOf(progress->backgroundSkin());
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->naturalWidth(), 12);
    EXPECT_DOUBLE_EQ(back->naturalHeight(), 8);
    // The bar's art is large enough for its grid, so the grid is kept as given.
    auto* fill = skinOf(progress->fillSkin());
    ASSERT_NE(fill, nullptr);
    // The grid ends at 4.5 + 3 = 7.5 across and 3.5 + 1.5 = 5 down, inside the 12 by 8 of the
    // background. The background and the fill use the same grid, so their corners match.
    for (ImageSkin* skin : {back, fill}) {
        ASSERT_TRUE(skin->scale9Grid().has_value());
        EXPECT_EQ(*skin->scale9Grid(), Rectangle(4.5, 3.5, 3, 1.5));
    }
    // Pointers again: the disabled state has images of its own instead of a new texture on the
    // enabled ones.
    EXPECT_NE(progress->backgroundDisabledSkin(), progress->backgroundSkin());
    EXPECT_NE(progress->fillDisabledSkin(), progress->fillSkin());

    // Tabs share the width; the selected tab's label turns dark.
    auto tabs = std::make_shared<TabBar>();
    tabs->setDataProvider(std::make_shared<ArrayCollection>(ArrayCollection::fromStrings({"A", "B"})));
    tabs->validate();
    EXPECT_TRUE(tabs->distributeTabSizes());
    // Checked before tabAt(0) is used; the tabs come from the data provider and exist once the bar
    // has been validated.
    ASSERT_EQ(tabs->numTabs(), 2);
    auto* tabSkin = skinOf(tabs->tabAt(0)->defaultSkin().get());
    ASSERT_NE(tabSkin, nullptr);
    EXPECT_EQ(tabSkin->defaultTexture(), theme->tabUpSkinTexture);
    EXPECT_DOUBLE_EQ(tabs->tabAt(0)->paddingLeft(), 12);

    // Spinner lists mark the middle row with their overlay and style their rows.
    auto spinner = std::make_shared<SpinnerList>();
    spinner->setDataProvider(std::make_shared<ArrayCollection>(ArrayCollection::fromStrings({"One", "Two"})));
    // The height of 132 is three times 44, so rows of that height leave one in the middle for the
    // overlay to mark.
    spinner->setSize(200, 132);
    spinner->validate();
    ASSERT_GT(spinner->numRenderers(), 0);
    EXPECT_EQ(spinner->rendererAt(0)->styleName(), Theme::THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER);
    // The rows carry a plain quad as their skin, not an image from the atlas as the rows of other
    // lists do.
    EXPECT_NE(dynamic_cast<Quad*>(spinner->rendererAt(0)->defaultSkin().get()), nullptr);
}

TEST_F(ThemeStyles, LabelsByStyleName) {
    struct Case { const char* style; double size; };
    // The three styles differ in size alone: 11 by default, 12 for a heading, 10 for detail. The
    // colour is the same for them.
    for (Case c : {Case{"", 11}, Case{Label::ALTERNATE_STYLE_NAME_HEADING, 12}, Case{Label::ALTERNATE_STYLE_NAME_DETAIL, 10}}) {
        auto l = std::make_shared<Label>();
        if (*c.style) l->setStyleName(c.style);
        l->validate();
        EXPECT_EQ(l->fontStyles().size, c.size) << c.style;
        EXPECT_EQ(l->fontStyles().color, Theme::LIGHT_TEXT_COLOR);
    }
}

} // namespace

namespace {

// Focus indicators: the theme's nine-slice image on every control the player
// may reach by keys, one unit outside the edges of buttons, sliders and
// steppers, four units for tabs, at the edges of scrollers and alerts.
TEST_F(ThemeStyles, FocusIndicatorsByControl) {
    EXPECT_TRUE(FocusManager::isEnabledForStage(stage()));  // the theme switches keyboard focus on
    struct Case {
        const char* name;
        // A function rather than a finished control, so the control is created inside the loop,
        // under the trace that names its row.
        std::function<std::shared_ptr<FeathersControl>()> make;
        bool indicator;
        double padding;
    };
    // Takes a style and returns a function that makes a button with it, so a table row needs no
    // lambda of its own. The pointer is captured and not the text, so the text has to outlive the
    // table, as literals and class constants do.
    auto button = [](const char* style) {
        return [style]() -> std::shared_ptr<FeathersControl> {
            auto b = std::make_shared<Button>();
            if (*style) b->setStyleName(style);
            return b;
        };
    };
    // A tab gets its style from the bar that creates it, so a real bar is built and validated for
    // its first tab. The local pointer to the bar is dropped on return; shared_from_this() keeps
    // the tab itself alive for the caller.
    auto tab = []() -> std::shared_ptr<FeathersControl> {
        auto tabs = std::make_shared<TabBar>();
        tabs->setDataProvider(std::make_shared<ArrayCollection>(ArrayCollection::fromStrings({"A"})));
        tabs->validate();
        return std::static_pointer_cast<FeathersControl>(tabs->tabAt(0)->shared_from_this());
    };
    const Case cases[] = {
        {"plain button", button(""), true, -1},
        {"danger button", button(Button::ALTERNATE_STYLE_NAME_DANGER_BUTTON), true, -1},
        {"back button", button(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON), true, -1},
        {"quiet button", button(Button::ALTERNATE_STYLE_NAME_QUIET_BUTTON), true, -1},
        {"button-group button", button(ButtonGroup::DEFAULT_CHILD_STYLE_NAME_BUTTON), true, -1},
        {"alert button", button(Theme::THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON), true, -1},
        {"simple button", button(Theme::THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB), false, 0},
        {"tab", tab, true, 4},
        {"slider", [] { return std::make_shared<Slider>(); }, true, -1},
        {"numeric stepper", [] { return std::make_shared<NumericStepper>(); }, true, -1},
        {"scroll container", [] { return std::make_shared<ScrollContainer>(); }, true, 0},
        {"list", [] { return std::make_shared<List>(); }, true, 0},
        {"alert", [] { return std::make_shared<Alert>(); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto control = c.make();
        control->validate();
        // The control is neither on the stage nor focused here: the indicator belongs to the style
        // and is set before focus ever arrives.
        auto* skin = skinOf(control->focusIndicatorSkin().get());
        // Works both ways: an indicator on the scroll bar's thumb would fail just like a missing
        // one on a button.
        EXPECT_EQ(skin != nullptr, c.indicator);
        // A control that rightly has no indicator ends here, so the padding in its table row is
        // not compared.
        if (!skin) continue;
        EXPECT_EQ(skin->defaultTexture(), theme->focusIndicatorSkinTexture);
        ASSERT_TRUE(skin->scale9Grid().has_value());
        EXPECT_DOUBLE_EQ(skin->scale9Grid()->x, Theme::FOCUS_INDICATOR_SCALE_9_GRID.x);
        EXPECT_DOUBLE_EQ(control->focusPadding(), c.padding);
    }
}

// The buttons of a button group are as wide as a pop-up fills and a grid high,
// and may shrink to a grid square.
TEST_F(ThemeStyles, ButtonGroupButtonsFillThePopUpWidth) {
    auto group = std::make_shared<ButtonGroup>();
    group->setDataProvider(std::make_shared<ArrayCollection>(ArrayCollection::fromStrings({"One", "Two"})));
    stage().addChild(group);
    // The group has been given no size, so the width and height of its buttons come from their
    // skins.
    group->validate();
    auto* b = dynamic_cast<Button*>(group->getChildAt(0));
    ASSERT_NE(b, nullptr);
    auto* skin = skinOf(b->defaultSkin().get());
    ASSERT_NE(skin, nullptr);
    // The minimum and the actual size are separate things: 44 is as far as the button may shrink,
    // while 276 below is the width it takes when nothing limits it.
    EXPECT_DOUBLE_EQ(skin->minWidth, 44);
    EXPECT_DOUBLE_EQ(skin->minHeight, 44);
    EXPECT_DOUBLE_EQ(b->width(), 276);
    EXPECT_DOUBLE_EQ(b->height(), 44);
}

// One rule for every alert: the box takes its preferred width or more where
// its title or row of buttons needs it, never more than the screen; header,
// message and buttons all stand inside it with its padding; buttons that do
// not fit a row stand one above another. The pop-ups may be scaled with the
// game: the screen is then measured in their units.
TEST_F(ThemeStyles, AlertsFitTheirTitleTextAndButtonsWithinTheScreen) {
    struct Case {
        const char* what;
        std::vector<std::string> buttons;
        std::string title;
        // The scale of the layer that holds the pop-ups, one factor for each axis. Only the last
        // row uses another factor than 1, and only across, which narrows the screen without
        // lowering it.
        double layerScaleX, layerScaleY;
        double wantWidth;  // 0: wider than the preferred 276
        bool stacked;      // the buttons one above another
    };
    const std::vector<Case> cases = {
        {"short", {"OK"}, "Title", 1, 1, 276, false},
        {"three buttons", {"Accept", "Decline", "Show on map"}, "New mission", 1, 1, 0, false},
        {"a long title", {"OK"}, "A title far longer than the width an alert takes for its message", 1, 1, 0, false},
        {"three buttons on a narrow screen", {"Accept", "Decline", "Show on map"}, "New mission", 1.8, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto layer = std::make_shared<Sprite>();
        layer->setScaleX(c.layerScaleX);
        layer->setScaleY(c.layerScaleY);
        stage().addChild(layer);
        // Set before the alert is shown, so that the alert opens in the scaled layer and not
        // directly on the stage.
        PopUpManager::setRoot(layer.get());
        Alert* alert = Alert::show("Accept this mission? Deliver cargo: 2 x Meat", c.title,
                                   std::make_shared<ArrayCollection>(ArrayCollection::fromStrings(c.buttons)));
        ASSERT_NE(alert, nullptr);
        frame();
        // Dividing by the scale turns the stage size into units of the layer, in which the alert's
        // own position and size are given. A stage 450 wide, for example, measures 250 at a scale
        // of 1.8.
        const double screenW = kStageW / c.layerScaleX, screenH = kStageH / c.layerScaleY;
        const double w = alert->width(), pad = alert->padding();
        // Three cases: a fixed width is compared exactly, 0 without stacking asks for more than
        // 276, and a stacked alert has just the upper bound below, since the narrow screen decides
        // its width.
        if (c.wantWidth > 0) EXPECT_DOUBLE_EQ(w, c.wantWidth);
        else if (!c.stacked) EXPECT_GT(w, 276);
        // A single button is first and last at once, so there is nothing to compare. Index -1
        // gives the last child.
        if (c.buttons.size() > 1) {
            const DisplayObject* first = alert->buttonGroup()->getChildAt(0);
            const DisplayObject* last = alert->buttonGroup()->getChildAt(-1);
            // In a row the last button is no lower than the first; stacked, it must stand below
            // it.
            EXPECT_EQ(last->y() > first->y(), c.stacked);
        }
        // Inside the screen, with a margin, and centred on it.
        EXPECT_LE(w, screenW - 2 * pad + 1e-9);
        // At its greatest width, screenW - 2 * pad, a centred box starts exactly at pad. The one
        // unit of slack here and in the next check accepts a position rounded to whole units.
        EXPECT_GE(alert->x(), pad - 1);
        EXPECT_NEAR(alert->x() + w / 2, screenW / 2, 1);
        EXPECT_LE(alert->y() + alert->height(), screenH + 1e-9);
        // The header spans the box; message and buttons stand inside its padding.
        EXPECT_DOUBLE_EQ(alert->header()->width(), w);
        Label* message = alert->messageLabel();
        // The right edge of the message is measured in the alert's own coordinates, as are those
        // of the group below; the tolerance of 1e-9 absorbs rounding in the sums.
        EXPECT_LE(message->x() + message->width(), w - pad + 1e-9);
        ButtonGroup* group = alert->buttonGroup();
        EXPECT_GE(group->x(), pad - 1e-9);
        EXPECT_LE(group->x() + group->width(), w - pad + 1e-9);
        // The children are placed relative to the group, so they are held against the size of the
        // group; the checks around this loop hold the group against the alert.
        for (int i = 0; i < group->numChildren(); ++i) {
            DisplayObject* b = group->getChildAt(i);
            EXPECT_GE(b->x(), -1e-9) << i;
            EXPECT_LE(b->x() + b->width(), group->width() + 1e-9) << i;
            EXPECT_LE(b->y() + b->height(), group->height() + 1e-9) << i;
        }
        EXPECT_LE(group->y() + group->height(), alert->height() + 1e-9);
        PopUpManager::removePopUp(alert, true);
        // The manager was given a raw pointer to the layer, so it must let go of it before the
        // layer is disposed in the next line. The alert has already been removed from the layer by
        // then.
        PopUpManager::setRoot(nullptr);
        layer->removeFromParent(true);
        // Lets the removal take effect before the next row puts a new layer on the stage.
        frame();
    }
}

// A message longer than the alert's room scrolls between the header and the
// buttons on the theme's scroll bars; the buttons stay inside the alert.
TEST_F(ThemeStyles, LongAlertMessagesScroll) {
    // One line fits and must produce no scroller; sixty lines cannot fit into the 276 units the
    // alert may be high and must produce one.
    for (int lines : {1, 60}) {
        SCOPED_TRACE(lines);
        std::string text;
        for (int i = 0; i < lines; ++i) text += "A line of the message.\n";
        Alert* alert = Alert::show(text, "Title", std::make_shared<ArrayCollection>(ArrayCollection::fromStrings({"OK"})));
        ASSERT_NE(alert, nullptr);
        // Validating the alert directly is enough here, since sizes and parents are read but no
        // position on the screen.
        alert->validate();
        EXPECT_LE(alert->height(), 276);
        ButtonGroup* buttons = alert->buttonGroup();
        EXPECT_LE(buttons->y() + buttons->height(), alert->height() + 1e-9);
        ScrollContainer* scroller = alert->messageScroller();
        // The scroller exists just for a message that needs it, so a null pointer is the expected
        // answer for the short one.
        EXPECT_EQ(scroller != nullptr, lines > 1);
        if (scroller) {
            EXPECT_TRUE(scroller->hasScrollBarFactory());
            // More than 0 means that the content is taller than the visible part, so there is
            // something to scroll to.
            EXPECT_GT(scroller->maxVerticalScrollPosition(), 0);
            // With a scroller the label moves from the alert into the scroller's view port, and
            // messageLabel() must still find it. Its position is then relative to the view port
            // and no longer to the alert.
            EXPECT_EQ(alert->messageLabel()->parent(), scroller->viewPort());
        }
        PopUpManager::removePopUp(alert, true);
    }
}

}  // namespace

// The theme's atlas is found where every other asset is: in the folder
// ORVANDEL_ASSETS_DIR names, whatever the working folder, and not in the
// source tree the game was built from when that folder is named.
TEST_F(ThemeStyles, AtlasIsFoundInTheAssetsFolderTheGameIsGiven) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("orvandel_theme_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same id may have left, because copy_file reports an
    // error when its target already exists.
    fs::remove_all(root);
    const fs::path assets = root / "installed" / "assets";
    fs::create_directories(assets / "atlases");
    const fs::path source = fs::path(ORVANDEL_SOURCE_DIR) / "assets" / "atlases";
    // The image and its description are copied together: the atlas needs the pixels and the
    // regions named in the XML.
    for (const char* name : {"theme.png", "theme.xml"}) fs::copy_file(source / name, assets / "atlases" / name);
    fs::create_directories(root / "elsewhere");
    const fs::path was = fs::current_path();
    auto restore = [&] { fs::current_path(was); };
    // The process now works in a folder without assets, so a path relative to the working folder
    // cannot find the atlas.
    fs::current_path(root / "elsewhere");
    struct Case {
        fs::path folder;
        // The second folder is not created. Its theme must still be constructed, but without an
        // atlas: falling back to the source tree, where the files do exist, would fail the check.
        bool skinned;
    } cases[] = {{assets, true}, {root / "empty", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.string());
        // Declared before the theme, so the variable is in place when the theme looks for its
        // files, and the theme is destroyed first at the end of the pass.
        const testing_support::ScopedEnv installed("ORVANDEL_ASSETS_DIR", c.folder.string());
        // Hides the fixture's member of the same name, which was created in SetUp before the
        // variable was changed and so says nothing about these folders.
        MetalWorksMobileTheme theme;
        EXPECT_EQ(theme.textureAtlas() != nullptr, c.skinned);
    }
    // Comes before the removal because the working folder lies inside root, and the process would
    // be left in a folder that no longer exists. The loop uses EXPECT, so a failed check still
    // gets this far.
    restore();
    fs::remove_all(root);
}
