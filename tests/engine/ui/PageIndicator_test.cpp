// The page dots and the paged view they stand for: pages counted from the
// view's extent, a turn to a page, a swipe settling on a page, and the dots
// following the view and turning it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/PageIndicator.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TiledRowsLayout.h"
#include "support/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

class PageIndicatorTest : public UiFixture {
protected:
    void TearDown() override {
        stage().removeChildren(0, -1, true);
        UiFixture::TearDown();
    }
    // A view 300x100 paging sideways: tiles of 40 high, three to a row, two
    // rows a page (six tiles a page).
    ScrollContainer* pagedView(int tiles) {
        auto v = std::make_shared<ScrollContainer>();
        auto l = std::make_shared<TiledRowsLayout>();
        l->pagingDirection = Direction::HORIZONTAL;
        l->requestedColumnCount = 3;
        l->distributeWidths = true;
        l->tileHorizontalAlign = HorizontalAlign::JUSTIFY;
        v->setLayout(l);
        v->setSnapToPages(true);
        v->setHorizontalScrollPolicy(ScrollPolicy::ON);
        v->setVerticalScrollPolicy(ScrollPolicy::OFF);
        v->setSize(300, 100);
        for (int i = 0; i < tiles; ++i) v->addItem(std::make_shared<Quad>(20, 40, 0x203040 + i));
        return stage().addChild(v);
    }
};

} // namespace

TEST_F(PageIndicatorTest, DotsCountChooseAndTell) {
    auto* dots = stage().addChild(std::make_shared<PageIndicator>());
    int told = 0;
    dots->addEventListener(EventType::CHANGE, this, [&](Event&) { ++told; });
    EXPECT_EQ(dots->pageCount(), 1);
    dots->setPageCount(0);
    EXPECT_EQ(dots->pageCount(), 1) << "never fewer than one page";
    dots->setPageCount(4);
    dots->setPosition(10, 10);
    frame();
    // Four dots of 6 with gaps of 6 and a padding of 6 around them.
    EXPECT_DOUBLE_EQ(dots->width(), 4 * 6 + 3 * 6 + 12);
    EXPECT_DOUBLE_EQ(dots->height(), 18);
    EXPECT_EQ(dots->selectedIndex(), 0);
    EXPECT_EQ(told, 0);
    // A tap by the third dot, and one between the first two nearer the second.
    tap(10 + 6 + 2 * 12 + 3, 19);
    EXPECT_EQ(dots->selectedIndex(), 2);
    tap(10 + 6 + 6 + 4, 19);
    EXPECT_EQ(dots->selectedIndex(), 1);
    EXPECT_EQ(told, 2);
    // A finger lifted off the strip chooses nothing.
    touch(1, TouchPhase::Began, 10 + 6 + 3 * 12 + 3, 19);
    touch(1, TouchPhase::Ended, 200, 200);
    EXPECT_EQ(dots->selectedIndex(), 1);
    // Kept within the pages, as the count shrinks too.
    dots->setSelectedIndex(9);
    EXPECT_EQ(dots->selectedIndex(), 3);
    dots->setPageCount(2);
    EXPECT_EQ(dots->selectedIndex(), 1);
    EXPECT_EQ(told, 4);
}

TEST_F(PageIndicatorTest, APagedViewCountsTurnsAndSettlesOnItsPages) {
    struct Case {
        int tiles, pages;
    };
    for (const Case c : {Case{0, 1}, Case{6, 1}, Case{7, 2}, Case{14, 3}}) {
        SCOPED_TRACE(c.tiles);
        stage().removeChildren(0, -1, true);
        ScrollContainer* v = pagedView(c.tiles);
        int scrolls = 0;
        v->addEventListener(Scroller::EVENT_SCROLL, this, [&](Event&) { ++scrolls; });
        frame();
        EXPECT_EQ(v->horizontalPageCount(), c.pages);
        EXPECT_EQ(scrolls, 1) << "the first layout tells the view's extent";
        frame();
        EXPECT_EQ(scrolls, 1) << "an unchanged view tells nothing";
        v->scrollToPageIndex(c.pages - 1, 0);
        EXPECT_DOUBLE_EQ(v->horizontalScrollPosition(), (c.pages - 1) * 300.0);
        EXPECT_EQ(v->horizontalPageIndex(), c.pages - 1);
        v->scrollToPageIndex(c.pages + 4, 3);
        EXPECT_DOUBLE_EQ(v->horizontalScrollPosition(), (c.pages - 1) * 300.0) << "within the limits";
        EXPECT_DOUBLE_EQ(v->verticalScrollPosition(), 0);
    }
    // A swipe past half a page settles on the next page in the page-throw time.
    ScrollContainer* v = pagedView(14);
    frame();
    v->setPageThrowDuration(0.5);
    drag(290, 50, 60, 50, 23);
    EXPECT_GT(v->horizontalScrollPosition(), 150);
    EXPECT_LT(v->horizontalScrollPosition(), 300);
    advance(0.25);
    EXPECT_LT(v->horizontalScrollPosition(), 300) << "still turning";
    advance(0.3);
    EXPECT_DOUBLE_EQ(v->horizontalScrollPosition(), 300);
    EXPECT_EQ(v->horizontalPageIndex(), 1);
    // Animated to a page.
    v->scrollToPageIndex(2, 0, v->pageThrowDuration());
    advance(0.6);
    EXPECT_DOUBLE_EQ(v->horizontalScrollPosition(), 600);
    // A narrower view (a window resized) stays on its page.
    v->scrollToPageIndex(1, 0);
    v->setWidth(240);
    frame();
    EXPECT_EQ(v->horizontalPageIndex(), 1);
    EXPECT_DOUBLE_EQ(v->horizontalScrollPosition(), 240);
}
