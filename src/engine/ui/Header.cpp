/*
 * Draws a bar with a title, items packed in from both ends and an optional skin behind them.
 * Setters store values and invalidate, and draw() later measures everything and places it in one
 * pass. Item widths are summed first, because both the bar's own size and the space left for the
 * title depend on them. The title field made in initialize() must exist before draw() runs, since
 * draw() uses it unchecked.
 */
#include "engine/ui/Header.h"

#include <algorithm>

#include "engine/text/TextField.h"
#include "engine/ui/Label.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

Header::Header() {
    fontStyles_.color = 0xFFFFFF;
    fontStyles_.size = 14;
}
Header::~Header() = default;

// The field starts as a 1 by 1 box because draw() gives it its real size. It takes no touches, so
// the title is never a touch target itself.
void Header::initialize() {
    auto tf = std::make_shared<TextField>(1, 1, title_, fontStyles_);
    tf->setTouchable(false);
    tf->setWordWrap(false);
    field_ = addChild(tf);
}

void Header::setTitle(std::string t) { title_ = std::move(t); invalidate(INVALIDATION_FLAG_DATA); }

void Header::setFontStyles(const TextFormat& f) {
    if (!canSetStyle("fontStyles")) return;
    fontStyles_ = f;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Header::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundSkin") || skin == backgroundSkin_) return;
    // currentBackground_ is a plain pointer to the skin last drawn, so it is cleared before that
    // skin is released.
    if (currentBackground_) { removeChild(currentBackground_, false); currentBackground_ = nullptr; }
    SkinHelper::release(backgroundSkin_);
    backgroundSkin_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Header::setLeftItems(std::vector<std::shared_ptr<DisplayObject>> items) {
    initializeNow();
    // An old item that has since moved to another parent is left alone.
    for (auto& i : left_) if (i && i->parent() == this) removeChild(i.get(), true);
    left_ = std::move(items);
    for (auto& i : left_) if (i) addChild(i);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Header::setRightItems(std::vector<std::shared_ptr<DisplayObject>> items) {
    initializeNow();
    for (auto& i : right_) if (i && i->parent() == this) removeChild(i.get(), true);
    right_ = std::move(items);
    for (auto& i : right_) if (i) addChild(i);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Header::draw() {
    SkinHelper::show(*this, currentBackground_, backgroundSkin_, 0);
    currentBackground_ = backgroundSkin_.get();
    // An empty title measures 0 wide but keeps the height of a line.
    auto text = Label::measureText(title_, fontStyles_, -1);
    double itemsH = 0, leftW = 0, rightW = 0;
    // Each item adds a gap, the last one too, which keeps the title off the items: two items 40
    // wide with a gap of 10 give leftW = 100.
    for (auto& i : left_) { validateObject(i.get()); itemsH = std::max(itemsH, objectHeight(i.get())); leftW += objectWidth(i.get()) + gap_; }
    for (auto& i : right_) { validateObject(i.get()); itemsH = std::max(itemsH, objectHeight(i.get())); rightW += objectWidth(i.get()) + gap_; }
    double bgH = SkinHelper::naturalHeight(currentBackground_);
    saveMeasurements(leftW + rightW + text.first + 2 * padding_, std::max(bgH, std::max(itemsH, text.second) + 2 * padding_));
    if (currentBackground_) {
        // An empty bar shows no skin: sized to nothing, a tiled skin would keep its own height.
        const bool flat = actualHeight() <= 0 || actualWidth() <= 0;
        currentBackground_->setVisible(!flat);
        currentBackground_->setPosition(0, 0);
        if (!flat) SkinHelper::setSize(currentBackground_, actualWidth(), actualHeight());
    }
    double x = padding_;
    for (auto& i : left_) {
        i->setPosition(x, (actualHeight() - objectHeight(i.get())) / 2);
        x += objectWidth(i.get()) + gap_;
    }
    double rx = actualWidth() - padding_;
    // Runs from the last item back, so the vector still reads left to right. With width 300,
    // padding 10, gap 5 and items 20 and 30 wide, the last lands at 260 and the first at 235.
    for (auto it = right_.rbegin(); it != right_.rend(); ++it) {
        rx -= objectWidth(it->get());
        (*it)->setPosition(rx, (actualHeight() - objectHeight(it->get())) / 2);
        rx -= gap_;
    }
    // The title is centred on the bar, moved aside only when an item would cover it.
    double room = std::max(0.0, actualWidth() - 2 * padding_ - 2 * std::max(leftW, rightW));
    // The wider side is reserved on both sides, so a centred title clears both. With width 300,
    // padding 10, leftW 60 and rightW 20, room is 160, and a title of 200 is cut to 160 at x = 70.
    // With no room left, the limit is the whole bar.
    double tw = std::min(text.first, room > 0 ? room : actualWidth());
    double tx = (actualWidth() - tw) / 2;
    if (titleAlign_ == HorizontalAlign::LEFT) tx = padding_ + leftW;
    else if (titleAlign_ == HorizontalAlign::RIGHT) tx = actualWidth() - padding_ - rightW - tw;
    field_->setText(title_);
    field_->setFormat(fontStyles_);
    field_->setAutoSize(TextFieldAutoSize::None);
    field_->setBoxSize(std::max(1.0, tw), text.second);
    field_->setPosition(tx, (actualHeight() - text.second) / 2);
}

DisplayObject* Header::hitTest(const Point& p) {
    // Brings the size up to date before it is tested.
    validate();
    if (actualHeight() <= 0 || actualWidth() <= 0) return nullptr;
    return FeathersControl::hitTest(p);
}

void Header::dispose() {
    if (isDisposed()) return;
    currentBackground_ = nullptr;
    FeathersControl::dispose();
    SkinHelper::release(backgroundSkin_);
}

} // namespace engine
