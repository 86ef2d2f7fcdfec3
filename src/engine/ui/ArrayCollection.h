#pragma once
// The items a list, tab bar, picker or button group shows; sends "change"
// when items are added, removed or replaced.
#include <any>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace engine {

class ArrayCollection : public EventDispatcher {
public:
    ArrayCollection() = default;
    explicit ArrayCollection(std::vector<std::any> items) : items_(std::move(items)) {}
    // Items that are plain texts.
    static std::vector<std::any> fromStrings(const std::vector<std::string>& texts);

    int length() const { return int(items_.size()); }
    // Null for an index out of range.
    const std::any* getItemAt(int index) const;
    void addItem(std::any item);
    void addItemAt(std::any item, int index);
    void setItemAt(std::any item, int index);
    void removeItemAt(int index);
    void removeAll();
    const std::vector<std::any>& data() const { return items_; }

private:
    std::vector<std::any> items_;
};

} // namespace engine
