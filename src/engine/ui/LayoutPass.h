#pragma once
// The layout a draw does, without the drawing: controls validate themselves
// when they are drawn, so a frame that is updated but not drawn walks the
// display tree as a draw would (the same order, the same hidden, transparent,
// flattened and mask objects skipped, masks before what they clip) and
// validates each control it meets. What the game reads of its layout (hit
// tests, sizes, texts' places) is then the same whether a frame was drawn or not.

namespace engine {

class DisplayObject;

class LayoutPass {
public:
    static void run(DisplayObject& root);
};

} // namespace engine
