/*
 * Keeps a list of items of any type and tells its listeners about changes. The vector is changed
 * before the event is sent, so a listener reads the new contents. An index outside the list is
 * logged and sends no event when replacing or removing.
 */
#include "engine/ui/ArrayCollection.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

std::vector<std::any> ArrayCollection::fromStrings(const std::vector<std::string>& texts) {
    std::vector<std::any> out;
    for (const auto& t : texts) out.emplace_back(t);
    return out;
}

const std::any* ArrayCollection::getItemAt(int index) const {
    if (index < 0 || index >= length()) return nullptr;
    // Points into the vector, so it must not be kept across a change to the collection.
    return &items_[size_t(index)];
}

void ArrayCollection::addItem(std::any item) {
    items_.push_back(std::move(item));
    dispatchEventWith(EventType::CHANGE);
}

void ArrayCollection::addItemAt(std::any item, int index) {
    // With three items, index 9 appends and index -1 inserts at the front.
    index = std::clamp(index, 0, length());
    items_.insert(items_.begin() + index, std::move(item));
    dispatchEventWith(EventType::CHANGE);
}

void ArrayCollection::setItemAt(std::any item, int index) {
    if (index < 0 || index >= length()) {
        Log::error("collection: no item at index " + std::to_string(index));
        return;
    }
    items_[size_t(index)] = std::move(item);
    dispatchEventWith(EventType::CHANGE);
}

void ArrayCollection::removeItemAt(int index) {
    if (index < 0 || index >= length()) {
        Log::error("collection: no item at index " + std::to_string(index));
        return;
    }
    items_.erase(items_.begin() + index);
    dispatchEventWith(EventType::CHANGE);
}

void ArrayCollection::removeAll() {
    items_.clear();
    dispatchEventWith(EventType::CHANGE);
}

} // namespace engine
