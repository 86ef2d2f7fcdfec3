/*
 * Puts a fixed number of groups side by side in a tiled layout and routes added items to them by
 * index. Each group is held both by the display list and by `groups`. Destroy nulls the entries of
 * `groups` without shrinking the vector, so the other methods check each entry before use.
 * matchRows replaces the outer layout and takes the shared one off the columns.
 */
#include "ui/elements/ColumnsLayout.h"

#include <typeinfo>

#include "engine/ui/FeathersControl.h"
#include "engine/ui/TiledRowsLayout.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/elements/MatchedRowsLayout.h"
#include "ui/elements/Tools.h"

ColumnsLayout::ColumnsLayout(int columns, const std::string& verticalAlign, const std::string& horizontalAlign) {
    if (columns < 1) columns = 1;
    columns_ = columns;

    auto own = std::make_shared<engine::TiledRowsLayout>();
    own->pagingDirection = engine::Direction::HORIZONTAL;
    own->setPadding(1);
    own->setGap(2);
    // Tiles need not be square, so a column can grow as tall as its items while distributeWidths
    // splits the width evenly.
    own->useSquareTiles = false;
    own->tileHorizontalAlign = engine::HorizontalAlign::JUSTIFY;
    own->tileVerticalAlign = engine::VerticalAlign::TOP;
    own->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    own->verticalAlign = engine::VerticalAlign::TOP;
    own->requestedColumnCount = columns;
    own->distributeWidths = true;
    setLayout(own);

    // All columns use this one object, so a change to its gap or alignment shows in each of them.
    columnLayout_ = std::make_shared<engine::VerticalLayout>();
    columnLayout_->horizontalAlign = Tools::horizontalAlignFromName(horizontalAlign);
    columnLayout_->verticalAlign = Tools::verticalAlignFromName(verticalAlign);
    columnLayout_->gap = 2;
    columnLayout_->paddingTop = 0;

    for (int i = 0; i < columns; ++i) {
        auto g = std::make_shared<engine::LayoutGroup>();
        g->setLayout(columnLayout_);
        addChild(g);
        groups.push_back(g);
    }
}

ColumnsLayout::~ColumnsLayout() = default;

void ColumnsLayout::addChildToColumn(std::shared_ptr<engine::DisplayObject> child, int column) {
    if (!child || groups.empty()) return;
    std::size_t idx = (column >= 0 && column < columns_ && static_cast<std::size_t>(column) < groups.size())
                          ? static_cast<std::size_t>(column)
                          : 0;
    auto& g = groups[idx];
    // Reached when the slot was emptied by Destroy. The child then goes to the first column still
    // there, or is dropped if there is none.
    if (!g) {
        for (auto& other : groups)
            if (other) {
                other->addChild(std::move(child));
                return;
            }
        return;
    }
    g->addChild(std::move(child));
}

// Both layouts must change together: a column that kept its vertical layout would move the items
// the row layout has placed. Nothing here switches back.
void ColumnsLayout::matchRows() {
    setLayout(std::make_shared<MatchedRowsLayout>());
    // The rows place the columns' items themselves.
    for (auto& g : groups)
        if (g) g->setLayout(nullptr);
}

void ColumnsLayout::RemoveChildElements(engine::DisplayObjectContainer* control) {
    if (!control) return;
    // Removal shifts the remaining children down, so index 0 is taken each time until none are
    // left.
    while (control->numChildren() > 0) {
        engine::DisplayObject* child = control->getChildAt(0);
        if (!child) break;
        // Plain groups are emptied here; an element of its own kind (a row, a
        // panel) keeps pointers to its children and releases them itself when
        // it is disposed, so it is not emptied from outside.
        if (typeid(*child) == typeid(engine::LayoutGroup) || typeid(*child) == typeid(engine::FeathersControl))
            RemoveChildElements(static_cast<engine::DisplayObjectContainer*>(child));
        child->removeEventListeners();
        control->removeChildAt(0, true);
    }
}

// The shared pointer in `groups` keeps a column alive through its emptying and removal, and is
// released last. If disposal leads back here, the null slots make the loop do nothing.
void ColumnsLayout::Destroy() {
    for (auto& g : groups) {
        if (!g) continue;
        RemoveChildElements(g.get());
        removeChild(g.get(), true);
        g.reset();
    }
    if (parent()) {
        auto keep = parent()->removeChild(this, true);
        (void)keep;
    }
}

void ColumnsLayout::dispose() {
    if (isDisposed()) return;
    Destroy();
    engine::LayoutGroup::dispose();
}
