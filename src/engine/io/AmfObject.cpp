/*
 * Finds members by name with linear scans, sealed ones first, so a sealed member hides a dynamic
 * one of the same name. get() and set() build on find(), whose pointers lead into the vectors and
 * may dangle once a member is added or removed.
 */
#include "engine/io/AmfObject.h"

namespace engine {

const AmfValue* AmfObject::find(std::string_view name) const {
    for (const auto& [k, v] : sealed)
        if (k == name) return &v;
    for (const auto& [k, v] : dynamicMembers)
        if (k == name) return &v;
    return nullptr;
}

AmfValue* AmfObject::find(std::string_view name) {
    return const_cast<AmfValue*>(static_cast<const AmfObject*>(this)->find(name));
}

AmfValue AmfObject::get(std::string_view name) const {
    const AmfValue* v = find(name);
    return v ? *v : AmfValue();
}

void AmfObject::set(std::string name, AmfValue value) {
    // Overwriting in place keeps the member's position in the order.
    if (AmfValue* v = find(name)) {
        *v = std::move(value);
        return;
    }
    dynamicMembers.emplace_back(std::move(name), std::move(value));
}

bool AmfObject::remove(std::string_view name) {
    for (auto it = dynamicMembers.begin(); it != dynamicMembers.end(); ++it) {
        if (it->first == name) {
            dynamicMembers.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace engine
