#pragma once
// A row of tabs made from a collection of labels; exactly one is selected
// (unless the collection is empty). Sends "change".
#include <memory>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class ArrayCollection;
class ToggleButton;
class HorizontalLayout;

class TabBar : public LayoutGroup {
public:
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_TAB = "feathers-tab-bar-tab";

    TabBar();
    ~TabBar() override;
    const char* styleClassName() const override { return "TabBar"; }

    void setDataProvider(std::shared_ptr<ArrayCollection> data);
    const std::shared_ptr<ArrayCollection>& dataProvider() const { return data_; }
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int i);
    void setGap(double g);
    // Every tab gets the same width.
    void setDistributeTabSizes(bool d);
    bool distributeTabSizes() const;
    int numTabs() const { return int(tabs_.size()); }
    ToggleButton* tabAt(int i) const { return i >= 0 && i < numTabs() ? tabs_[size_t(i)] : nullptr; }

private:
    void rebuild();
    std::shared_ptr<ArrayCollection> data_;
    std::shared_ptr<HorizontalLayout> linear_;
    std::vector<ToggleButton*> tabs_;
    int selectedIndex_ = -1;
};

} // namespace engine
