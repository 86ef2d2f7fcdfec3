#pragma once
// A scroller whose items are added like children of a container.
#include "engine/ui/Scroller.h"

namespace engine {

class ScrollContainer : public Scroller {
public:
    static constexpr const char* ALTERNATE_STYLE_NAME_TOOLBAR = "feathers-toolbar-scroll-container";

    const char* styleClassName() const override { return "ScrollContainer"; }

    // Items go into the scrolled content.
    template <typename T> T* addItem(std::shared_ptr<T> item) {
        initializeNow();
        return viewPort()->addChild(std::move(item));
    }
    void removeItem(DisplayObject* item, bool dispose = false);
    int numItems() const { return viewPort() ? viewPort()->numChildren() : 0; }
    DisplayObject* getItemAt(int i) const { return viewPort() ? viewPort()->getChildAt(i) : nullptr; }
};

} // namespace engine
