#include "engine/ui/LayoutPass.h"

#include <memory>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/ui/FeathersControl.h"

namespace engine {

namespace {

void visit(DisplayObject& o);

void visitChildren(DisplayObjectContainer& c) {
    // By index, re-reading the count: a control's validation may change its children.
    for (int i = 0; i < c.numChildren(); ++i) {
        DisplayObject* child = c.getChildAt(i);
        if (!child || !child->visible() || child->alpha() <= 0 || child->scaleX() == 0 || child->scaleY() == 0 ||
            child->isMask())
            continue;
        // Held: a validation that removes the child must not free it mid-visit.
        const std::shared_ptr<DisplayObject> keep = child->shared_from_this();
        const std::shared_ptr<DisplayObject> mask = child->mask();
        if (mask) visit(*mask);
        visit(*child);
    }
}

void visit(DisplayObject& o) {
    if (auto* fc = dynamic_cast<FeathersControl*>(&o)) fc->validate();
    if (DisplayObjectContainer* c = o.asContainer()) visitChildren(*c);
}

} // namespace

void LayoutPass::run(DisplayObject& root) { visit(root); }

} // namespace engine
