// The layout check: text wider than its box, a word cut for want of room,
// text under the smallest size and
// controls outside their parent, their scroller's view or the screen are each
// told once, naming the page, the control and the figures; what is hidden,
// scrolled along its scroller's axis or part of a scene is not a fault.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/UiFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutProbe.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/SimpleScrollBar.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

class LayoutProbeTest : public UiFixture {
protected:
    void TearDown() override {
        stage().removeChildren(0, -1, true);
        UiFixture::TearDown();
    }
    std::vector<LayoutProbe::Fault> faults(double minText = 10) {
        frame();
        LayoutProbe::Options o;
        o.minTextSize = minText;
        o.isScene = [](DisplayObject& d) { return d.name() == "scene"; };
        return LayoutProbe::check(stage(), o);
    }
    // A page (a panel screen with a title) filling the stage, its body stacked from the top.
    PanelScreen* page(const std::string& title) {
        auto p = std::make_shared<PanelScreen>();
        p->setTitle(title);
        p->setSize(kStageW, kStageH);
        p->setLayout(std::make_shared<VerticalLayout>());
        return stage().addChild(p);
    }
    static std::shared_ptr<Label> label(const std::string& text, double size = 12) {
        auto l = std::make_shared<Label>();
        l->setText(text);
        TextFormat f;
        f.size = size;
        l->setFontStyles(f);
        return l;
    }
};

TEST_F(LayoutProbeTest, AWellLaidOutPageHasNoFaults) {
    PanelScreen* p = page("Market");
    p->addItem(label("Water"));
    auto wrapped = label("A long line of text that wraps inside the width it is given on the page");
    wrapped->setWordWrap(true);
    wrapped->setWidth(120);
    p->addItem(wrapped);
    EXPECT_TRUE(faults().empty());
}

TEST_F(LayoutProbeTest, EachFaultNamesThePageTheControlAndTheFigures) {
    struct Case {
        const char* what;
        std::function<void(PanelScreen&)> build;
        std::string want;  // a part of the one fault's text
    };
    const std::vector<Case> cases = {
        {"text wider than its box",
         [](PanelScreen& p) {
             auto l = label("Answer attacks automatically");
             l->setWidth(60);
             p.addItem(l);
         },
         "page \"Settings\": Label \"Answer attacks automatically\" text "},
        {"a word too wide for its box cut across lines",
         [](PanelScreen& p) {
             auto l = label("EXPLORATION");
             l->setWordWrap(true);
             l->setWidth(50);
             p.addItem(l);
         },
         "page \"Settings\": Label \"EXPLORATION\" text breaks a word across lines, the word wider than its box"},
        {"text under the smallest size",
         [](PanelScreen& p) { p.addItem(label("core", 6)); },
         "page \"Settings\": Label \"core\" text drawn 6.0 high, under the smallest size 10"},
        {"a control outside its parent",
         [](PanelScreen& p) {
             auto group = std::make_shared<LayoutGroup>();
             group->setSize(100, 40);
             auto inner = label("Close");
             inner->setPosition(90, 0);
             group->addChild(inner);
             p.addItem(group);
         },
         "page \"Settings\": Label \"Close\" box "},
        {"a control drawn over another's text",
         [](PanelScreen& p) {
             auto group = std::make_shared<LayoutGroup>();
             group->setSize(200, 40);
             group->addChild(label("Reward (100,000CR)"));
             auto icon = std::make_shared<Button>();
             icon->setSize(30, 30);
             icon->setPosition(40, 0);
             group->addChild(icon);
             p.addItem(group);
         },
         "page \"Settings\": Button box 30x30 at 40,20 is drawn over the text of Label \"Reward (100,000CR)\""},
        {"a scroll bar drawn over a control",
         [](PanelScreen& p) {
             auto group = std::make_shared<LayoutGroup>();
             group->setSize(200, 60);
             auto load = std::make_shared<Button>();
             load->setSize(100, 30);
             group->addChild(load);
             auto bar = std::make_shared<SimpleScrollBar>();
             bar->setSize(6, 60);
             bar->setPosition(96, 0);
             bar->setRange(0, 100, 0, 50);
             group->addChild(bar);
             p.addItem(group);
         },
         "page \"Settings\": SimpleScrollBar box 6x60 at 96,20 is drawn over Button (100x30 at 0,20)"},
        {"a row's text smaller than the page's other rows",
         [](PanelScreen& p) {
             // Rows of two cells; a lone caption is no table row.
             auto row = [&p](const char* name, const char* value, double size) {
                 auto r = std::make_shared<LayoutGroup>();
                 r->setLayout(std::make_shared<HorizontalLayout>());
                 r->addChild(label(name, size));
                 r->addChild(label(value, size));
                 p.addItem(r);
             };
             for (const char* name : {"Hull", "Shields"}) row(name, "9", 20);
             p.addItem(label("detail", 12));
             row("Power plant", "4", 14);
         },
         "page \"Settings\": Label \"Power plant\" row's text drawn 14.0 high beside the page's rows at 20.0"},
        {"a picture laid out past the screen",
         [](PanelScreen& p) {
             auto group = std::make_shared<LayoutGroup>();
             group->setSize(300, 40);
             auto logo = std::make_shared<Image>(Texture::fromColor(400, 40, 0xFFFFFFFF));
             logo->setX(-60);
             group->addChild(logo);
             p.addItem(group);
         },
         "page \"Settings\": Image picture 400x40 at -60,20 runs past the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelScreen* p = page("Settings");
        c.build(*p);
        const auto found = faults();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NE(found[0].text().find(c.want), std::string::npos) << found[0].text();
        stage().removeChildren(0, -1, true);
    }
}

TEST_F(LayoutProbeTest, EachColumnOfAPageWeighsItsRowsAgainstItsOwn) {
    // Figures at 20 in the left column, smaller slot tables at 14 in the right,
    // and one row of the right column smaller still.
    PanelScreen* p = page("Yard");
    auto columns = std::make_shared<LayoutGroup>();
    columns->setLayout(std::make_shared<HorizontalLayout>());
    auto column = [&columns]() {
        auto c = std::make_shared<LayoutGroup>();
        c->setName("column");
        c->setLayout(std::make_shared<VerticalLayout>());
        columns->addChild(c);
        return c;
    };
    auto row = [](LayoutGroup& c, const char* name, double size) {
        auto r = std::make_shared<LayoutGroup>();
        r->setLayout(std::make_shared<HorizontalLayout>());
        r->addChild(label(name, size));
        r->addChild(label("4", size));
        c.addChild(r);
    };
    auto left = column();
    auto right = column();
    for (const char* name : {"Hull", "Shields", "Speed"}) row(*left, name, 20);
    for (const char* name : {"Plant", "Tank", "Drive"}) row(*right, name, 14);
    p->addItem(columns);
    frame();
    LayoutProbe::Options o;
    o.minTextSize = 10;
    EXPECT_EQ(LayoutProbe::check(stage(), o).size(), 3u) << "one page: the slot rows stand beside the figures";
    o.isColumn = [](DisplayObject& d) { return d.name() == "column"; };
    EXPECT_TRUE(LayoutProbe::check(stage(), o).empty());
    row(*right, "Scoop", 10);
    frame();
    const auto found = LayoutProbe::check(stage(), o);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text(), "page \"Yard\" column 2: Label \"Scoop\" row's text drawn 10.0 high beside the page's rows at 14.0");
}

TEST_F(LayoutProbeTest, AControlPastTheScreenIsToldWithTheScreensFigures) {
    auto l = stage().addChild(label("Close"));
    l->setPosition(kStageW - 10, 5);
    const auto found = faults();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].what.find("runs past the screen (0 to 480 across)"), std::string::npos) << found[0].text();
}

TEST_F(LayoutProbeTest, TheGamesOwnControlsAreHeldToTheScreenToo) {
    // A round button of the game's own (a sprite, not a kit control), left
    // where a taller screen had it: past the bottom. Its twin within is fine.
    const auto button = [this](double x, double y) {
        auto b = std::make_shared<Sprite>();
        b->setName("round");
        b->addChild(std::make_shared<Quad>(58, 58));
        b->setPosition(x, y);
        return stage().addChild(b);
    };
    button(10, kStageH - 70);
    button(10, kStageH - 30);
    frame();
    LayoutProbe::Options o;
    EXPECT_TRUE(LayoutProbe::check(stage(), o).empty());   // not known as a control
    o.isControl = [](DisplayObject& d) { return d.name() == "round"; };
    const auto found = LayoutProbe::check(stage(), o);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].what.find("box 58x58 at 10,"), std::string::npos) << found[0].text();
    EXPECT_NE(found[0].what.find("runs past the screen"), std::string::npos) << found[0].text();
}

TEST_F(LayoutProbeTest, ScrolledContentIsFreeAlongItsScrollerOnly) {
    auto scroller = std::make_shared<ScrollContainer>();
    scroller->setSize(200, 100);
    scroller->setHorizontalScrollPolicy(ScrollPolicy::OFF);
    scroller->setLayout(std::make_shared<VerticalLayout>());
    ScrollContainer* s = stage().addChild(scroller);
    for (int i = 0; i < 12; ++i) s->addItem(label("Row " + std::to_string(i)));
    // Rows below the view are there to be scrolled to.
    EXPECT_TRUE(faults().empty());
    // A row wider than the view is cut at its side, which no scroll shows.
    auto wide = label("A row far wider than the view it is shown in, cut at its right");
    s->addItem(wide);
    const auto found = faults();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].what.find("runs past the view of ScrollContainer"), std::string::npos) << found[0].text();
}

TEST_F(LayoutProbeTest, HiddenThingsAndScenesAreLeftAlone) {
    auto hidden = stage().addChild(label("Off", 4));
    hidden->setPosition(-50, -50);
    hidden->setVisible(false);
    auto clear = stage().addChild(label("Clear", 4));
    clear->setAlpha(0);
    // A scene's content may stand anywhere; its text sizes still count.
    auto scene = std::make_shared<Sprite>();
    scene->setName("scene");
    Sprite* sc = stage().addChild(scene);
    auto star = sc->addChild(label("Sol"));
    star->setPosition(kStageW + 5, 10);
    star->validate();
    EXPECT_TRUE(faults().empty());
    sc->addChild(label("tiny", 5))->validate();
    ASSERT_EQ(faults().size(), 1u);
    EXPECT_EQ(faults()[0].page, "scene/Label");
}

// A scene's text may lie off the screen, but not be cut by its edge; and the
// game's own round buttons over the scene must leave its text readable.
TEST_F(LayoutProbeTest, ASceneTextIsReadWholeAndUncovered) {
    auto scene = std::make_shared<Sprite>();
    scene->setName("scene");
    Sprite* sc = stage().addChild(scene);
    auto reward = sc->addChild(label("(100,000CR)"));
    reward->setPosition(100, 100);
    reward->validate();
    auto round = std::make_shared<Sprite>();
    round->setName("round");
    round->addChild(std::make_shared<Quad>(40, 40));
    round->setPosition(300, 100);
    stage().addChild(round);
    frame();
    LayoutProbe::Options o;
    o.isScene = [](DisplayObject& d) { return d.name() == "scene"; };
    o.isControl = [](DisplayObject& d) { return d.name() == "round"; };
    EXPECT_TRUE(LayoutProbe::check(stage(), o).empty());
    round->setPosition(110, 100);
    auto found = LayoutProbe::check(stage(), o);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].what.find("is drawn over the text of Label \"(100,000CR)\""), std::string::npos) << found[0].text();
    // A name that travels with the scene as it pans may pass under the button.
    o.travelsWithScene = [&](DisplayObject& d) { return &d == reward; };
    EXPECT_TRUE(LayoutProbe::check(stage(), o).empty());
    o.travelsWithScene = nullptr;
    round->setPosition(300, 100);
    reward->setPosition(kStageW - 20, 100);
    found = LayoutProbe::check(stage(), o);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].what.find("is cut by the edge of the screen (480x320)"), std::string::npos) << found[0].text();
}

// The size that counts is the one drawn on the stage: a text raised to the
// smallest size, or shrunk by its parent's scale.
TEST_F(LayoutProbeTest, TextSizesAreTheSizesDrawnOnTheStage) {
    auto holder = std::make_shared<Sprite>();
    holder->setScale(0.5);
    Sprite* h = stage().addChild(holder);
    h->addChild(label("half", 16))->validate();
    ASSERT_EQ(faults().size(), 1u);
    EXPECT_NE(faults()[0].what.find("text drawn 8.0 high"), std::string::npos);
    TextField::setSmallestSize(20);
    // The game lays everything out again when the smallest size changes.
    FeathersControl::invalidateTree(stage());
    static_cast<Label*>(h->getChildAt(0))->validate();
    EXPECT_TRUE(faults().empty());
    TextField::setSmallestSize(0);
}

} // namespace
