/*
 * Acts as the root that announces size changes, passes time down the tree and limits hits to its
 * own area.
 */
#include "engine/display/Stage.h"

namespace engine {

Stage::Stage(int width, int height, uint32_t color) : width_(width), height_(height), color_(color) {}

void Stage::setStageSize(int w, int h) {
    // Setting the same size again sends no event. Otherwise the fields change first, so RESIZE
    // listeners already read the new size.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    dispatchEventWith(EventType::RESIZE, false, Point(w, h));
}

void Stage::advanceTime(double seconds) {
    Event e(EventType::ENTER_FRAME, false, seconds);
    broadcastEvent(e);
}

DisplayObject* Stage::hitTest(const Point& p) {
    if (!visible() || !touchable()) return nullptr;
    // The far edges count as inside: on an 800 by 600 stage (800, 600) can be hit and (801, 600)
    // cannot, even where a child reaches that far.
    if (p.x < 0 || p.y < 0 || p.x > width_ || p.y > height_) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(p)) return hit;
    return this;
}

} // namespace engine
