/*
 * Shows the chosen item's label on a button and opens a temporary list to change it. openList()
 * builds the list and places it as a drawer or in a callout; a tap on a row comes back as
 * "triggered", which closes the pop-up and then stores the choice. The collection is shared with
 * that list, and a non-null openList_ is what counts as open.
 */
#include "engine/ui/PickerList.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Callout.h"
#include "engine/ui/DeviceCapabilities.h"
#include "engine/ui/List.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/SpinnerList.h"

namespace engine {

PickerList::PickerList() = default;
PickerList::~PickerList() {
    if (data_) data_->removeListenersOf(this);
}

void PickerList::initialize() {
    auto b = std::make_shared<Button>();
    b->setStyleName(DEFAULT_CHILD_STYLE_NAME_BUTTON);
    button_ = addChild(b);
    button_->addEventListener(EventType::TRIGGERED, this, [this](Event&) {
        if (isOpen()) closeList();
        else openList();
    });
}

void PickerList::setDataProvider(std::shared_ptr<ArrayCollection> data) {
    if (data_) data_->removeListenersOf(this);
    data_ = std::move(data);
    if (data_) data_->addEventListener(EventType::CHANGE, this, [this](Event&) {
        // If the chosen index falls off the end, the first item takes over: index 3 with 2 items
        // left becomes 0, or -1 when none are left.
        if (selectedIndex_ >= data_->length()) setSelectedIndex(data_->length() > 0 ? 0 : -1);
        invalidate(INVALIDATION_FLAG_DATA);
    });
    // Set directly, so a new collection sends no "change".
    selectedIndex_ = data_ && data_->length() > 0 ? 0 : -1;
    invalidate(INVALIDATION_FLAG_DATA);
}

void PickerList::setSelectedIndex(int i) {
    if (!data_ || i < -1 || i >= data_->length()) i = -1;
    if (i == selectedIndex_) return;
    selectedIndex_ = i;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(EventType::CHANGE);
}

const std::any* PickerList::selectedItem() const { return data_ ? data_->getItemAt(selectedIndex_) : nullptr; }

std::string PickerList::itemToLabel(const std::any& item) const {
    if (labelFunction_) return labelFunction_(item);
    if (auto* s = std::any_cast<std::string>(&item)) return *s;
    return {};
}

void PickerList::openList() {
    if (isOpen() || !data_ || !isEnabled()) return;
    // A value from setUseDrawer() wins over the device check.
    bool drawer = useDrawer_ ? *useDrawer_ : DeviceCapabilities::isPhone();
    std::shared_ptr<List> list = listFactory_ ? listFactory_()
                                              : (drawer ? std::make_shared<SpinnerList>() : std::make_shared<List>());
    list->setStyleName(DEFAULT_CHILD_STYLE_NAME_LIST);
    if (!itemStyle_.empty()) list->setCustomItemRendererStyleName(itemStyle_);
    list->setDataProvider(data_);
    list->setLabelFunction([this](const std::any& a) { return itemToLabel(a); });
    list->setSelectedIndex(selectedIndex_);
    std::weak_ptr<FeathersControl> self = weak();
    list->addEventListener(EventType::TRIGGERED, this, [this, self](Event&) {
        auto keep = self.lock();
        if (!openList_ || isDisposed()) return;
        // The list selects the row before it reports the tap, so its index is already the picked
        // one; it is read first because closeList() clears openList_.
        int picked = openList_->selectedIndex();
        closeList();
        setSelectedIndex(picked);
    });
    openList_ = list.get();
    double sw = 320, sh = 480;
    if (!PopUpManager::screenSize(sw, sh)) { sw = 320; sh = 480; }
    if (drawer) {
        // A drawer across the bottom of the screen.
        list->setWidth(sw);
        list->setMaxHeight(sh / 2);
        PopUpManager::addPopUp(list, true, false);
        // The drawer's top edge is worked out from its height, which is current only after
        // validation.
        list->validate();
        list->setPosition(0, sh - list->actualHeight());
        popUp_ = list.get();
        popUpWeak_ = list;
    } else {
        list->setWidth(std::max(button_->width(), 160.0));
        list->setMaxHeight(sh / 2);
        Callout* c = Callout::show(list, button_);
        popUp_ = c;
        if (c) {
            // The callout, frame and all, as wide as the button it opens from,
            // so that it lines up with the button instead of sticking out past
            // it (the button's width as the callout's layer sees it: the
            // picker's page may be scaled).
            if (DisplayObject* space = c->parent()) {
                // A button that appears 300 wide with padding 10 gives a list of 280; if the
                // result is under 160, the list keeps the width set earlier.
                const double shown = button_->getBounds(space).width - 2 * c->padding();
                if (shown >= 160) {
                    list->setWidth(shown);
                    c->positionRelativeToOrigin();
                }
            }
            popUpWeak_ = c->weak_from_this();
            c->addEventListener(Callout::EVENT_CLOSE, this, [this, self](Event&) {
                auto keep = self.lock();
                if (isDisposed()) return;
                // Reached when the callout closes without closeList(), which removes this listener
                // first so that "close" is not sent twice.
                openList_ = nullptr;
                popUp_ = nullptr;
                dispatchEventWith(EVENT_CLOSE);
            });
        }
    }
    dispatchEventWith(EVENT_OPEN);
}

void PickerList::closeList() {
    if (!openList_) return;
    openList_->removeListenersOf(this);
    // Cleared early so that a second call made while closing returns at once.
    openList_ = nullptr;
    auto p = popUpWeak_.lock();
    popUp_ = nullptr;
    popUpWeak_.reset();
    if (p) {
        p->removeListenersOf(this);
        if (auto* c = dynamic_cast<Callout*>(p.get())) c->close(true);
        else PopUpManager::removePopUp(p.get(), true);
    }
    dispatchEventWith(EVENT_CLOSE);
}

void PickerList::draw() {
    const std::any* item = selectedItem();
    button_->setLabel(item ? itemToLabel(*item) : prompt_);
    // A size set on the picker is passed to the button, whose validated size then becomes the
    // picker's own.
    if (!needsWidth()) button_->setWidth(explicitWidth());
    if (!needsHeight()) button_->setHeight(explicitHeight());
    button_->validate();
    saveMeasurements(button_->actualWidth(), button_->actualHeight());
}

void PickerList::dispose() {
    if (isDisposed()) return;
    // The open list's label function holds a bare pointer to this picker, so the list is closed
    // before the picker goes.
    closeList();
    if (data_) data_->removeListenersOf(this);
    FeathersControl::dispose();
}

} // namespace engine
