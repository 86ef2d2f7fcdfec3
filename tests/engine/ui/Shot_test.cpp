// A menu screen built from the kit and styled with the theme atlas; with
// ORVANDEL_UI_SHOT=<file.png> set it is drawn off-screen and saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/UiFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/ui/Alert.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGroup.h"
#include "engine/ui/Callout.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/Header.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/ImageSkin.h"
#include "engine/ui/Label.h"
#include "engine/ui/List.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/SimpleScrollBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StyleNameFunctionStyleProvider.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toast.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// The theme atlas at texture scale 2: regions in points are half the pixels.
class Atlas {
public:
    // Reads the PNG and its XML list of regions, and must run before get() or cut(). It returns
    // false when the texture or the list cannot be opened, and also when no region was recognised,
    // so a list in another form does not pass for an empty atlas.
    bool load() {
        root_ = Texture::fromPngFile(ORVANDEL_SOURCE_DIR "/assets/atlases/theme.png", false, 2.0);
        std::ifstream in(ORVANDEL_SOURCE_DIR "/assets/atlases/theme.xml");
        if (!root_ || !in) return false;
        std::stringstream ss;
        ss << in.rdbuf();
        std::string xml = ss.str();
        // An entry counts only with its attributes in this order, one space apart and in whole
        // numbers; one written otherwise is passed over without a word. The pattern itself
        // contains a bracket followed by a quote, which would end a plain raw string, hence the
        // "re" delimiter.
        std::regex re(R"re(name="([^"]+)" x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)")re");
        // The matches point into xml, so that string has to outlive the loop.
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), re); it != std::sregex_iterator(); ++it) {
            const auto& m = *it;
            // Pixels become points: a region 36 by 59 pixels is kept as 18 by 29.5, so the
            // rectangles need doubles. A name listed twice keeps its last rectangle.
            rects_[m[1]] = Rectangle(std::stod(m[2]) / 2, std::stod(m[3]) / 2, std::stod(m[4]) / 2, std::stod(m[5]) / 2);
        }
        return !rects_.empty();
    }
    // Callers leave out the four zeros that end a region's name in the list: "search-icon" finds
    // "search-icon0000". An unknown name marks the test as failed but lets it run on with a null
    // texture, so one run reports several missing regions.
    std::shared_ptr<Texture> get(const std::string& name) {
        auto it = rects_.find(name + "0000");
        if (it == rects_.end()) { ADD_FAILURE() << "no region " << name; return nullptr; }
        return Texture::fromTexture(root_, it->second);
    }
    // Takes a part of a region, with r in points and not in atlas pixels. For an unknown name
    // get() has already reported the failure, and null is passed on.
    std::shared_ptr<Texture> cut(const std::string& name, const Rectangle& r) {
        auto t = get(name);
        return t ? Texture::fromTexture(t, r) : nullptr;
    }

private:
    std::shared_ptr<Texture> root_;
    std::map<std::string, Rectangle> rects_;
};

// The face and the top alignment are the same for all text here; callers choose the rest.
TextFormat font(double size, uint32_t color, bool bold = false, Align h = Align::Left) {
    TextFormat f;
    f.font = "DejaVu Sans";
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.horizontalAlign = h;
    f.verticalAlign = Align::Top;
    return f;
}

// Text colours as 0xRRGGBB. DARK is a pale blue as well: it is the colour of button labels and of
// the selected tab.
constexpr uint32_t LIGHT = 0xC7F7FF, DARK = 0xACF5FF, SELECTED = 0x00F6FF, DISABLED = 0x8A8A8A;

// Makes a skin that stretches by its grid and does not go below w by h points. Textures for the
// pressed, disabled or selected look are added by the caller.
std::shared_ptr<ImageSkin> skin(Atlas& a, const std::string& up, const Rectangle& grid, double w, double h) {
    auto s = std::make_shared<ImageSkin>(a.get(up));
    s->setScale9Grid(grid);
    s->minWidth = w;
    s->minHeight = h;
    return s;
}

// Style functions in the game's look, registered per class and style name.
void installStyles(Atlas& atlas) {
    // The lambdas copy this pointer, not the atlas, and look their textures up each time they run,
    // which is after this function has returned. The atlas must still be alive whenever a control
    // is styled.
    Atlas* a = &atlas;
    using P = StyleNameFunctionStyleProvider;
    // A grid gives the offset and size of the middle part that stretches; the rest keeps its size.
    // On an 18 by 29.5 texture buttonGrid leaves 3.5 points at the left and right (3.5 + 11 + 3.5)
    // and 4.5 at the top and bottom (4.5 + 20.5 + 4.5).
    const Rectangle buttonGrid(3.5, 4.5, 11, 20.5), bgGrid(4, 4, 1, 1), itemGrid(1, 1, 1, 42), tabGrid(11, 11, 1, 22);
    // Shared by several registrations below, some of which run it first and then change a few
    // values.
    auto buttonLook = [a, buttonGrid](Button& b) {
        auto s = skin(*a, "button-up-skin", buttonGrid, 28, 28);
        s->setTextureForState(ButtonState::DOWN, a->get("button-down-skin"));
        s->setDisabledTexture(a->get("button-disabled-skin"));
        // This serves the toggle buttons, which run the same function.
        s->setSelectedTexture(a->get("toggle-button-selected-up-skin"));
        b.setDefaultSkin(s);
        b.setFontStyles(font(11, DARK, true));
        b.setDisabledFontStyles(font(11, DISABLED, true));
        b.setPaddingTop(8); b.setPaddingBottom(8); b.setPaddingLeft(12); b.setPaddingRight(12);
        b.setGap(6);
        // The touch area is at least 44 points each way, though the skin may be as small as 28.
        b.setMinTouchWidth(44); b.setMinTouchHeight(44);
    };
    P::forClass("Button")->setDefault<Button>(buttonLook);
    // Toggles have a provider under their own class name, so the look is registered a second time
    // there.
    P::forClass("ToggleButton")->setDefault<ToggleButton>([buttonLook](ToggleButton& b) { buttonLook(b); });
    // This look does not build on buttonLook, so it sets its own skin, font and padding. The grid
    // stretches a single column, 13 points in, and the wider left padding keeps the label clear of
    // the pointed end.
    P::forClass("Button")->setForName<Button>(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON, [a](Button& b) {
        auto s = skin(*a, "back-button-up-skin", Rectangle(13, 0, 1, 28), 28, 28);
        s->setTextureForState(ButtonState::DOWN, a->get("back-button-down-skin"));
        b.setDefaultSkin(s);
        b.setFontStyles(font(11, DARK, true));
        b.setPaddingLeft(18); b.setPaddingRight(10);
    });
    P::forClass("Button")->setForName<Button>(ButtonGroup::DEFAULT_CHILD_STYLE_NAME_BUTTON, buttonLook);
    P::forClass("Button")->setForName<Button>(PickerList::DEFAULT_CHILD_STYLE_NAME_BUTTON, [a, buttonLook](Button& b) {
        // This has to come first: run after the lines below, it would put the gap back from 12 to
        // 6.
        buttonLook(b);
        b.setDefaultIcon(std::make_shared<Image>(a->get("picker-list-button-icon")));
        b.setIconPosition(RelativePosition::RIGHT);
        b.setGap(12);
        b.setHorizontalAlign(HorizontalAlign::LEFT);
    });
    P::forClass("Button")->setForName<Button>(NumericStepper::DEFAULT_CHILD_STYLE_NAME_DECREMENT_BUTTON, buttonLook);
    P::forClass("Button")->setForName<Button>(NumericStepper::DEFAULT_CHILD_STYLE_NAME_INCREMENT_BUTTON, buttonLook);
    P::forClass("Button")->setForName<Button>(Slider::DEFAULT_CHILD_STYLE_NAME_THUMB, [a, buttonGrid](Button& b) {
        auto s = skin(*a, "button-up-skin", buttonGrid, 20, 28);
        s->setTextureForState(ButtonState::DOWN, a->get("button-down-skin"));
        b.setDefaultSkin(s);
    });
    auto track = [a, bgGrid](Button& b) {
        auto s = skin(*a, "background-skin", bgGrid, 156, 10);
        b.setDefaultSkin(s);
    };
    // The two tracks differ only in their texture, which tells the side below the value from the
    // side above it.
    P::forClass("Button")->setForName<Button>(Slider::DEFAULT_CHILD_STYLE_NAME_MINIMUM_TRACK, [a, bgGrid](Button& b) {
        b.setDefaultSkin(skin(*a, "background-focused-skin", bgGrid, 156, 10));
    });
    P::forClass("Button")->setForName<Button>(Slider::DEFAULT_CHILD_STYLE_NAME_MAXIMUM_TRACK, track);
    P::forClass("ToggleButton")->setForName<ToggleButton>(TabBar::DEFAULT_CHILD_STYLE_NAME_TAB, [a, tabGrid](ToggleButton& b) {
        // The cut drops the first column of the region. All three textures are cut to the same 22
        // by 44, so one grid fits them: 11 + 1 + 10 across and 11 + 22 + 11 down.
        auto s = std::make_shared<ImageSkin>(a->cut("tab-up-skin", Rectangle(1, 0, 22, 44)));
        s->setSelectedTexture(a->cut("tab-selected-up-skin", Rectangle(1, 0, 22, 44)));
        s->setTextureForState(ButtonState::DOWN, a->cut("tab-down-skin", Rectangle(1, 0, 22, 44)));
        s->setScale9Grid(tabGrid);
        s->minWidth = s->minHeight = 44;
        b.setDefaultSkin(s);
        b.setFontStyles(font(11, LIGHT));
        b.setSelectedFontStyles(font(11, DARK, true));
        b.setPaddingTop(8); b.setPaddingBottom(8);
    });
    P::forClass("Header")->setDefault<Header>([a](Header& h) {
        auto s = std::make_shared<ImageSkin>(a->cut("header-background-skin", Rectangle(1, 1, 128, 64)));
        s->minWidth = 44;
        s->minHeight = 34;
        h.setBackgroundSkin(s);
        h.setFontStyles(font(15, LIGHT, true));
        h.setPadding(6);
        h.setGap(8);
    });
    P::forClass("Header")->setForName<Header>(Alert::DEFAULT_CHILD_STYLE_NAME_HEADER, [a](Header& h) {
        auto s = std::make_shared<ImageSkin>(a->cut("header-popup-background-skin", Rectangle(1, 1, 128, 64)));
        s->minWidth = 44;
        s->minHeight = 34;
        h.setBackgroundSkin(s);
        h.setFontStyles(font(12, LIGHT, true));
        h.setPadding(6);
    });
    // The panel's header borrows the default header function, so this must stay after the line
    // that registers it.
    P::forClass("Header")->setForName<Header>(PanelScreen::DEFAULT_CHILD_STYLE_NAME_HEADER,
                                               P::forClass("Header")->defaultStyleFunction());
    P::forClass("PanelScreen")->setDefault<PanelScreen>([](PanelScreen& p) {
        auto q = std::make_shared<Quad>(10, 10, 0x1C2226);
        p.setBackgroundSkin(q);
    });
    P::forClass("List")->setDefault<List>([a](List& l) {
        l.setBackgroundSkin(std::make_shared<Quad>(10, 10, 0x303538));
        // Each call builds a new bar with a new skin, since a display object can sit in only one
        // parent and lists cannot share one.
        l.setScrollBarFactory([a]() {
            auto bar = std::make_shared<SimpleScrollBar>();
            auto s = std::make_shared<ImageSkin>(a->get("vertical-simple-scroll-bar-thumb-skin"));
            s->setScale9Grid(Rectangle(0, 4, 5, 4));
            bar->setThumbSkin(s);
            return bar;
        });
    });
    P::forClass("DefaultListItemRenderer")->setDefault<DefaultListItemRenderer>([a, itemGrid](DefaultListItemRenderer& r) {
        auto s = skin(*a, "item-renderer-up-skin", itemGrid, 44, 44);
        s->setSelectedTexture(a->get("item-renderer-selected-up-skin"));
        // A pressed row shows the same texture as a selected one, so it looks chosen before the
        // finger lifts.
        s->setTextureForState(ButtonState::DOWN, a->get("item-renderer-selected-up-skin"));
        r.setDefaultSkin(s);
        r.setFontStyles(font(12, LIGHT));
        r.setSelectedFontStyles(font(12, SELECTED, true));
        r.setHorizontalAlign(HorizontalAlign::LEFT);
        r.setPaddingLeft(12); r.setPaddingRight(12);
    });
    P::forClass("TextInput")->setForName<TextInput>(NumericStepper::DEFAULT_CHILD_STYLE_NAME_TEXT_INPUT, [a, bgGrid](TextInput& t) {
        t.setBackgroundSkin(skin(*a, "background-skin", bgGrid, 28, 28));
        // The figure is centred between the stepper's buttons; the other fonts keep the left
        // alignment that font() defaults to.
        t.setFontStyles(font(12, LIGHT, true, Align::Center));
    });
    P::forClass("TextInput")->setForName<TextInput>(TextInput::ALTERNATE_STYLE_NAME_SEARCH_TEXT_INPUT, [a](TextInput& t) {
        t.setBackgroundSkin(skin(*a, "background-inset-skin", Rectangle(4, 4, 1, 1), 28, 28));
        auto icon = std::make_shared<Image>(a->get("search-icon"));
        t.setDefaultIcon(icon);
        t.setFontStyles(font(11, LIGHT));
        t.setPromptFontStyles(font(11, DISABLED));
    });
    P::forClass("Label")->setDefault<Label>([](Label& l) { l.setFontStyles(font(11, LIGHT)); });
    P::forClass("Label")->setForName<Label>(Label::ALTERNATE_STYLE_NAME_HEADING, [](Label& l) { l.setFontStyles(font(12, LIGHT, true)); });
    P::forClass("Label")->setForName<Label>(Alert::DEFAULT_CHILD_STYLE_NAME_MESSAGE, [](Label& l) { l.setFontStyles(font(11, LIGHT)); });
    P::forClass("Alert")->setDefault<Alert>([a](Alert& al) {
        al.setBackgroundSkin(skin(*a, "background-light-border-skin", Rectangle(2, 2, 1, 1), 28, 28));
        al.setPadding(12);
        al.setGap(12);
    });
    P::forClass("ButtonGroup")->setForName<ButtonGroup>(Alert::DEFAULT_CHILD_STYLE_NAME_BUTTON_GROUP, [](ButtonGroup& g) { g.setGap(8); });
    P::forClass("ProgressBar")->setDefault<ProgressBar>([a](ProgressBar& p) {
        p.setBackgroundSkin(skin(*a, "progressBarBackground", Rectangle(2, 2, 1, 1), 156, 8));
        p.setFillSkin(skin(*a, "progressBarForeground", Rectangle(2, 2, 1, 1), 8, 8));
    });
    P::forClass("Toast")->setDefault<Toast>([a](Toast& t) {
        t.setBackgroundSkin(skin(*a, "background-dark-border-skin", Rectangle(2, 2, 1, 1), 28, 28));
        // The message font is set straight on the toast's own label rather than through a style
        // name of Label.
        t.messageLabel()->setFontStyles(font(11, LIGHT, true));
    });
    P::forClass("Callout")->setDefault<Callout>([a](Callout& c) {
        c.setBackgroundSkin(skin(*a, "background-light-border-skin", Rectangle(2, 2, 1, 1), 12, 12));
        c.setArrowSkin(RelativePosition::TOP, std::make_shared<Image>(a->get("callout-arrow-top-skin")));
        // A negative gap makes the arrow overlap the box by two points, so no border line shows
        // between them.
        c.setArrowGap(-2);
    });
}

// Copies the literals into strings and gives each caller a collection of its own, so changing one
// control's data leaves the others alone.
std::shared_ptr<ArrayCollection> strings(std::initializer_list<const char*> s) {
    std::vector<std::string> v(s.begin(), s.end());
    return std::make_shared<ArrayCollection>(ArrayCollection::fromStrings(v));
}

} // namespace

using KitShot = UiFixture;

TEST_F(KitShot, MenuScreenInTheGameLook) {
    Atlas atlas;
    // Stops the test here, as without regions each texture lookup below would add a failure of its
    // own.
    ASSERT_TRUE(atlas.load());
    // Comes before any control is made, because a control takes its look when it is first set up.
    installStyles(atlas);
    // The alert asks for this overlay when it is shown, so the factory is set beforehand. Its size
    // of 100 by 100 is only a start; the checks below expect it to cover the stage.
    PopUpManager::setOverlayFactory([] {
        auto q = std::make_shared<Quad>(100, 100, 0x29241E);
        q->setAlpha(0.8);
        return std::static_pointer_cast<DisplayObject>(q);
    });
    const double W = kStageW, H = kStageH;

    auto screen = std::make_shared<PanelScreen>();
    screen->setTitle("Shipyard");
    screen->setSize(W, H);
    stage().addChild(screen);
    auto back = std::make_shared<Button>();
    // The name picks the style function, so it has to be set before the first frame applies the
    // styles.
    back->setStyleName(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON);
    back->setLabel("Back");
    screen->header()->setLeftItems({back});
    auto layout = std::make_shared<HorizontalLayout>();
    layout->setPadding(10);
    layout->gap = 12;
    layout->verticalAlign = VerticalAlign::TOP;
    screen->setLayout(layout);

    // Left column: tabs over the ship list.
    auto left = std::make_shared<LayoutGroup>();
    auto leftLayout = std::make_shared<VerticalLayout>();
    leftLayout->gap = 8;
    // Tabs, search field and list are given no width; justifying stretches them to the column's
    // 230 points.
    leftLayout->horizontalAlign = HorizontalAlign::JUSTIFY;
    left->setLayout(leftLayout);
    left->setWidth(230);
    auto tabs = std::make_shared<TabBar>();
    tabs->setDataProvider(strings({"Ships", "Modules", "Drones"}));
    left->addChild(tabs);
    auto search = std::make_shared<TextInput>();
    search->setStyleName(TextInput::ALTERNATE_STYLE_NAME_SEARCH_TEXT_INPUT);
    search->setPrompt("Search ships");
    left->addChild(search);
    auto list = std::make_shared<List>();
    list->setDataProvider(strings({"Corvette Kestrel", "Freighter Mule", "Interceptor Wasp", "Explorer Lantern",
                                   "Gunship Anvil", "Tanker Camel"}));
    // Six rows of at least 44 points make 264, more than the 150 given, so the list has something
    // to scroll and its bar comes into play.
    list->setHeight(150);
    // Counted from 0, this is "Freighter Mule". The heading of the right column repeats that name
    // by hand, so change both together.
    list->setSelectedIndex(1);
    left->addChild(list);
    screen->addItem(left);

    // Right column: settings of the chosen ship.
    auto right = std::make_shared<LayoutGroup>();
    auto rightLayout = std::make_shared<VerticalLayout>();
    rightLayout->gap = 10;
    rightLayout->horizontalAlign = HorizontalAlign::JUSTIFY;
    right->setLayout(rightLayout);
    // With the padding of 10, the left column of 230 and the gap of 12, this column starts at 252
    // and ends at 460, which has to fit in the stage's width.
    right->setWidth(208);
    auto heading = std::make_shared<Label>();
    heading->setStyleName(Label::ALTERNATE_STYLE_NAME_HEADING);
    heading->setText("Freighter Mule");
    right->addChild(heading);
    auto picker = std::make_shared<PickerList>();
    picker->setDataProvider(strings({"Trade route: Vela", "Trade route: Orin", "Patrol"}));
    right->addChild(picker);
    auto slider = std::make_shared<Slider>();
    slider->setMaximum(100);
    slider->setValue(65);
    right->addChild(slider);
    auto stepper = std::make_shared<NumericStepper>();
    stepper->setMaximum(12);
    stepper->setValue(4);
    right->addChild(stepper);
    auto fuel = std::make_shared<ProgressBar>();
    fuel->setValue(0.7);
    right->addChild(fuel);
    auto buy = std::make_shared<Button>();
    buy->setLabel("Buy for 12 400 cr");
    right->addChild(buy);
    screen->addItem(right);

    frame();
    Alert* alert = Alert::show("Sell your old corvette for 3 200 credits?", "Trade-in",
                               strings({"Sell", "Keep"}));
    ASSERT_NE(alert, nullptr);
    Toast::showMessage("Cargo hold upgraded", 0);
    frame();
    // Centred after the frame that laid the alert out, so its final size is the one used.
    PopUpManager::centerPopUp(alert);

    // Every part is laid out inside the screen.
    EXPECT_GT(list->height(), 100);
    // 34 is the smallest height that the header's skin was given.
    EXPECT_GE(screen->header()->height(), 34);
    EXPECT_GT(slider->width(), 150);
    EXPECT_LE(right->x() + right->width(), W);
    // Screen, modal overlay over the whole stage, alert, toasts.
    ASSERT_EQ(stage().numChildren(), 4);
    EXPECT_DOUBLE_EQ(stage().getChildAt(1)->width(), W);
    EXPECT_DOUBLE_EQ(stage().getChildAt(1)->height(), H);

    // The factory is shared by the whole program, so it is taken back for the tests that follow.
    // This stands before the early return because most runs end there.
    PopUpManager::setOverlayFactory(nullptr);
    const char* out = std::getenv("ORVANDEL_UI_SHOT");
    // Unset and empty count alike: no picture is wanted and the test ends with the layout checks.
    if (!out || !*out) return;
    // The size is in points; at scale 2 the texture holds W * 2 by H * 2 pixels, the size used for
    // reading and saving.
    RenderTexture rt(int(W), int(H), true, 2.0);
    std::vector<uint32_t> px;
    // Pixels are read inside the callback, while the texture is still the target being drawn to.
    rt.drawBundled([&] {
        rt.clear(0x000000, 1);
        Matrix m;
        rt.draw(stage(), &m);
        // Drawing is gathered in batches; without the flush the last of them could be missing from
        // the pixels read.
        Painter::current()->flush();
        px = Painter::current()->readPixels(0, 0, int(W * 2), int(H * 2));
    });
    // The loop below indexes px by row and column, so a short read must stop the test before it
    // runs past the end.
    ASSERT_EQ(px.size(), size_t(W * 2 * H * 2));
    Bitmap bmp(int(W * 2), int(H * 2));
    // Rows are copied in the order they were read, without turning the picture over. The alpha
    // byte is forced to full, so 0x80102030 is saved as 0xFF102030 and the file has no see-through
    // parts.
    for (int y = 0; y < int(H * 2); ++y)
        for (int x = 0; x < int(W * 2); ++x) bmp.setPixel32(x, y, px[size_t(y) * size_t(W * 2) + size_t(x)] | 0xFF000000u);
    EXPECT_TRUE(bmp.savePng(out));
}
