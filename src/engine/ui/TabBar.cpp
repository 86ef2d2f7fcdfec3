/*
 * Builds one toggle button per item of a shared collection and keeps their selected looks in step
 * with one index. A change of the data runs rebuild, which replaces the buttons and then picks the
 * selection through setSelectedIndex; a triggered tab ends in the same method. Only a change of
 * index outside a rebuild sends CHANGE.
 */
#include "engine/ui/TabBar.h"

#include "engine/ui/ArrayCollection.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/ToggleButton.h"

namespace engine {

TabBar::TabBar() {
    linear_ = std::make_shared<HorizontalLayout>();
    linear_->distributeWidths = true;
    linear_->verticalAlign = VerticalAlign::JUSTIFY;
    setDefaultLayout(linear_);
}

TabBar::~TabBar() {
    // The collection is shared and may outlive the bar, while its listener captures this.
    if (data_) data_->removeListenersOf(this);
}

void TabBar::setDistributeTabSizes(bool d) {
    if (canSetStyle("distributeTabSizes")) { linear_->distributeWidths = d; invalidate(INVALIDATION_FLAG_LAYOUT); }
}
bool TabBar::distributeTabSizes() const { return linear_->distributeWidths; }

void TabBar::setGap(double g) { if (canSetStyle("gap")) { linear_->gap = g; invalidate(INVALIDATION_FLAG_LAYOUT); } }

void TabBar::setDataProvider(std::shared_ptr<ArrayCollection> data) {
    if (data_) data_->removeListenersOf(this);
    data_ = std::move(data);
    if (data_) data_->addEventListener(EventType::CHANGE, this, [this](Event&) { rebuild(); });
    rebuild();
}

void TabBar::rebuild() {
    initializeNow();
    for (auto* t : tabs_) removeChild(t, true);
    tabs_.clear();
    int n = data_ ? data_->length() : 0;
    for (int i = 0; i < n; ++i) {
        auto tab = std::make_shared<ToggleButton>();
        tab->setStyleName(DEFAULT_CHILD_STYLE_NAME_TAB);
        tab->setIsToggle(false);
        if (auto* s = std::any_cast<std::string>(data_->getItemAt(i))) tab->setLabel(*s);
        ToggleButton* raw = addChild(tab);
        raw->addEventListener(EventType::TRIGGERED, this, [this, i](Event&) { setSelectedIndex(i); });
        tabs_.push_back(raw);
    }
    int old = selectedIndex_;
    // -2 matches no index, so the call below marks the new tabs even when the index stays the
    // same, and sends no CHANGE. With old = 3 and n = 2, next is 0; with old = 1 it stays 1.
    selectedIndex_ = -2;
    int next = n == 0 ? -1 : (old >= 0 && old < n ? old : 0);
    setSelectedIndex(next);
}

void TabBar::setSelectedIndex(int i) {
    if (i < -1 || i >= numTabs()) i = numTabs() > 0 ? 0 : -1;
    if (i == selectedIndex_) return;
    bool announce = selectedIndex_ != -2;
    selectedIndex_ = i;
    for (int k = 0; k < numTabs(); ++k) tabs_[size_t(k)]->setIsSelected(k == i);
    if (announce) dispatchEventWith(EventType::CHANGE);
}

} // namespace engine
