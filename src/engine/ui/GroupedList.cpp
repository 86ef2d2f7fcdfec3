/*
 * Builds a header label and a row of renderers for each group and keeps one selected location
 * across them. Setters only mark the list dirty and invalidate it; refreshViewPortItems later
 * rebuilds the rows from groups_. Taps come back through rendererTriggered, which selects first
 * and then reports the item.
 */
#include "engine/ui/GroupedList.h"

#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {

GroupedList::GroupedList() {
    auto l = std::make_shared<VerticalLayout>();
    l->horizontalAlign = HorizontalAlign::JUSTIFY;
    setDefaultLayout(l);
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
}

GroupedList::~GroupedList() = default;

void GroupedList::setGroups(std::vector<ListGroup> groups) {
    groups_ = std::move(groups);
    // The old indices may not exist in the new groups. This reset sends no change event.
    selected_ = {-1, -1};
    dirty_ = true;
    invalidate(INVALIDATION_FLAG_DATA);
}

std::string GroupedList::itemToLabel(const std::any& item) const {
    if (labelFunction_) return labelFunction_(item);
    // The pointer form of any_cast gives null instead of throwing, so an item that is not a
    // std::string gets an empty label.
    if (auto* s = std::any_cast<std::string>(&item)) return *s;
    return {};
}

DefaultGroupedListItemRenderer* GroupedList::rendererAt(int group, int item) const {
    for (auto* r : renderers_)
        if (r->groupIndex() == group && r->itemIndex() == item) return r;
    return nullptr;
}

void GroupedList::setSelectedLocation(int group, int item) {
    // Any location out of range becomes {-1, -1}, which no row matches, so passing -1 clears the
    // selection.
    bool valid = group >= 0 && group < int(groups_.size()) && item >= 0 && item < int(groups_[size_t(group)].items.size());
    std::pair<int, int> next = valid ? std::make_pair(group, item) : std::make_pair(-1, -1);
    if (next == selected_) return;
    selected_ = next;
    for (auto* r : renderers_) r->setIsSelected(r->groupIndex() == next.first && r->itemIndex() == next.second);
    dispatchEventWith(EventType::CHANGE);
}

void GroupedList::rendererTriggered(DefaultGroupedListItemRenderer& r) {
    auto keep = weak_from_this().lock();
    // Copied before the change event, whose listeners may replace the groups or dispose the list.
    // A tap on the row already selected sends no change, only the trigger.
    std::any item = r.data();
    setSelectedLocation(r.groupIndex(), r.itemIndex());
    if (!isDisposed()) dispatchEventWith(EventType::TRIGGERED, false, item);
}

void GroupedList::refreshViewPortItems() {
    if (!dirty_) return;
    dirty_ = false;
    viewPort()->removeChildren(0, -1, true);
    // These are raw pointers to the rows just removed, so they must go in the same step.
    renderers_.clear();
    const bool inset = isInset();
    for (int g = 0; g < int(groups_.size()); ++g) {
        const ListGroup& group = groups_[size_t(g)];
        if (!group.header.empty()) {
            auto h = std::make_shared<Label>();
            h->setStyleName(inset ? ALTERNATE_CHILD_STYLE_NAME_INSET_HEADER_RENDERER : DEFAULT_CHILD_STYLE_NAME_HEADER_RENDERER);
            h->setText(group.header);
            h->setTouchable(false);
            viewPort()->addChild(h);
        }
        int n = int(group.items.size());
        for (int i = 0; i < n; ++i) {
            auto r = std::make_shared<DefaultGroupedListItemRenderer>();
            if (inset) {
                // The single case is tested first, since a lone row is also at index 0. Three rows
                // get first, middle, last; two get first and last.
                r->setStyleName(n == 1 ? ALTERNATE_CHILD_STYLE_NAME_INSET_SINGLE_ITEM_RENDERER
                                : i == 0 ? ALTERNATE_CHILD_STYLE_NAME_INSET_FIRST_ITEM_RENDERER
                                : i == n - 1 ? ALTERNATE_CHILD_STYLE_NAME_INSET_LAST_ITEM_RENDERER
                                             : ALTERNATE_CHILD_STYLE_NAME_INSET_ITEM_RENDERER);
            }
            r->setData(g, i, group.items[size_t(i)], this);
            // Restores the selection on rebuilt rows, including one set before any row existed.
            r->setIsSelected(selected_ == std::make_pair(g, i));
            renderers_.push_back(viewPort()->addChild(r));
        }
    }
}

} // namespace engine
