/*
 * Turns raw touches into row taps and takes the row apart once. The start of a touch stores its
 * position, and the end compares heights and calls the virtual OnRowTap. dispose() goes through
 * Destroy(), whose flag makes later touches and repeated calls return early.
 */
#include "ui/elements/ListRow.h"

#include <cmath>

#include "engine/events/Bus.h"
#include "engine/input/TouchEvent.h"
#include "base/globalSettings.h"

ListRow::ListRow() {
    addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { OnImgTouch(e); });
}

ListRow::~ListRow() = default;

void ListRow::OnImgTouch(engine::Event& e) {
    if (destroyed_) return;
    if (e.target() != static_cast<engine::EventDispatcher*>(this)) return;
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te || te->touches().empty()) return;
    const engine::Touch& t = te->touches().front();
    if (t.phase == engine::TouchPhase::Ended) {
        if (!beginTouchCoords) return;
        setAlpha(1);
        double dy = std::fabs(beginTouchCoords->y - t.globalY);
        if (dy <= globalSettings::ScrollMinShift) OnRowTap();
    } else if (t.phase == engine::TouchPhase::Began) {
        beginTouchCoords = Coords{t.globalX, t.globalY};
        setAlpha(0.3);
    }
}

void ListRow::DispatchRowEvent(const std::string& name, std::any data) {
    engine::Bus::get().dispatchEventWith(name, true, std::move(data));
}

void ListRow::Destroy() {
    if (destroyed_) return;
    // Set before the teardown, so a call that comes back here while the row leaves its parent ends
    // at the check above.
    destroyed_ = true;
    removeEventListener(engine::EventType::TOUCH, this);
    // The fields are raw pointers to children, so they are cleared while those children still
    // exist.
    ClearFields();
    // The skin goes once, through the group that owns it.
    if (backgroundSkin()) setBackgroundSkin(nullptr);
    removeChildren(0, -1, true);
    if (parent()) {
        auto keep = parent()->removeChild(this, true);
        (void)keep;
    }
}

void ListRow::dispose() {
    if (isDisposed()) return;
    Destroy();
    engine::LayoutGroup::dispose();
}
