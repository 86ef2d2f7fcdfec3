#include "engine/display/DisplayObject.h"

#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/filters/FragmentFilter.h"

namespace engine {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double r) {
    // Keep it within -pi..pi as the runtime does.
    while (r < -M_PI) r += M_PI * 2;
    while (r > M_PI) r -= M_PI * 2;
    if (!std::isfinite(r)) r = 0;
    if (r != rotation_) { rotation_ = r; dirty_ = true; }
}

void DisplayObject::alignPivot(double h, double v) {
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
    Matrix m = getTransformationMatrix(targetSpace);
    return Rectangle(m.tx, m.ty, 0, 0);
}

double DisplayObject::width() { return getBounds(parent_).width; }
double DisplayObject::height() { return getBounds(parent_).height; }

void DisplayObject::setWidth(double w) {
    // Work from the unscaled size so repeated sets stay exact.
    double sx = scaleX_;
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
    if (mask_) --mask_->maskUses_;
    mask_ = std::move(m);
    if (mask_) ++mask_->maskUses_;
    maskInverted_ = inverted;
}

void DisplayObject::setFilter(std::shared_ptr<FragmentFilter> f) { filter_ = std::move(f); }

bool DisplayObject::hitTestMask(const Point& localPoint) {
    if (!mask_) return true;
    Point p = localPoint;
    if (mask_->stage()) {
        p = mask_->globalToLocal(localToGlobal(localPoint));
    } else {
        Matrix m = mask_->transformationMatrix();
        m.invert();
        p = m.transformPoint(localPoint);
    }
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
        if (dynamic_cast<Stage*>(o->parent_)) return o;
        o = o->parent_;
    }
    return o;
}

Stage* DisplayObject::stage() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return dynamic_cast<Stage*>(o);
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

bool DisplayObject::getTweenProperty(std::string_view n, double& out) const {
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

std::shared_ptr<const void> DisplayObject::holdWhileDispatching() const { return weak_from_this().lock(); }

void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
    if (mask_) {
        --mask_->maskUses_;
        mask_->dispose();
    }
    mask_.reset();
    if (filter_) filter_->dispose();
    filter_.reset();
}

} // namespace engine
