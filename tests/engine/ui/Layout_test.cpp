#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/AnchorLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/StyleNameFunctionStyleProvider.h"
#include "engine/ui/TiledColumnsLayout.h"
#include "engine/ui/TiledRowsLayout.h"
#include "engine/ui/VerticalLayout.h"
#include "support/GlFixture.h"

using namespace engine;

namespace {

std::vector<DisplayObject*> quads(LayoutGroup& g, std::initializer_list<std::pair<double, double>> sizes) {
    std::vector<DisplayObject*> out;
    for (auto [w, h] : sizes) out.push_back(g.addChild(std::make_shared<Quad>(w, h)));
    return out;
}

} // namespace

TEST(Layout, HorizontalAlignmentsGapsAndPadding) {
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        double x0, x1, y0, y1;   // positions of the two items
    };
    // Items 20x10 and 30x20 in a 100x40 group, padding 5, gap 4.
    const Case cases[] = {
        {HorizontalAlign::LEFT, VerticalAlign::TOP, 5, 29, 5, 5},
        {HorizontalAlign::CENTER, VerticalAlign::MIDDLE, 23, 47, 15, 10},
        {HorizontalAlign::RIGHT, VerticalAlign::BOTTOM, 41, 65, 25, 15},
    };
    for (const Case& c : cases) {
        auto g = std::make_shared<LayoutGroup>();
        auto l = std::make_shared<HorizontalLayout>();
        l->setPadding(5);
        l->gap = 4;
        l->horizontalAlign = c.h;
        l->verticalAlign = c.v;
        g->setLayout(l);
        g->setSize(100, 40);
        auto items = quads(*g, {{20, 10}, {30, 20}});
        g->validate();
        EXPECT_DOUBLE_EQ(items[0]->x(), c.x0);
        EXPECT_DOUBLE_EQ(items[1]->x(), c.x1);
        EXPECT_DOUBLE_EQ(items[0]->y(), c.y0);
        EXPECT_DOUBLE_EQ(items[1]->y(), c.y1);
    }
}

TEST(Layout, MeasuresContentAndRequestedCount) {
    auto g = std::make_shared<LayoutGroup>();
    auto l = std::make_shared<VerticalLayout>();
    l->gap = 2;
    l->setPadding(1);
    g->setLayout(l);
    quads(*g, {{10, 10}, {40, 10}, {10, 10}});
    g->validate();
    EXPECT_DOUBLE_EQ(g->width(), 42);
    EXPECT_DOUBLE_EQ(g->height(), 36);
    l->requestedRowCount = 2;
    g->invalidate();
    g->validate();
    EXPECT_DOUBLE_EQ(g->height(), 24);   // two rows, one gap, padding
}

TEST(Layout, DistributedAndPercentSizes) {
    auto g = std::make_shared<LayoutGroup>();
    auto l = std::make_shared<HorizontalLayout>();
    l->gap = 10;
    g->setLayout(l);
    g->setSize(200, 30);
    auto fixed = g->addChild(std::make_shared<Quad>(40, 10));
    auto a = g->addChild(std::make_shared<LayoutGroup>());
    auto b = g->addChild(std::make_shared<LayoutGroup>());
    a->setLayoutData(std::make_shared<HorizontalLayoutData>(25, 100));
    b->setLayoutData(std::make_shared<HorizontalLayoutData>(75));
    g->validate();
    // 200 - 40 - 2 gaps = 140 shared 1:3.
    EXPECT_DOUBLE_EQ(a->width(), 35);
    EXPECT_DOUBLE_EQ(b->width(), 105);
    EXPECT_DOUBLE_EQ(a->height(), 30);
    EXPECT_DOUBLE_EQ(b->x(), 40 + 10 + 35 + 10);
    (void)fixed;

    l->distributeWidths = true;
    g->invalidate();
    g->validate();
    EXPECT_NEAR(a->width(), 60, 1e-9);
    EXPECT_NEAR(b->x(), 2 * 70, 1e-9);
}

TEST(Layout, TiledRowsFillRowsAndPages) {
    auto g = std::make_shared<LayoutGroup>();
    auto l = std::make_shared<TiledRowsLayout>();
    l->setGap(0);
    l->horizontalAlign = HorizontalAlign::LEFT;
    l->verticalAlign = VerticalAlign::TOP;
    g->setLayout(l);
    g->setSize(100, 50);
    std::vector<DisplayObject*> items;
    for (int i = 0; i < 10; ++i) items.push_back(g->addChild(std::make_shared<Quad>(30, 25)));
    g->validate();
    // Three tiles across; the fourth item starts the second row.
    EXPECT_DOUBLE_EQ(items[3]->x(), 0);
    EXPECT_DOUBLE_EQ(items[3]->y(), 25);
    EXPECT_DOUBLE_EQ(items[2]->x(), 60);
    l->pagingDirection = Direction::HORIZONTAL;
    g->invalidate();
    g->validate();
    // Six tiles a page; item 6 is the first of page two, one view to the right.
    EXPECT_DOUBLE_EQ(items[6]->x(), 100);
    EXPECT_DOUBLE_EQ(items[6]->y(), 0);
}

// A grid that shares its width out among a requested number of columns keeps
// them when its view narrows: the tiles' width from the wider view is no
// reason for fewer columns.
TEST(Layout, DistributedTilesKeepTheirColumnsWhenTheViewNarrows) {
    auto g = std::make_shared<LayoutGroup>();
    auto l = std::make_shared<TiledRowsLayout>();
    l->setGap(2);
    l->requestedColumnCount = 3;
    l->distributeWidths = true;
    l->tileHorizontalAlign = HorizontalAlign::JUSTIFY;
    g->setLayout(l);
    std::vector<LayoutGroup*> cells;
    for (int i = 0; i < 6; ++i) {
        auto* c = g->addChild(std::make_shared<LayoutGroup>());
        c->setWidth(20);
        c->addChild(std::make_shared<Quad>(10, 10));
        cells.push_back(c);
    }
    for (double w : {902.0, 302.0, 1202.0, 302.0}) {
        SCOPED_TRACE(w);
        g->setWidth(w);
        g->validate();
        const double tile = (w - 2 * 2) / 3;
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(cells[i]->width(), tile, 1e-9);
            EXPECT_NEAR(cells[i]->x(), (i % 3) * (tile + 2), 1e-9);
            EXPECT_NEAR(cells[i]->y(), (i / 3) * 12.0, 1e-9);
        }
    }
}

// A row of a height of its own holds its cells: a cell taller than the row
// (its picture is) takes the row's height rather than running into the next row.
TEST(Layout, PagedTilesKeepToTheirPagesHeight) {
    auto row = std::make_shared<LayoutGroup>();
    auto l = std::make_shared<TiledRowsLayout>();
    l->pagingDirection = Direction::HORIZONTAL;
    l->setPadding(2);
    l->setGap(3);
    l->requestedColumnCount = 3;
    l->distributeWidths = true;
    l->tileHorizontalAlign = HorizontalAlign::JUSTIFY;
    row->setLayout(l);
    row->setSize(300, 30);
    std::vector<LayoutGroup*> cells;
    for (int i = 0; i < 3; ++i) {
        auto* c = row->addChild(std::make_shared<LayoutGroup>());
        c->setBackgroundSkin(std::make_shared<Quad>(40, 39));
        cells.push_back(c);
    }
    row->validate();
    for (LayoutGroup* c : cells) {
        EXPECT_DOUBLE_EQ(c->height(), 26);
        EXPECT_DOUBLE_EQ(c->y(), 2);
        EXPECT_LE(c->y() + c->height(), 30 - 2);
    }
    // Without a height of its own the row grows to its cells.
    row->setHeight(std::numeric_limits<double>::quiet_NaN());
    for (LayoutGroup* c : cells) c->setHeight(std::numeric_limits<double>::quiet_NaN());
    row->validate();
    for (LayoutGroup* c : cells) EXPECT_DOUBLE_EQ(c->height(), 39);
    EXPECT_DOUBLE_EQ(row->height(), 39 + 4);
}

// A button narrower than its label with its paddings: the paddings give way
// before the label is cut.
TEST(Layout, AButtonsPaddingsGiveWayToItsLabel) {
    testing_support::GlFixture::app();
    for (double width : {60.0, 24.0, 16.0}) {
        SCOPED_TRACE(width);
        auto b = std::make_shared<Button>();
        b->setLabel("+");
        b->setPaddingLeft(12);
        b->setPaddingRight(12);
        b->setWidth(width);
        b->validate();
        TextField* f = b->labelField();
        const Rectangle text = f->getTransformationMatrix(b.get()).transformRect(f->textBounds());
        const Rectangle box = f->getBounds(b.get());
        EXPECT_GE(text.x, box.x - 0.5);
        EXPECT_LE(text.right(), box.right() + 0.5);
        EXPECT_GE(box.x, -1e-9);
        EXPECT_LE(box.right(), width + 1e-9);
        // Centred on the button.
        EXPECT_NEAR(box.x + box.width / 2, width / 2, 0.5);
    }
}

TEST(Layout, TiledColumnsCentreAShortListAsAWhole) {
    // One row of tiles paged downwards, centred: a label alone sits in the
    // middle of the group, two labels side by side around it.
    struct Case {
        int items;
        double firstX;
    };
    for (const Case& c : {Case{1, 130}, Case{2, 110}}) {
        auto g = std::make_shared<LayoutGroup>();
        auto l = std::make_shared<TiledColumnsLayout>();
        l->setGap(0);
        l->pagingDirection = Direction::VERTICAL;
        l->horizontalAlign = HorizontalAlign::CENTER;
        l->requestedRowCount = 1;
        g->setLayout(l);
        g->setSize(300, 30);
        std::vector<DisplayObject*> items;
        for (int i = 0; i < c.items; ++i) items.push_back(g->addChild(std::make_shared<Quad>(40, 10)));
        g->validate();
        EXPECT_DOUBLE_EQ(items[0]->x(), c.firstX) << c.items;
        EXPECT_DOUBLE_EQ(items[0]->y(), 10) << c.items;
    }
}

TEST(Layout, AnchorsStretchAndCentre) {
    auto g = std::make_shared<LayoutGroup>();
    g->setLayout(std::make_shared<AnchorLayout>());
    g->setSize(200, 100);
    auto stretched = g->addChild(std::make_shared<LayoutGroup>());
    stretched->setLayoutData(std::make_shared<AnchorLayoutData>(10, 20, 30, 40));
    auto centred = g->addChild(std::make_shared<LayoutGroup>());
    centred->setSize(50, 20);
    auto d = std::make_shared<AnchorLayoutData>();
    d->horizontalCenter = 10;
    d->bottom = 5;
    centred->setLayoutData(d);
    g->validate();
    EXPECT_DOUBLE_EQ(stretched->x(), 40);
    EXPECT_DOUBLE_EQ(stretched->width(), 140);
    EXPECT_DOUBLE_EQ(stretched->height(), 60);
    EXPECT_DOUBLE_EQ(centred->x(), 85);
    EXPECT_DOUBLE_EQ(centred->y(), 75);
}

// An edge measured from a sibling: a strip pinned to the bottom, a view filling
// the room above it whichever of the two was added first.
TEST(Layout, AnEdgeAnchoredToASiblingFollowsIt) {
    for (bool stripFirst : {true, false}) {
        SCOPED_TRACE(stripFirst);
        auto g = std::make_shared<LayoutGroup>();
        g->setLayout(std::make_shared<AnchorLayout>());
        g->setSize(200, 100);
        auto strip = std::make_shared<LayoutGroup>();
        strip->setHeight(16);
        auto below = std::make_shared<AnchorLayoutData>();
        below->left = below->right = below->bottom = 0;
        strip->setLayoutData(below);
        auto view = std::make_shared<LayoutGroup>();
        auto above = std::make_shared<AnchorLayoutData>(4, 0, 2, 0);
        above->bottomAnchorDisplayObject = strip.get();
        view->setLayoutData(above);
        // A box right of the view's left edge, and one under the strip's top.
        auto beside = std::make_shared<LayoutGroup>();
        beside->setSize(10, 10);
        auto right = std::make_shared<AnchorLayoutData>(0, NAN, NAN, 3);
        right->leftAnchorDisplayObject = strip.get();
        beside->setLayoutData(right);
        if (stripFirst) g->addChild(strip);
        g->addChild(view);
        g->addChild(beside);
        if (!stripFirst) g->addChild(strip);
        g->validate();
        EXPECT_DOUBLE_EQ(strip->y(), 84);
        EXPECT_DOUBLE_EQ(strip->width(), 200);
        EXPECT_DOUBLE_EQ(view->y(), 4);
        EXPECT_DOUBLE_EQ(view->height(), 84 - 2 - 4);
        EXPECT_DOUBLE_EQ(view->width(), 200);
        EXPECT_DOUBLE_EQ(beside->x(), 200 + 3);
    }
}

TEST(Styles, ProviderByClassAndNameAndUserValuesWin) {
    StyleNameFunctionStyleProvider::resetAll();
    auto p = StyleNameFunctionStyleProvider::forClass("LayoutGroup");
    p->setDefault<LayoutGroup>([](LayoutGroup& g) { g.setMinWidth(11); g.setLayout(std::make_shared<VerticalLayout>()); });
    p->setForName<LayoutGroup>("wide", [](LayoutGroup& g) { g.setMinWidth(99); });

    auto plain = std::make_shared<LayoutGroup>();
    plain->validate();
    EXPECT_DOUBLE_EQ(plain->minWidth(), 11);
    EXPECT_NE(dynamic_cast<VerticalLayout*>(plain->layout().get()), nullptr);

    auto named = std::make_shared<LayoutGroup>();
    named->setStyleName("wide");
    named->validate();
    EXPECT_DOUBLE_EQ(named->minWidth(), 99);

    // A layout the user chose before styling stays.
    auto own = std::make_shared<LayoutGroup>();
    auto mine = std::make_shared<HorizontalLayout>();
    own->setLayout(mine);
    own->validate();
    EXPECT_EQ(own->layout(), mine);

    // A control made before any theme is not styled at all.
    StyleNameFunctionStyleProvider::resetAll();
    auto bare = std::make_shared<LayoutGroup>();
    bare->validate();
    EXPECT_EQ(bare->layout(), nullptr);
}

TEST(Styles, BackgroundTouchTargetsTheGroup) {
    auto g = std::make_shared<LayoutGroup>();
    g->setBackgroundSkin(std::make_shared<Quad>(100, 40));
    auto child = g->addChild(std::make_shared<Quad>(10, 10));
    g->validate();
    EXPECT_EQ(g->hitTest({50, 20}), g.get());    // the background: the group itself
    EXPECT_EQ(g->hitTest({5, 5}), child);        // an item stays its own target
    EXPECT_EQ(g->hitTest({150, 20}), nullptr);
}

// A justified item whose style gives it a width of its own gets the run's
// width at the first layout already, as at every later one (a notice card
// once came up narrow and widened when the next notice arrived).
TEST(Layout, JustifyWinsOverAStyledWidthFromTheFirstLayout) {
    StyleNameFunctionStyleProvider::resetAll();
    StyleNameFunctionStyleProvider::forClass("LayoutGroup")->setForName<LayoutGroup>("card", [](LayoutGroup& g) {
        g.setWidth(50);
    });
    for (bool vertical : {true, false}) {
        auto g = std::make_shared<LayoutGroup>();
        std::shared_ptr<LinearLayout> l;
        if (vertical) {
            auto v = std::make_shared<VerticalLayout>();
            v->horizontalAlign = HorizontalAlign::JUSTIFY;
            l = v;
        } else {
            auto h = std::make_shared<HorizontalLayout>();
            h->verticalAlign = VerticalAlign::JUSTIFY;
            l = h;
        }
        l->setPadding(8);
        g->setLayout(l);
        g->setSize(200, 120);
        auto card = std::make_shared<LayoutGroup>();
        card->setStyleName("card");
        auto* c = g->addChild(card);
        g->validate();
        if (vertical) EXPECT_DOUBLE_EQ(c->width(), 184);
        else EXPECT_DOUBLE_EQ(c->height(), 104);
        // A second card: the first keeps the run's width, the new one gets it too.
        auto second = std::make_shared<LayoutGroup>();
        second->setStyleName("card");
        auto* s = g->addChild(second);
        g->invalidate();
        g->validate();
        if (vertical) {
            EXPECT_DOUBLE_EQ(c->width(), 184);
            EXPECT_DOUBLE_EQ(s->width(), 184);
        }
    }
    StyleNameFunctionStyleProvider::resetAll();
}
