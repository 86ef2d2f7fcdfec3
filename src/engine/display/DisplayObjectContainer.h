#pragma once
// A display object with children. It owns them (shared ownership: game objects
// may also be held by their managers); disposing a container disposes its children.
#include <functional>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    template <typename T> T* addChild(std::shared_ptr<T> child) {
        T* raw = child.get();
        addChildAt(std::move(child), static_cast<int>(children_.size()));
        return raw;
    }
    template <typename T> T* addChildAt(std::shared_ptr<T> child, int index) {
        T* raw = child.get();
        addChildAtImpl(std::static_pointer_cast<DisplayObject>(std::move(child)), index);
        return raw;
    }
    // Taking a child off returns the last owning reference the container had.
    DisplayObjectPtr removeChild(DisplayObject* child, bool dispose = false);
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;     // negative counts from the end
    DisplayObjectPtr getChildPtr(const DisplayObject* child) const;
    DisplayObject* getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    bool contains(const DisplayObject* child) const;
    // Stable sort: children that compare equal keep their order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);

    Rectangle getBounds(DisplayObject* targetSpace) override;
    DisplayObject* hitTest(const Point& localPoint) override;
    void render(Painter& painter) override;
    void dispose() override;
    bool hasListenerInTree(const std::string& type) const override;

    DisplayObjectContainer* asContainer() override { return this; }

    // Sends an event to this object and every descendant (no bubbling).
    void broadcastEvent(Event& event);

    const std::vector<DisplayObjectPtr>& children() const { return children_; }

private:
    void addChildAtImpl(DisplayObjectPtr child, int index);
    // Adds every descendant that listens for `type` to `targets`, in tree order.
    void collectListeners(const std::string& type, std::vector<DisplayObjectPtr>& targets) const;
    std::vector<DisplayObjectPtr> children_;
};

// The plain container the game builds its scenes from.
class Sprite : public DisplayObjectContainer {};

} // namespace engine
