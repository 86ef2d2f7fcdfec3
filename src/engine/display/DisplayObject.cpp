/*
 * Works out where an object lies, what it covers and how it enters the painter's state. Transform
 * setters mark the local matrix stale, and it is rebuilt when next asked for; bounds, hit tests
 * and point conversion chain these matrices through the parents. When drawing, setupPainter()
 * folds transform, alpha and blend mode into the current state, then the mask is drawn, the object
 * rendered and the mask erased. renderAlone() follows the same order but replaces the inherited
 * transform and alpha. Masks count their users, so containers can leave them out as ordinary
 * children.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/rendering/Painter.h"

namespace engine {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double r) {
    // Keep it within -pi..pi as the runtime does.
    while (r < -M_PI) r += M_PI * 2;
    while (r > M_PI) r -= M_PI * 2;
    // NaN compares false in both loops and arrives here unchanged. It becomes 0 before it can
    // reach the matrix.
    if (!std::isfinite(r)) r = 0;
    if (r != rotation_) { rotation_ = r; dirty_ = true; }
}

void DisplayObject::alignPivot(double h, double v) {
    // The bounds are taken in the object's own space, so its position, scale and present pivot do
    // not matter. Bounds starting at x 10 with width 40 and h 0.5 put the pivot at 30.
    Rectangle b = getBounds(this);
    setPivotX(b.x + b.width * h);
    setPivotY(b.y + b.height * v);
}

const Matrix& DisplayObject::transformationMatrix() {
    if (dirty_) {
        dirty_ = false;
        double cs = std::cos(rotation_), sn = std::sin(rotation_);
        if (rotation_ == 0) { cs = 1; sn = 0; }
        double a = scaleX_ * cs, b = scaleX_ * sn, c = -scaleY_ * sn, d = scaleY_ * cs;
        // The translation makes the pivot land exactly on x_, y_. With x 100, pivotX 10, scaleX 2
        // and no rotation, tx is 80, and the pivot point maps to 10 * 2 + 80 = 100.
        double tx = x_ - pivotX_ * a - pivotY_ * c;
        double ty = y_ - pivotX_ * b - pivotY_ * d;
        matrix_ = Matrix(a, b, c, d, tx, ty);
    }
    return matrix_;
}

Matrix DisplayObject::getTransformationMatrix(DisplayObject* target) {
    if (target == this) return Matrix();
    // This object's space to the root's.
    Matrix toRoot;
    for (DisplayObject* o = this; o; o = o->parent_) {
        // An ancestor as target ends the walk before its own matrix is added, because the result
        // is wanted inside its space. This common case needs no inversion.
        if (o == target) return toRoot;
        toRoot.concat(o->transformationMatrix());
    }
    if (!target) return toRoot;
    // And back down into the target's space.
    Matrix targetToRoot = target->getTransformationMatrix(nullptr);
    targetToRoot.invert();
    toRoot.concat(targetToRoot);
    return toRoot;
}

Rectangle DisplayObject::getBounds(DisplayObject* targetSpace) {
    // A plain object has no extent, so its bounds are an empty rectangle at its origin. Subclasses
    // with content override this.
    Matrix m = getTransformationMatrix(targetSpace);
    return Rectangle(m.tx, m.ty, 0, 0);
}

double DisplayObject::width() { return getBounds(parent_).width; }
double DisplayObject::height() { return getBounds(parent_).height; }

void DisplayObject::setWidth(double w) {
    // Work from the unscaled size so repeated sets stay exact.
    double sx = scaleX_;
    // An object 50 wide at scale 1 that is asked for 150 gets scale 3, whatever its scale was
    // before. If it has no width to scale, the old scale is put back.
    setScaleX(1);
    double base = getBounds(parent_).width;
    if (base != 0) setScaleX(w / base); else setScaleX(sx);
}

void DisplayObject::setHeight(double h) {
    double sy = scaleY_;
    setScaleY(1);
    double base = getBounds(parent_).height;
    if (base != 0) setScaleY(h / base); else setScaleY(sy);
}

Point DisplayObject::localToGlobal(const Point& p) { return getTransformationMatrix(nullptr).transformPoint(p); }

Point DisplayObject::globalToLocal(const Point& p) {
    Matrix m = getTransformationMatrix(nullptr);
    m.invert();
    return m.transformPoint(p);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m, bool inverted) {
    // The old mask is released before the new one is counted, so setting the same mask again
    // leaves its count unchanged.
    if (mask_) --mask_->maskUses_;
    mask_ = std::move(m);
    if (mask_) ++mask_->maskUses_;
    maskInverted_ = inverted;
}

void DisplayObject::setFilter(std::shared_ptr<FragmentFilter> f) { filter_ = std::move(f); }

namespace {
// The part of an object that can show, in a space: its bounds, where a mask on
// the display list cuts a part down to the mask's bounds (a body's surface is
// three discs wide and shows one through its round mask).
bool cutByMask(DisplayObject& object) {
    // Inverted masks and masks off the display list do not count as a cut here. One cut anywhere
    // in the subtree is enough to need the slower walk in visibleBoundsIn().
    if (object.mask() && !object.maskInverted() && object.mask()->parent()) return true;
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    if (!container) return false;
    for (int i = 0; i < container->numChildren(); ++i)
        if (cutByMask(*container->getChildAt(i))) return true;
    return false;
}

Rectangle visibleBoundsIn(DisplayObject& object, DisplayObject* space) {
    if (!cutByMask(object)) return object.getBounds(space);
    Rectangle b;
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    if (container && container->numChildren() > 0) {
        bool first = true;
        for (int i = 0; i < container->numChildren(); ++i) {
            Rectangle c = visibleBoundsIn(*container->getChildAt(i), space);
            // The first child replaces the default rectangle; joining with it would stretch the
            // result to the origin.
            if (first) {
                b = c;
                first = false;
                continue;
            }
            const double l = std::min(b.x, c.x), t = std::min(b.y, c.y);
            b = Rectangle(l, t, std::max(b.right(), c.right()) - l, std::max(b.bottom(), c.bottom()) - t);
        }
    } else {
        b = object.getBounds(space);
    }
    const auto& mask = object.mask();
    if (mask && !object.maskInverted() && mask->parent()) {
        // Both rectangles are in the same space, so they can be intersected directly. Content from
        // 0 to 300 under a mask from 100 to 200 is cut to 100 to 200; when nothing overlaps, the
        // uncut bounds are kept.
        Rectangle cut = b.intersection(mask->getBounds(space));
        if (cut.width > 0 && cut.height > 0) b = cut;
    }
    return b;
}
} // namespace

Rectangle DisplayObject::visibleBounds() {
    return visibleBoundsIn(*this, this);
}

bool DisplayObject::hitTestMask(const Point& localPoint) {
    if (!mask_) return true;
    Point p = localPoint;
    // A mask on the stage has its own place there, so the point travels through global space.
    // Otherwise the mask's matrix is relative to this object and its inverse is enough.
    if (mask_->stage()) {
        p = mask_->globalToLocal(localToGlobal(localPoint));
    } else {
        Matrix m = mask_->transformationMatrix();
        m.invert();
        p = m.transformPoint(localPoint);
    }
    // The test uses the mask's bounding rectangle, not its drawn shape: the corners around a round
    // mask count as inside.
    bool inside = mask_->getBounds(mask_.get()).contains(p.x, p.y);
    return maskInverted_ ? !inside : inside;
}

DisplayObject* DisplayObject::hitTest(const Point& localPoint) {
    if (!visible_ || !touchable_) return nullptr;
    if (!hitTestMask(localPoint)) return nullptr;
    return getBounds(this).contains(localPoint.x, localPoint.y) ? this : nullptr;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) {
        // On a stage the result is the stage's direct child, not the stage itself. Off stage it is
        // the topmost parent.
        if (o->parent_->asStage()) return o;
        o = o->parent_;
    }
    return o;
}

bool DisplayObject::shownWithParents() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_ || o->alpha_ <= 0) return false;
    return true;
}

Stage* DisplayObject::stage() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->asStage();
}

void DisplayObject::setupPainter(Painter& painter) {
    Painter::State& s = painter.state();
    // Prepending applies this object's transform before the inherited one. The changes stay in the
    // painter's state, so the caller wraps this in pushState and popState.
    s.modelview.prepend(transformationMatrix());
    s.alpha *= alpha_;
    if (blendMode_ != BlendMode::Auto) s.blendMode = blendMode_;
    if (filter_ && painter.filtersEnabled()) beginFilter(painter);
}

void DisplayObject::beginFilter(Painter& painter) {
    // Only inside a pushState/popState pair; a filter already drawing is not nested into itself.
    if (painter.stateDepth() == 0 || filter_->isRendering()) return;
    // This copy keeps the filter alive until the pass ends, even if setFilter() replaces it while
    // the object is drawing.
    std::shared_ptr<FragmentFilter> filter = filter_;
    // The state is copied before beginPass(), which is handed the painter and may change it. The
    // pass needs the outer state when it ends at the pop.
    const Painter::State outer = painter.state();
    if (!filter->beginPass(painter, *this)) return;
    painter.endPassAtPop(std::move(filter), outer);
}

Matrix DisplayObject::maskTransform() {
    // A mask on the display list keeps its own place: it is drawn through
    // the clipped object's current frame, so it lands right also where
    // that frame is not the screen's (inside a filter's or a render
    // texture's drawing).
    return mask_->stage() ? mask_->getTransformationMatrix(this) : mask_->transformationMatrix();
}

void DisplayObject::drawMask(Painter& painter) { painter.drawMask(*mask_, maskTransform(), maskInverted_); }

void DisplayObject::eraseMask(Painter& painter) { painter.eraseMask(*mask_, maskTransform(), maskInverted_); }

void DisplayObject::renderAlone(Painter& painter, const Matrix* transform, double alpha) {
    Painter::State& s = painter.state();
    // Assigned rather than multiplied, so nothing of the parents' transform or alpha carries over.
    // Visibility is not checked and the filter is not started on this path.
    s.modelview = transform ? *transform : transformationMatrix();
    s.alpha = alpha * alpha_;
    if (blendMode_ != BlendMode::Auto) s.blendMode = blendMode_;
    if (mask_) drawMask(painter);
    render(painter);
    if (mask_) eraseMask(painter);
}


void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

bool DisplayObject::getTweenProperty(std::string_view n, double& out) const {
    // width() and height() are not const because they may rebuild cached matrices. For an unknown
    // name, out stays untouched and false is returned.
    auto* self = const_cast<DisplayObject*>(this);
    if (n == "x") out = x_;
    else if (n == "y") out = y_;
    else if (n == "scaleX") out = scaleX_;
    else if (n == "scaleY") out = scaleY_;
    else if (n == "scale") out = scaleX_;
    else if (n == "rotation") out = rotation_;
    else if (n == "alpha") out = alpha_;
    else if (n == "pivotX") out = pivotX_;
    else if (n == "pivotY") out = pivotY_;
    else if (n == "width") out = self->width();
    else if (n == "height") out = self->height();
    else return false;
    return true;
}

bool DisplayObject::setTweenProperty(std::string_view n, double v) {
    // Values go through the ordinary setters, so their limits hold for tweens too: an alpha of 1.5
    // ends up as 1.
    if (n == "x") setX(v);
    else if (n == "y") setY(v);
    else if (n == "scaleX") setScaleX(v);
    else if (n == "scaleY") setScaleY(v);
    else if (n == "scale") setScale(v);
    else if (n == "rotation") setRotation(v);
    else if (n == "alpha") setAlpha(v);
    else if (n == "pivotX") setPivotX(v);
    else if (n == "pivotY") setPivotY(v);
    else if (n == "width") setWidth(v);
    else if (n == "height") setHeight(v);
    else return false;
    return true;
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

// The returned pointer keeps the object alive while its listeners run, even if one of them drops
// the last other reference. It is null when no shared_ptr owns the object.
std::shared_ptr<const void> DisplayObject::holdWhileDispatching() const { return weak_from_this().lock(); }

void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
    if (mask_) {
        // The use count must drop while mask_ still points at the mask. Mask and filter are
        // disposed along with this object, even when other code still holds them.
        --mask_->maskUses_;
        mask_->dispose();
    }
    mask_.reset();
    if (filter_) filter_->dispose();
    filter_.reset();
}

} // namespace engine
