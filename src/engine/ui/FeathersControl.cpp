/*
 * Runs the life cycle of a UI control: setters store values and raise flags, and validate later
 * does the work in one pass. The first validate initializes the control and applies its styles;
 * each pass that finds flags set calls draw, which reports its size through saveMeasurements.
 * Rendering and reading the size or bounds both validate first, so callers see current values.
 * Touch claims and the host's stage and juggler are shared by all controls.
 */
#include "engine/ui/FeathersControl.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/rendering/Painter.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/StyleNameFunctionStyleProvider.h"

namespace engine {

namespace {
// Maps a touch id to the object that took that touch. The references are weak, so a claim does not
// keep its holder alive.
std::map<int, std::weak_ptr<DisplayObject>>& claims() {
    static std::map<int, std::weak_ptr<DisplayObject>> c;
    return c;
}
bool isNaN(double v) { return v != v; }
} // namespace

FeathersControl::FeathersControl() = default;
FeathersControl::~FeathersControl() = default;

// Replaces every style name, including those from addStyleName; an empty name leaves none.
void FeathersControl::setStyleName(std::string name) {
    styleName_ = std::move(name);
    styleNames_.clear();
    if (!styleName_.empty()) styleNames_.push_back(styleName_);
}

void FeathersControl::addStyleName(const std::string& name) {
    if (!hasStyleName(name)) styleNames_.push_back(name);
    if (styleName_.empty()) styleName_ = name;
}

bool FeathersControl::hasStyleName(const std::string& name) const {
    return std::find(styleNames_.begin(), styleNames_.end(), name) != styleNames_.end();
}

// A null provider is a valid choice and means no styles; the separate flag tells it from never
// having set one. Styles are not applied here.
void FeathersControl::setStyleProvider(std::shared_ptr<StyleNameFunctionStyleProvider> provider) {
    providerOverride_ = std::move(provider);
    hasProviderOverride_ = true;
}

void FeathersControl::setIsEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    invalidate(INVALIDATION_FLAG_STATE);
}

// Reading the size can run a whole draw, though inside a pass validate returns at once and the
// size stored so far is used. The absolute scale keeps a mirrored control's width positive.
double FeathersControl::width() {
    validate();
    return actualWidth_ * std::abs(scaleX());
}

double FeathersControl::height() {
    validate();
    return actualHeight_ * std::abs(scaleY());
}

void FeathersControl::setWidth(double w) {
    // NaN means no explicit width, so the measured one counts. NaN never equals itself, hence the
    // second test, without which clearing twice would invalidate again.
    if (explicitWidth_ == w || (isNaN(w) && isNaN(explicitWidth_))) return;
    explicitWidth_ = w;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void FeathersControl::setHeight(double h) {
    if (explicitHeight_ == h || (isNaN(h) && isNaN(explicitHeight_))) return;
    explicitHeight_ = h;
    invalidate(INVALIDATION_FLAG_SIZE);
}

double FeathersControl::minWidth() { validate(); return actualMinWidth_; }
double FeathersControl::minHeight() { validate(); return actualMinHeight_; }
void FeathersControl::setMinWidth(double v) { explicitMinWidth_ = v; invalidate(INVALIDATION_FLAG_SIZE); }
void FeathersControl::setMinHeight(double v) { explicitMinHeight_ = v; invalidate(INVALIDATION_FLAG_SIZE); }
void FeathersControl::setMaxWidth(double v) { maxWidth_ = v; invalidate(INVALIDATION_FLAG_SIZE); }
void FeathersControl::setMaxHeight(double v) { maxHeight_ = v; invalidate(INVALIDATION_FLAG_SIZE); }

void FeathersControl::setLayoutData(std::shared_ptr<ILayoutData> data) {
    layoutData_ = std::move(data);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

// Adds flags and passes the news upward when the control was valid until now or its size is
// affected. Further changes to an already invalid control stay quiet, since the parent has been
// told.
void FeathersControl::invalidate(uint32_t flags) {
    if (validating_ || isDisposed()) return;   // changes made while drawing are part of the pass
    bool wasValid = flags_ == 0;
    flags_ |= flags;
    // A child that changes may change its parent's layout.
    if (wasValid || (flags & INVALIDATION_FLAG_SIZE)) {
        for (auto* p = parent(); p; p = p->parent()) {
            if (auto* fc = dynamic_cast<FeathersControl*>(p)) {
                // Only the nearest control above is told; its own invalidate carries the change
                // further up.
                fc->invalidate(INVALIDATION_FLAG_LAYOUT);
                break;
            }
        }
    }
}

// Lets values set by the application win over styles. A direct setGap records "gap" and goes
// ahead; when a provider later sets the gap inside applyStyles, this returns false and the setter
// keeps the old value.
bool FeathersControl::canSetStyle(const char* property) {
    if (applyingStyles_) return restricted_.count(property) == 0;
    restricted_.insert(property);
    return true;
}

void FeathersControl::applyStyles() {
    std::shared_ptr<StyleNameFunctionStyleProvider> provider =
        hasProviderOverride_ ? providerOverride_ : StyleNameFunctionStyleProvider::findForClass(styleClassName());
    if (!provider) return;
    applyingStyles_ = true;
    provider->applyStyles(*this);
    applyingStyles_ = false;
}

void FeathersControl::initializeNow() {
    if (initialized_ || isDisposed()) return;
    // Set before initialize() so that a nested call returns at once.
    initialized_ = true;
    bool was = validating_;
    // Mutes invalidate while initialize() builds the control. All flags are raised at the end
    // anyway, so the first draw covers everything.
    validating_ = true;
    initialize();
    validating_ = was;
    applyStyles();
    flags_ = INVALIDATION_FLAG_ALL;
}

// Runs one pass if anything is flagged. The flags are cleared only after draw, and validating_
// stops draw from starting a second pass when it reads its own size.
void FeathersControl::validate() {
    if (isDisposed() || validating_) return;
    initializeNow();
    if (flags_ == 0) return;
    validating_ = true;
    auto keep = weak_from_this().lock();   // a draw that disposes us must not free us mid-pass
    draw();
    flags_ = 0;
    validating_ = false;
}

// Settles the final size: an explicit size beats the measured one, the minimum raises only a
// measured one, and the maximum caps both. Measured 80 with minimum 100 and maximum 90 gives 90. A
// size that is still NaN becomes 0.
bool FeathersControl::saveMeasurements(double w, double h, double minW, double minH) {
    if (!isNaN(explicitMinWidth_)) minW = explicitMinWidth_;
    if (!isNaN(explicitMinHeight_)) minH = explicitMinHeight_;
    double newW = isNaN(explicitWidth_) ? std::max(w, minW) : explicitWidth_;
    double newH = isNaN(explicitHeight_) ? std::max(h, minH) : explicitHeight_;
    newW = std::min(newW, maxWidth_);
    newH = std::min(newH, maxHeight_);
    if (isNaN(newW)) newW = 0;
    if (isNaN(newH)) newH = 0;
    actualMinWidth_ = minW;
    actualMinHeight_ = minH;
    bool changed = newW != actualWidth_ || newH != actualHeight_;
    actualWidth_ = newW;
    actualHeight_ = newH;
    // Sent after the new size is stored, so listeners read the new values.
    if (changed) dispatchEventWith(EventType::RESIZE);
    return changed;
}

// All four corners are transformed because rotation can make any of them the outermost: 100 x 50
// turned by 90 degrees gives bounds of 50 x 100.
Rectangle FeathersControl::getBounds(DisplayObject* targetSpace) {
    validate();
    Matrix m = getTransformationMatrix(targetSpace);
    Point corners[4] = {{0, 0}, {actualWidth_, 0}, {0, actualHeight_}, {actualWidth_, actualHeight_}};
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    for (auto& c : corners) {
        Point p = m.transformPoint(c);
        l = std::min(l, p.x); t = std::min(t, p.y);
        r = std::max(r, p.x); b = std::max(b, p.y);
    }
    Rectangle own(l, t, r - l, b - t);
    // Children that stick out (an arrow, a shadow) widen the bounds.
    Rectangle kids = Sprite::getBounds(targetSpace);
    // Children without an area are left out, or their mere position would stretch the result.
    if (numChildren() > 0 && kids.width > 0 && kids.height > 0) {
        double l2 = std::min(own.x, kids.x), t2 = std::min(own.y, kids.y);
        double r2 = std::max(own.right(), kids.right()), b2 = std::max(own.bottom(), kids.bottom());
        own = Rectangle(l2, t2, r2 - l2, b2 - t2);
    }
    return own;
}

DisplayObject* FeathersControl::hitTest(const Point& p) {
    if (!visible() || !touchable()) return nullptr;
    if (DisplayObject* hit = Sprite::hitTest(p)) return hit;
    // A small control still takes touches over its minimum touch area.
    if ((minTouchWidth_ > actualWidth_ || minTouchHeight_ > actualHeight_) && hitsTouchArea(p)) return this;
    return nullptr;
}

// Widens the area evenly about the centre up to the minimum touch size: a width of 20 with a
// minimum of 44 takes x from -12 up to, but not including, 32.
bool FeathersControl::hitsTouchArea(const Point& p) const {
    double w = std::max(actualWidth_, minTouchWidth_), h = std::max(actualHeight_, minTouchHeight_);
    double x0 = (actualWidth_ - w) / 2, y0 = (actualHeight_ - h) / 2;
    return p.x >= x0 && p.y >= y0 && p.x < x0 + w && p.y < y0 + h;
}

void FeathersControl::render(Painter& painter) {
    validate();
    Sprite::render(painter);
    // The focus indicator is not a child, so it is sized, placed and drawn here, after the content
    // and therefore on top. A negative padding puts it outside: -3 on a width of 100 gives 106,
    // starting at -3.
    if (!showingFocus_ || !focusIndicator_) return;
    DisplayObject* f = focusIndicator_.get();
    f->setPosition(focusPadding_, focusPadding_);
    sizeObject(f, std::max(0.0, actualWidth_ - 2 * focusPadding_), std::max(0.0, actualHeight_ - 2 * focusPadding_));
    painter.pushState();
    f->setupPainter(painter);
    f->render(painter);
    painter.popState();
}

void FeathersControl::setFocusIndicatorSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("focusIndicatorSkin")) return;
    focusIndicator_ = std::move(skin);
}

void FeathersControl::dispose() {
    if (isDisposed()) return;
    // Drops this control's touch claims and, on the way, those whose holder is gone.
    for (auto it = claims().begin(); it != claims().end();) {
        auto sp = it->second.lock();
        if (!sp || sp.get() == this) it = claims().erase(it);
        else ++it;
    }
    Sprite::dispose();
    if (focusIndicator_ && !focusIndicator_->isDisposed()) focusIndicator_->dispose();
    focusIndicator_.reset();
}

// Gives an empty pointer when no shared pointer owns the control.
std::weak_ptr<FeathersControl> FeathersControl::weak() {
    auto w = weak_from_this();
    auto sp = w.lock();
    if (!sp) return {};
    return std::static_pointer_cast<FeathersControl>(std::const_pointer_cast<DisplayObject>(sp));
}

// The latest claim replaces an earlier one for the same touch.
void FeathersControl::claimTouch(int touchId, DisplayObject* claimer) {
    if (!claimer) return;
    claims()[touchId] = claimer->weak_from_this();
}

DisplayObject* FeathersControl::touchClaimer(int touchId) {
    auto it = claims().find(touchId);
    if (it == claims().end()) return nullptr;
    auto sp = it->second.lock();
    if (!sp) { claims().erase(it); return nullptr; }
    return sp.get();
}

// Removes the claim only if the caller holds it or its holder is gone, so one control cannot end
// another's claim.
void FeathersControl::releaseTouch(int touchId, DisplayObject* claimer) {
    auto it = claims().find(touchId);
    if (it == claims().end()) return;
    auto sp = it->second.lock();
    if (!sp || sp.get() == claimer) claims().erase(it);
}

void FeathersControl::resetTouchClaims() { claims().clear(); }

// Keeps an object alive until the juggler runs the call, for code that may still be executing
// inside it. An object that has a parent again by then is not disposed.
void FeathersControl::releaseLater(std::shared_ptr<DisplayObject> object, bool dispose) {
    if (!object) return;
    // The extra shared holder lets the callback drop the object itself, even if the juggler keeps
    // the callback longer.
    auto holder = std::make_shared<std::shared_ptr<DisplayObject>>(std::move(object));
    juggler().delayCall([holder, dispose]() {
        if (dispose && *holder && !(*holder)->isDisposed() && !(*holder)->parent()) (*holder)->dispose();
        holder->reset();
    }, 0);
}

namespace {
struct ControlHost {
    Stage* stage = nullptr;
    Juggler* juggler = nullptr;
};
ControlHost& controlHost() {
    static ControlHost h;
    return h;
}
} // namespace

void FeathersControl::setHost(Stage* stage, Juggler* juggler) { controlHost() = ControlHost{stage, juggler}; }

Stage* FeathersControl::hostStage() { return controlHost().stage; }

// Falls back to a standby juggler when no host is set, so callers always get a reference.
Juggler& FeathersControl::juggler() {
    if (Juggler* j = controlHost().juggler) return *j;
    static Juggler standby;
    return standby;
}

// NaN leaves that dimension alone. Passing it on to a control would instead clear its explicit
// size.
void FeathersControl::sizeObject(DisplayObject* o, double w, double h) {
    if (!o) return;
    if (auto* fc = dynamic_cast<FeathersControl*>(o)) {
        if (!isNaN(w)) fc->setWidth(w);
        if (!isNaN(h)) fc->setHeight(h);
        return;
    }
    if (!isNaN(w)) o->setWidth(w);
    if (!isNaN(h)) o->setHeight(h);
}

double FeathersControl::objectWidth(DisplayObject* o) {
    if (!o) return 0;
    if (auto* fc = dynamic_cast<FeathersControl*>(o)) return fc->width();
    return o->width();
}

double FeathersControl::objectHeight(DisplayObject* o) {
    if (!o) return 0;
    if (auto* fc = dynamic_cast<FeathersControl*>(o)) return fc->height();
    return o->height();
}

// Gives the stage size in the units of space, using only its scale: a stage 960 wide seen from a
// layer scaled by 2 is 480. Without a stage it returns false and leaves w and h untouched.
bool FeathersControl::stageSizeIn(DisplayObject& space, double& w, double& h) {
    Stage* s = dynamic_cast<Stage*>(&space) ? static_cast<Stage*>(&space) : space.stage();
    if (!s) return false;
    const Matrix m = space.getTransformationMatrix(s);
    // The lengths of the matrix columns give the scale even when the layer is rotated.
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    w = sx > 0 ? s->stageWidth() / sx : s->stageWidth();
    h = sy > 0 ? s->stageHeight() / sy : s->stageHeight();
    return true;
}

// Goes through plain containers too, so controls nested inside them are also reached.
void FeathersControl::invalidateTree(DisplayObject& root, uint32_t flags) {
    if (auto* fc = dynamic_cast<FeathersControl*>(&root)) fc->invalidate(flags);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&root))
        for (int i = 0; i < c->numChildren(); ++i)
            if (DisplayObject* child = c->getChildAt(i)) invalidateTree(*child, flags);
}

// Null and plain display objects are passed over, as the cast yields null for both.
void FeathersControl::validateObject(DisplayObject* o) {
    if (auto* fc = dynamic_cast<FeathersControl*>(o)) fc->validate();
}

} // namespace engine
