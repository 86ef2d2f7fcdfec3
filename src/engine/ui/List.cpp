/*
 * Builds one row for each item of a shared collection and keeps a single selected index, -1
 * meaning none. A change to the collection only marks the rows dirty; the next
 * refreshViewPortItems() throws the old rows away and makes new ones. Rows report taps through
 * rendererTriggered(), which selects first and sends the item after.
 */
#include "engine/ui/List.h"

#include "engine/ui/ArrayCollection.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {

List::List() {
    auto l = std::make_shared<VerticalLayout>();
    l->horizontalAlign = HorizontalAlign::JUSTIFY;
    setDefaultLayout(l);
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
}

List::~List() {
    // The collection is shared and may outlive the list, while its listener holds a bare pointer
    // to the list.
    if (data_) data_->removeListenersOf(this);
}

void List::setDataProvider(std::shared_ptr<ArrayCollection> data) {
    if (data_) data_->removeListenersOf(this);
    data_ = std::move(data);
    if (data_) {
        data_->addEventListener(EventType::CHANGE, this, [this](Event&) {
            dataDirty_ = true;
            if (data_ && selectedIndex_ >= data_->length()) setSelectedIndex(-1);
            invalidate(INVALIDATION_FLAG_DATA);
        });
    }
    // A new collection starts with nothing selected, and no "change" is sent for that.
    selectedIndex_ = -1;
    dataDirty_ = true;
    invalidate(INVALIDATION_FLAG_DATA);
}

std::string List::itemToLabel(const std::any& item) const {
    if (labelFunction_) return labelFunction_(item);
    if (auto* s = std::any_cast<std::string>(&item)) return *s;
    if (auto* c = std::any_cast<const char*>(&item)) return *c ? *c : "";
    return {};
}

const std::any* List::selectedItem() const { return data_ ? data_->getItemAt(selectedIndex_) : nullptr; }

DefaultListItemRenderer* List::rendererAt(int i) const {
    return i >= 0 && i < int(renderers_.size()) ? renderers_[size_t(i)] : nullptr;
}

void List::setSelectedIndex(int i) {
    // An index out of range clears the selection: with 3 items, 3 and -5 both become -1.
    if (!data_ || i < -1 || i >= data_->length()) i = -1;
    if (i == selectedIndex_) return;
    selectedIndex_ = i;
    for (auto* r : renderers_) r->setIsSelected(r->index() == i);
    dispatchEventWith(EventType::CHANGE);
}

void List::rendererTriggered(DefaultListItemRenderer& r) {
    // A "change" listener may dispose the list or replace its rows, so the list is held and the
    // item copied before selecting; r is not touched afterwards.
    auto keep = weak_from_this().lock();
    std::any item = r.data();
    if (selectable_) setSelectedIndex(r.index());
    if (!isDisposed()) dispatchEventWith(EventType::TRIGGERED, false, item);
}

void List::refreshViewPortItems() {
    if (!dataDirty_) return;
    dataDirty_ = false;
    viewPort()->removeChildren(0, -1, true);
    // These are bare pointers to the rows just removed, so they go together with them.
    renderers_.clear();
    if (!data_) return;
    for (int i = 0; i < data_->length(); ++i) {
        auto r = factory_ ? factory_() : std::make_shared<DefaultListItemRenderer>();
        if (!rendererStyle_.empty()) r->setStyleName(rendererStyle_);
        r->setData(i, *data_->getItemAt(i), this);
        r->setIsSelected(i == selectedIndex_);
        renderers_.push_back(viewPort()->addChild(r));
    }
}

void List::dispose() {
    if (isDisposed()) return;
    if (data_) data_->removeListenersOf(this);
    renderers_.clear();
    Scroller::dispose();
}

} // namespace engine
