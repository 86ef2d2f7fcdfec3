/*
 * Keeps one button per item of a collection and lays them out in a line. Setting the collection,
 * or a change event from it, runs rebuild, which throws the old buttons away and makes new ones.
 * The style setters write straight into linear_, the layout in use, and ask for a new layout pass;
 * setDirection replaces that object.
 */
#include "engine/ui/ButtonGroup.h"

#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {

ButtonGroup::ButtonGroup() {
    linear_ = std::make_shared<HorizontalLayout>();
    linear_->distributeWidths = true;
    linear_->verticalAlign = VerticalAlign::JUSTIFY;
    setDefaultLayout(linear_);
}

ButtonGroup::~ButtonGroup() {
    // The collection is shared and may outlive the group, while its listener captures this.
    if (data_) data_->removeListenersOf(this);
}

void ButtonGroup::setDirection(Direction d) {
    auto next = d == Direction::VERTICAL ? std::shared_ptr<LinearLayout>(std::make_shared<VerticalLayout>())
                                         : std::shared_ptr<LinearLayout>(std::make_shared<HorizontalLayout>());
    next->gap = linear_->gap;
    next->paddingTop = linear_->paddingTop; next->paddingRight = linear_->paddingRight;
    next->paddingBottom = linear_->paddingBottom; next->paddingLeft = linear_->paddingLeft;
    if (d == Direction::VERTICAL) { next->horizontalAlign = HorizontalAlign::JUSTIFY; next->distributeHeights = linear_->distributeWidths; }
    else { next->verticalAlign = VerticalAlign::JUSTIFY; next->distributeWidths = linear_->distributeHeights || linear_->distributeWidths; }
    // Checked before the swap, so a refused style leaves the current layout in place.
    if (!canSetStyle("direction")) return;
    linear_ = next;
    setDefaultLayout(linear_);
}

void ButtonGroup::setHorizontalAlign(HorizontalAlign a) {
    if (canSetStyle("horizontalAlign")) { linear_->horizontalAlign = a; invalidate(INVALIDATION_FLAG_LAYOUT); }
}
void ButtonGroup::setVerticalAlign(VerticalAlign a) {
    if (canSetStyle("verticalAlign")) { linear_->verticalAlign = a; invalidate(INVALIDATION_FLAG_LAYOUT); }
}
void ButtonGroup::setPadding(double p) {
    if (canSetStyle("padding")) { linear_->setPadding(p); invalidate(INVALIDATION_FLAG_LAYOUT); }
}

void ButtonGroup::setGap(double g) { if (canSetStyle("gap")) { linear_->gap = g; invalidate(INVALIDATION_FLAG_LAYOUT); } }

void ButtonGroup::setDistributeButtonSizes(bool d) {
    // Only the flag along the layout's own axis can be on: a column given true gets
    // distributeHeights true and distributeWidths false.
    linear_->distributeWidths = linear_->isVertical() ? false : d;
    linear_->distributeHeights = linear_->isVertical() ? d : false;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ButtonGroup::setDataProvider(std::shared_ptr<ArrayCollection> data) {
    if (data_) data_->removeListenersOf(this);
    data_ = std::move(data);
    if (data_) data_->addEventListener(EventType::CHANGE, this, [this](Event&) { rebuild(); });
    rebuild();
}

void ButtonGroup::rebuild() {
    // Styles are applied before buttons are made. If a style calls setCustomButtonStyleName,
    // rebuild is entered again, and there initializeNow returns at once.
    initializeNow();
    for (auto* it : items()) removeChild(it, true);
    if (!data_) return;
    for (int i = 0; i < data_->length(); ++i) {
        // A copy, which the listener below captures, so the event carries this item even if the
        // collection changes later.
        std::any item = *data_->getItemAt(i);
        auto b = std::make_shared<Button>();
        b->setStyleName(buttonStyle_.empty() ? DEFAULT_CHILD_STYLE_NAME_BUTTON : buttonStyle_);
        // The pointer form of any_cast gives null for an item that is not a string; that button
        // simply gets no label.
        if (auto* s = std::any_cast<std::string>(&item)) b->setLabel(*s);
        Button* raw = addChild(b);
        raw->addEventListener(EventType::TRIGGERED, this, [this, item](Event&) {
            // A listener may release the group during the dispatch; this reference keeps it alive
            // until the call returns.
            auto keep = weak_from_this().lock();
            dispatchEventWith(EventType::TRIGGERED, false, item);
        });
    }
}

} // namespace engine
