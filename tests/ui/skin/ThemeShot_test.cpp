// A settings page in the game's theme, hosted by the in-flight settings menu:
// header with a back button, tabs, a list, a picker, a slider, a stepper, a
// progress bar, an alert and a toast. With ORVANDEL_SHOT_DIR set it is drawn
// off-screen and saved there: theme_menu_page.png, then theme_menu.png with
// the alert and the toast over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/UiFixture.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/geom/Matrix.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "engine/ui/Alert.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Header.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/List.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackScreenNavigator.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/Toast.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/SettingsMenu.h"
#include "ui/ShotTools.h"
#include "ui/skin/MetalWorksMobileTheme.h"

using namespace engine;

namespace {

// Builds a new collection on each call, so the controls that take one do not share their data. The
// literals are copied into std::string first, since fromStrings is given a vector of strings.
std::shared_ptr<ArrayCollection> strings(std::initializer_list<const char*> s) {
    std::vector<std::string> v(s.begin(), s.end());
    return std::make_shared<ArrayCollection>(ArrayCollection::fromStrings(v));
}

// The detail style is the default here; row() passes an empty name in its place, and the column
// heading passes its own.
std::shared_ptr<Label> caption(const std::string& text, const char* style = Label::ALTERNATE_STYLE_NAME_DETAIL) {
    auto l = std::make_shared<Label>();
    l->setStyleName(style);
    l->setText(text);
    return l;
}

// A row: a caption at the left, the control filling the rest.
std::shared_ptr<LayoutGroup> row(const std::string& text, std::shared_ptr<FeathersControl> control) {
    auto g = std::make_shared<LayoutGroup>();
    auto l = std::make_shared<HorizontalLayout>();
    l->gap = 10;
    l->verticalAlign = VerticalAlign::MIDDLE;
    g->setLayout(l);
    auto c = caption(text, "");
    // One fixed width for the captions lines the controls up below each other: they start at 58 +
    // 10 = 68 and have 154 of the right column's 222 units left.
    c->setWidth(58);
    g->addChild(c);
    // The 100 is a percentage: the control takes the width that the caption and the gap leave
    // over.
    control->setLayoutData(std::make_shared<HorizontalLayoutData>(100));
    g->addChild(control);
    return g;
}

std::shared_ptr<PanelScreen> settingsPage() {
    auto screen = std::make_shared<PanelScreen>();
    screen->setTitle("Ship settings");
    auto back = std::make_shared<Button>();
    back->setStyleName(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON);
    back->setLabel("Back");
    screen->header()->setLeftItems({back});
    auto save = std::make_shared<Button>();
    save->setStyleName(Button::ALTERNATE_STYLE_NAME_CALL_TO_ACTION_BUTTON);
    save->setLabel("Save");
    screen->header()->setRightItems({save});
    auto layout = std::make_shared<HorizontalLayout>();
    layout->gap = 14;
    // Stretches both columns to the height of the screen, which gives the list at the left a
    // definite height to fill.
    layout->verticalAlign = VerticalAlign::JUSTIFY;
    screen->setLayout(layout);

    auto left = std::make_shared<LayoutGroup>();
    auto leftLayout = std::make_shared<VerticalLayout>();
    leftLayout->gap = 8;
    leftLayout->horizontalAlign = HorizontalAlign::JUSTIFY;
    left->setLayout(leftLayout);
    // With the gap of 14 and the right column of 222 the content is 450 units wide.
    left->setWidth(214);
    auto tabs = std::make_shared<TabBar>();
    tabs->setDataProvider(strings({"Flight", "Sound", "Pad"}));
    left->addChild(tabs);
    auto list = std::make_shared<List>();
    list->setDataProvider(strings({"Autopilot", "Camera follow", "Battle music", "Radar range", "Target lock",
                                   "Docking assist"}));
    // Row 1 is "Camera follow", the setting whose heading and controls stand in the right column.
    list->setSelectedIndex(1);
    // NaN leaves the percentage width unset, because the column's JUSTIFY already sets the width.
    // The 100 is the height: the list takes what remains below the tabs.
    list->setLayoutData(std::make_shared<VerticalLayoutData>(std::numeric_limits<double>::quiet_NaN(), 100));
    left->addChild(list);
    screen->addItem(left);

    auto right = std::make_shared<LayoutGroup>();
    auto rightLayout = std::make_shared<VerticalLayout>();
    rightLayout->gap = 10;
    rightLayout->horizontalAlign = HorizontalAlign::JUSTIFY;
    right->setLayout(rightLayout);
    right->setWidth(222);
    right->addChild(caption("Camera follow", Label::ALTERNATE_STYLE_NAME_HEADING));
    auto picker = std::make_shared<PickerList>();
    picker->setDataProvider(strings({"Smooth", "Tight", "Off"}));
    picker->setSelectedIndex(0);
    right->addChild(row("Mode", picker));
    auto slider = std::make_shared<Slider>();
    // The maximum goes in before the value, so that 65 lies within the range at the moment it is
    // set.
    slider->setMaximum(100);
    slider->setValue(65);
    right->addChild(row("Zoom", slider));
    auto stepper = std::make_shared<NumericStepper>();
    stepper->setMaximum(12);
    stepper->setValue(4);
    right->addChild(row("Delay", stepper));
    auto fuel = std::make_shared<ProgressBar>();
    fuel->setValue(0.7);
    right->addChild(row("Calibrated", fuel));
    right->addChild(caption("Changes apply at the next jump."));
    screen->addItem(right);
    return screen;
}

// Draws the stage off-screen at twice the stage size into $ORVANDEL_SHOT_DIR/<name>.
void shoot(engine::Stage& stage, double W, double H, const char* name) {
    // An unset or empty variable means no picture, and the test still runs its other checks. A
    // failed save is reported with EXPECT, so the test goes on after it.
    const char* dir = std::getenv("ORVANDEL_SHOT_DIR");
    if (!dir || !*dir) return;
    EXPECT_TRUE(ui_shots::SaveStageShot(stage, W, H, std::string(dir) + "/" + name));
}

} // namespace

class ThemeShot : public ui_test::UiFixture {
protected:
    // Toasts, pop-ups and the bus are reached through static calls and would otherwise carry over
    // into the next test. The shared theme is released last, once the controls it styled have been
    // taken off the stage and disposed.
    void TearDown() override {
        Toast::hideAll();
        PopUpManager::removeAllPopUps(true);
        stage().removeChildren(0, -1, true);
        Bus::reset();
        UiFixture::TearDown();
        MetalWorksMobileTheme::releaseShared();
    }
};

TEST_F(ThemeShot, SettingsPageInTheGameTheme) {
    // The menu gets a single factory, under the settings id. Nothing here asks for that screen:
    // the test relies on the menu opening it by itself within the first frame.
    auto host = std::make_shared<SettingsMenu>(
        MenuScreenFactories{{SettingsMenu::SCREEN_SETTINGS_ID, [] { return settingsPage(); }}});
    stage().addChild(host);
    frame();
    auto* page = dynamic_cast<PanelScreen*>(host->navigator()->activeScreen());
    // Stops the test here, since page is dereferenced below and again after the alert is shown.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "Ship settings");
    shoot(stage(), kStageW, kStageH, "theme_menu_page.png");

    Alert* alert = Alert::show("Reset every flight setting to its default?", "Reset settings", strings({"Reset", "Cancel"}));
    ASSERT_NE(alert, nullptr);
    Toast::showMessage("Settings saved", 0);
    frame();
    // Centring works from the size of the alert, which the frame before has laid out; the frame
    // after it settles the new position before the checks and the picture.
    PopUpManager::centerPopUp(alert);
    frame();
    EXPECT_LE(alert->width(), 276);
    EXPECT_GE(page->header()->height(), 34);
    // Host, modal overlay, alert, toasts.
    ASSERT_EQ(stage().numChildren(), 4);

    // Reached only when the ASSERT checks above hold, so this picture is taken with the four
    // layers in place.
    shoot(stage(), kStageW, kStageH, "theme_menu.png");
}
