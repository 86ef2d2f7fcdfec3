#pragma once
// The root of the display list. It sends enter-frame events to every object on it
// that listens for them, and keyboard events to its own listeners.
#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/TextFocus.h"

namespace engine {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height, uint32_t color = 0x000000);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void setStageSize(int w, int h);
    uint32_t color() const { return color_; }
    void setColor(uint32_t c) { color_ = c; }
    // Who takes the text typed on this stage (a focused text field, the
    // console's panel while it is open): the platform's typed and composed
    // text goes to its owner alone.
    TextFocus& textFocus() { return textFocus_; }

    // Sends ENTER_FRAME (data: the passed time in seconds, a double) to every
    // object on the stage that listens, in display-list order.
    void advanceTime(double seconds);

    Stage* asStage() override { return this; }

    // The stage itself answers for points on it that hit no child.
    DisplayObject* hitTest(const Point& p) override;

private:
    TextFocus textFocus_;
    int width_, height_;
    uint32_t color_;
};

} // namespace engine
