// Scrolled views and the touches they take: a drag that ends lets go of its
// touch whatever happened to the row under the finger, so the next tap lands;
// the mouse wheel scrolls the view under the pointer, the inner view first.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/UiFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/SimpleScrollBar.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

class ScrollerTest : public UiFixture {
protected:
    void TearDown() override {
        stage().removeChildren(0, -1, true);
        UiFixture::TearDown();
    }
    // A view 200 high holding `rows` rows of 40, at the stage's left.
    ScrollContainer* view(int rows, ScrollContainer* into = nullptr, double height = 200) {
        auto v = std::make_shared<ScrollContainer>();
        v->setLayout(std::make_shared<VerticalLayout>());
        v->setSize(200, height);
        for (int i = 0; i < rows; ++i) v->addItem(std::make_shared<Quad>(200, 40, 0x203040 + i));
        return into ? into->addItem(v) : stage().addChild(v);
    }
    // A button right of the view that counts its taps.
    Button* button() {
        auto b = std::make_shared<Button>();
        b->setLabel("Close");
        b->setDefaultSkin(std::make_shared<Quad>(80, 40, 0x00FF00));
        b->setPosition(300, 20);
        Button* raw = stage().addChild(b);
        raw->addEventListener(EventType::TRIGGERED, this, [this](Event&) { ++taps; });
        return raw;
    }
    // The wheel turned over a point: what the platform layer sends.
    void wheel(double x, double y, int32_t notches) {
        frame();
        Event e(EventType::MOUSE_WHEEL, true, notches);
        if (DisplayObject* under = stage().hitTest({x, y})) under->dispatchEvent(e);
        else stage().dispatchEvent(e);
    }
    int taps = 0;
};

} // namespace

// What may happen to a drag before the finger lifts; after it, one tap on a
// button must trigger it.
TEST_F(ScrollerTest, AnEndedDragTakesNoFurtherTap) {
    std::vector<DisplayObjectPtr> kept;
    struct Case {
        const char* what;
        std::function<void(ScrollContainer&)> during;
    };
    const Case cases[] = {
        {"nothing", [](ScrollContainer&) {}},
        {"the row under the finger is taken off the list",
         [&kept](ScrollContainer& v) { kept.push_back(v.viewPort()->removeChildAt(3, false)); }},
        {"the row under the finger is freed", [](ScrollContainer& v) { v.viewPort()->removeChildAt(3, true); }},
        {"the whole list is rebuilt", [](ScrollContainer& v) {
             v.viewPort()->removeChildren(0, -1, true);
             for (int i = 0; i < 10; ++i) v.addItem(std::make_shared<Quad>(200, 40, 0x405060));
         }},
        {"the view is switched off", [](ScrollContainer& v) { v.setIsEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage().removeChildren(0, -1, true);
        taps = 0;
        ScrollContainer* v = view(10);
        Button* close = button();
        frame();
        // A finger down on the fourth row, then up the screen.
        touch(1, TouchPhase::Began, 100, 150);
        touch(1, TouchPhase::Moved, 100, 120);
        touch(1, TouchPhase::Moved, 100, 90);
        EXPECT_TRUE(v->isDragging());
        c.during(*v);
        touch(1, TouchPhase::Moved, 100, 60);
        touch(1, TouchPhase::Ended, 100, 60);
        EXPECT_FALSE(v->isDragging());
        EXPECT_GT(v->verticalScrollPosition(), 0);
        EXPECT_EQ(FeathersControl::touchClaimer(1), nullptr);
        Point p = centreOf(close);
        tap(p.x, p.y);
        EXPECT_EQ(taps, 1);
    }
}

// A touch's events reach the parents it began in, also after its target has
// left them or was freed: the parent hears the touch end.
TEST_F(ScrollerTest, ATouchEndsWhereItBegan) {
    for (bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed" : "taken off");
        stage().removeChildren(0, -1, true);
        auto* box = stage().addChild(std::make_shared<Sprite>());
        box->addChild(std::make_shared<Quad>(100, 100, 0xFFFFFF));
        std::vector<TouchPhase> heard;
        box->addEventListener(EventType::TOUCH, this, [&](Event& e) {
            auto* te = dynamic_cast<TouchEvent*>(&e);
            if (const Touch* t = te ? te->getTouch(box, nullptr, 1) : nullptr) heard.push_back(t->phase);
        });
        touch(1, TouchPhase::Began, 50, 50);
        box->removeChildAt(0, freed);
        touch(1, TouchPhase::Ended, 50, 50);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0], TouchPhase::Began);
        EXPECT_EQ(heard[1], TouchPhase::Ended);
    }
}

TEST_F(ScrollerTest, TheWheelScrollsTheViewUnderThePointer) {
    int reachedStage = 0;
    stage().addEventListener(EventType::MOUSE_WHEEL, this, [&](Event&) { ++reachedStage; });
    ScrollContainer* v = view(20);   // 800 of rows in 200: 600 to scroll
    frame();
    ASSERT_DOUBLE_EQ(v->maxVerticalScrollPosition(), 600);
    const double step = std::max(Scroller::WHEEL_MIN_STEP, 200 * Scroller::WHEEL_VIEW_SHARE);
    wheel(100, 100, -2);   // towards the player: down the list
    EXPECT_DOUBLE_EQ(v->verticalScrollPosition(), 2 * step);
    wheel(100, 100, 1);
    EXPECT_DOUBLE_EQ(v->verticalScrollPosition(), step);
    wheel(100, 100, 5);    // past the top: held there
    EXPECT_DOUBLE_EQ(v->verticalScrollPosition(), 0);
    wheel(100, 100, -100);
    EXPECT_DOUBLE_EQ(v->verticalScrollPosition(), 600);
    EXPECT_EQ(reachedStage, 0);
    // Beside the view the wheel goes on to the stage (the maps zoom there).
    wheel(300, 100, 1);
    EXPECT_EQ(reachedStage, 1);
    EXPECT_DOUBLE_EQ(v->verticalScrollPosition(), 600);
}

TEST_F(ScrollerTest, TheInnerViewTakesTheWheelWhileItHasSomethingToScroll) {
    int reachedStage = 0;
    stage().addEventListener(EventType::MOUSE_WHEEL, this, [&](Event&) { ++reachedStage; });
    // A page 300 high: a short list (nothing to scroll), a long list, then rows of its own.
    auto pageOwner = std::make_shared<ScrollContainer>();
    ScrollContainer* page = stage().addChild(pageOwner);
    page->setLayout(std::make_shared<VerticalLayout>());
    page->setSize(200, 300);
    ScrollContainer* shortList = view(2, page, 120);
    ScrollContainer* list = view(10, page, 120);
    for (int i = 0; i < 10; ++i) page->addItem(std::make_shared<Quad>(200, 40, 0x102030));
    frame();
    ASSERT_DOUBLE_EQ(shortList->maxVerticalScrollPosition(), 0);
    ASSERT_GT(list->maxVerticalScrollPosition(), 0);
    ASSERT_GT(page->maxVerticalScrollPosition(), 0);
    wheel(100, 180, -1);   // over the long list
    EXPECT_GT(list->verticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(page->verticalScrollPosition(), 0);
    wheel(100, 60, -1);    // over the short one: the page scrolls
    EXPECT_GT(page->verticalScrollPosition(), 0);
    EXPECT_EQ(reachedStage, 0);
}

namespace {

// The vertical bar of a scrolled view, as it is drawn among its children.
SimpleScrollBar* verticalBar(Scroller& s) {
    for (int i = 0; i < s.numChildren(); ++i)
        if (auto* b = dynamic_cast<SimpleScrollBar*>(s.getChildAt(i)); b && b->direction() == Direction::VERTICAL)
            return b;
    return nullptr;
}

} // namespace

// Rows that fill the view's width: with the bar beside them they are laid out
// clear of it while the view scrolls, and over the whole width while it does not;
// with the bar floating (the kit's default) it lies over their right ends.
TEST_F(ScrollerTest, TheBarBesideTheRowsKeepsClearOfThem) {
    struct Case {
        const char* what;
        bool beside;
        int rows;
        bool clear;  // the rows end left of the bar
    };
    const Case cases[] = {
        {"beside, scrolling", true, 8, true},
        {"beside, all in view", true, 3, true},
        {"floating, scrolling", false, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = std::make_shared<ScrollContainer>();
        auto layout = std::make_shared<VerticalLayout>();
        layout->horizontalAlign = HorizontalAlign::JUSTIFY;
        v->setLayout(layout);
        v->setSize(200, 200);
        v->setScrollBarBeside(c.beside);
        auto thumb = [] {
            auto b = std::make_shared<SimpleScrollBar>();
            b->setThumbSkin(std::make_shared<Quad>(6, 20));
            return b;
        };
        v->setScrollBarFactory(thumb);
        std::vector<Button*> rows;
        for (int i = 0; i < c.rows; ++i) {
            auto b = std::make_shared<Button>();
            b->setDefaultSkin(std::make_shared<Quad>(10, 40, 0x203040));
            rows.push_back(v->addItem(b));
        }
        ScrollContainer* view = stage().addChild(v);
        frame();
        frame();
        SimpleScrollBar* bar = verticalBar(*view);
        ASSERT_NE(bar, nullptr);
        bar->validate();  // a hidden bar is validated when it is drawn next
        const double rowRight = rows[0]->x() + rows[0]->actualWidth();
        if (c.rows > 5) {
            ASSERT_TRUE(bar->visible());
            EXPECT_EQ(rowRight <= bar->x(), c.clear) << rowRight << " against the bar at " << bar->x();
        } else {
            EXPECT_FALSE(bar->visible());
            EXPECT_EQ(rowRight, 200);
        }
        stage().removeChildren(0, -1, true);
    }
}
