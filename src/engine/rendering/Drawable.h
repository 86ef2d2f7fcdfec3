#pragma once
// What the painter's users draw, seen from below: a mask, a filter's object,
// a picture drawn into a render texture. The display tree's objects are
// drawables; the painter, the render textures and the filters know them only
// by this, so they need nothing of the tree.
#include "engine/geom/Matrix.h"
#include "engine/geom/Rectangle.h"

namespace engine {

class Painter;

class Drawable {
public:
    // Draws this with the painter's current state (its own transform already applied).
    virtual void render(Painter& painter) = 0;
    // Draws this as the first thing on a fresh state: its own transform (or the
    // given one), its alpha times alpha, its blend mode and its mask.
    virtual void renderAlone(Painter& painter, const Matrix* transform, double alpha) = 0;
    // The part of this that can show, in its own space: its bounds, cut down by
    // the masks on the display list inside it.
    virtual Rectangle visibleBounds() = 0;

protected:
    ~Drawable() = default;
};

} // namespace engine
