/*
 * Owns an ordered list of children and carries drawing, hit tests, bounds and events through it.
 * Order is depth: later children are drawn over earlier ones and are hit first. Children are held
 * by shared_ptr and point back with a plain parent pointer, so whatever takes a child out of the
 * list also clears its parent. Listeners run in the middle of adding, removing and broadcasting
 * and may change the tree, so these methods hold their own references and look positions up again.
 */
#include "engine/display/DisplayObjectContainer.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <unordered_set>

#include "engine/TimedSection.h"
#include "engine/rendering/Painter.h"

namespace engine {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children can outlive the container through other shared_ptrs, and must not keep a pointer to
    // it.
    for (auto& c : children_)
        if (c) c->setParent(nullptr);
}

void DisplayObjectContainer::addChildAtImpl(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return;
    if (index < 0 || index > numChildren()) index = numChildren();
    if (child->parent() == this) {
        // A child that is already here only changes place, and no events are sent. The last valid
        // index is one lower because the count does not grow.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    child->removeFromParent(false);
    // Leaving the old parent sends events, and a listener may have shrunk this list, so the index
    // is checked again before the insert.
    if (index > numChildren()) index = numChildren();
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    // Sent once the parent is set, so the event can bubble up through this container.
    child->dispatchEventWith(EventType::ADDED, true);
    if (stage()) {
        Event e(EventType::ADDED_TO_STAGE);
        if (DisplayObjectContainer* c = child->asContainer()) c->broadcastEvent(e);
        else child->dispatchEvent(e);
    }
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i, dispose);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This reference keeps the child alive through its listeners and the erase. Both events go out
    // while it is still attached, so they can bubble and stage() still finds the stage.
    DisplayObjectPtr child = children_[index];
    child->dispatchEventWith(EventType::REMOVED, true);
    if (stage()) {
        Event e(EventType::REMOVED_FROM_STAGE);
        if (DisplayObjectContainer* c = child->asContainer()) c->broadcastEvent(e);
        else child->dispatchEvent(e);
    }
    // A listener may have moved things around: find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->setParent(nullptr);
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Removing at begin moves the next child into its place, so the index stays fixed while i only
    // counts. With five children, 1 to 3 removes three times at 1 and leaves the first and the
    // last. A negative end means up to the last child.
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    int n = numChildren();
    // Negative indices count from the end: -1 is the last child.
    if (index < 0) index += n;
    if (index < 0 || index >= n) return nullptr;
    return children_[index].get();
}

DisplayObjectPtr DisplayObjectContainer::getChildPtr(const DisplayObject* child) const {
    for (auto& c : children_)
        if (c.get() == child) return c;
    return nullptr;
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (old == index) return;
    DisplayObjectPtr keep = children_[old];
    children_.erase(children_.begin() + old);
    // The index is the final position, counted after the child has been taken out. Moving A to 2
    // in A, B, C gives B, C, A.
    children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    // An object that is not a child gives -1, which swapChildrenAt() turns down.
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) return;
    std::swap(children_[a], children_[b]);
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const {
    for (const DisplayObject* o = child; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    // A stable sort keeps children that compare equal in their present order, so they do not
    // change depth among themselves.
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const DisplayObjectPtr& a, const DisplayObjectPtr& b) { return less(*a, *b); });
}

Rectangle DisplayObjectContainer::getBounds(DisplayObject* targetSpace) {
    if (children_.empty()) return DisplayObject::getBounds(targetSpace);
    Rectangle r;
    bool first = true;
    // Hidden children count too, since visibility is not checked here.
    for (auto& c : children_) {
        Rectangle b = c->getBounds(targetSpace);
        if (first) { r = b; first = false; }
        else {
            double l = std::min(r.x, b.x), t = std::min(r.y, b.y);
            double rr = std::max(r.right(), b.right()), bb = std::max(r.bottom(), b.bottom());
            r = Rectangle(l, t, rr - l, bb - t);
        }
    }
    return r;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& localPoint) {
    if (!visible() || !touchable()) return nullptr;
    if (!hitTestMask(localPoint)) return nullptr;
    // Goes from the topmost child down, with the point moved into each child's own space. The
    // container never returns itself, so a point that hits no child passes through.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        Matrix m = c->transformationMatrix();
        m.invert();
        if (DisplayObject* hit = c->hitTest(m.transformPoint(localPoint))) return hit;
    }
    return nullptr;
}

namespace {

// While the frame report is on, the drawing of the objects near the top of
// the display tree is timed, each under its class's name.
constexpr int kTimedDrawDepth = 4;

int depthOf(const DisplayObject& o) {
    int d = 0;
    for (const DisplayObjectContainer* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

const char* drawSectionName(const DisplayObject& o) {
    // Each distinct name is stored once. Set elements do not move when the table grows, so the
    // pointers handed out stay valid.
    static std::unordered_set<std::string> names;  // the report keeps the pointers
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    const std::string name = "draw " + std::string(status == 0 && plain ? plain : typeid(o).name());
    // The demangled text is allocated with malloc and belongs to the caller. On failure it is
    // null, which free accepts.
    std::free(plain);
    return names.insert(name).first->c_str();
}

} // namespace

void DisplayObjectContainer::render(Painter& painter) {
    // The root has depth 0, so containers at depths 0 to 3 time their children.
    const bool timed = FrameReport::on() && depthOf(*this) < kTimedDrawDepth;
    // Copy: a child's render must not invalidate our iteration.
    for (size_t i = 0; i < children_.size(); ++i) {
        DisplayObjectPtr c = children_[i];
        // Masks are skipped because the objects they cut draw them. A scale of 0 leaves nothing to
        // see and a matrix that cannot be inverted.
        if (!c->visible() || c->alpha() <= 0 || c->scaleX() == 0 || c->scaleY() == 0 || c->isMask()) continue;
        painter.pushState();
        c->setupPainter(painter);
        if (c->mask()) c->drawMask(painter);
        if (timed) {
            TimedSection section(drawSectionName(*c));
            c->render(painter);
        } else {
            c->render(painter);
        }
        // Erased before popState(), so it uses the same transform that drew the mask into the
        // stencil.
        if (c->mask()) c->eraseMask(painter);
        painter.popState();
    }
}

void DisplayObjectContainer::dispose() {
    for (auto& c : children_) {
        c->setParent(nullptr);
        c->dispose();
    }
    children_.clear();
    DisplayObject::dispose();
}

bool DisplayObjectContainer::hasListenerInTree(const std::string& type) const {
    if (hasEventListener(type)) return true;
    for (auto& c : children_)
        if (c->hasListenerInTree(type)) return true;
    return false;
}

void DisplayObjectContainer::collectListeners(const std::string& type, std::vector<DisplayObjectPtr>& targets) const {
    for (const auto& ch : children_) {
        // A parent is listed before its descendants, and so hears the event first.
        if (ch->hasEventListener(type)) targets.push_back(ch);
        if (DisplayObjectContainer* c = ch->asContainer()) c->collectListeners(type, targets);
    }
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    // Collect first: listeners may change the tree while we deliver.
    if (hasEventListener(event.type())) dispatchEvent(event);
    std::vector<DisplayObjectPtr> targets;
    collectListeners(event.type(), targets);
    for (auto& t : targets) {
        // An earlier listener may have disposed this target; the list keeps its memory alive, but
        // it should no longer receive events.
        if (t->isDisposed()) continue;
        t->dispatchEvent(event);
    }
}

} // namespace engine
