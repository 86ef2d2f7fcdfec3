#pragma once
// A scrolling list in groups, each with a header text and its rows. The inset
// style draws each group as a rounded block: its rows get the first, middle,
// last or single row style names. A tap on a row selects it ("change") and
// reports it ("triggered" with the row's item).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Scroller.h"
#include "engine/ui/DefaultGroupedListItemRenderer.h"

namespace engine {

class Label;

struct ListGroup {
    std::string header;
    std::vector<std::any> items;
};

class GroupedList : public Scroller {
public:
    static constexpr const char* ALTERNATE_STYLE_NAME_INSET_GROUPED_LIST = "feathers-inset-grouped-list";
    static constexpr const char* ALTERNATE_CHILD_STYLE_NAME_INSET_ITEM_RENDERER = "feathers-grouped-list-inset-item-renderer";
    static constexpr const char* ALTERNATE_CHILD_STYLE_NAME_INSET_FIRST_ITEM_RENDERER = "feathers-grouped-list-inset-first-item-renderer";
    static constexpr const char* ALTERNATE_CHILD_STYLE_NAME_INSET_LAST_ITEM_RENDERER = "feathers-grouped-list-inset-last-item-renderer";
    static constexpr const char* ALTERNATE_CHILD_STYLE_NAME_INSET_SINGLE_ITEM_RENDERER = "feathers-grouped-list-inset-single-item-renderer";
    static constexpr const char* ALTERNATE_CHILD_STYLE_NAME_INSET_HEADER_RENDERER = "feathers-grouped-list-inset-header-renderer";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_HEADER_RENDERER = "feathers-grouped-list-header-renderer";

    GroupedList();
    ~GroupedList() override;
    const char* styleClassName() const override { return "GroupedList"; }

    void setGroups(std::vector<ListGroup> groups);
    const std::vector<ListGroup>& groups() const { return groups_; }
    void setLabelFunction(std::function<std::string(const std::any&)> f) { labelFunction_ = std::move(f); dirty_ = true; invalidate(INVALIDATION_FLAG_DATA); }
    std::string itemToLabel(const std::any& item) const;
    // The inset look (set by the style name, or here).
    bool isInset() const { return inset_ || hasStyleName(ALTERNATE_STYLE_NAME_INSET_GROUPED_LIST); }
    void setIsInset(bool i) { inset_ = i; dirty_ = true; invalidate(INVALIDATION_FLAG_DATA); }

    std::pair<int, int> selectedLocation() const { return selected_; }
    void setSelectedLocation(int group, int item);
    DefaultGroupedListItemRenderer* rendererAt(int group, int item) const;

    void rendererTriggered(DefaultGroupedListItemRenderer& r);

protected:
    void refreshViewPortItems() override;

private:
    std::vector<ListGroup> groups_;
    std::function<std::string(const std::any&)> labelFunction_;
    std::vector<DefaultGroupedListItemRenderer*> renderers_;
    std::pair<int, int> selected_{-1, -1};
    bool inset_ = false, dirty_ = true;
};

} // namespace engine
