#pragma once
// An object of the object stream that is not externalisable: anonymous
// (className empty, dynamic) or typed by a class alias with sealed members.
// Sealed members keep their traits order; dynamic members keep insertion order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/AmfValue.h"

namespace engine {

class AmfObject {
public:
    std::string className;
    bool dynamic = true;
    std::vector<std::pair<std::string, AmfValue>> sealed;
    std::vector<std::pair<std::string, AmfValue>> dynamicMembers;

    const AmfValue* find(std::string_view name) const;
    AmfValue* find(std::string_view name);
    // Undefined when the member does not exist.
    AmfValue get(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Replaces an existing member (sealed or dynamic) or adds a dynamic one.
    void set(std::string name, AmfValue value);
    // Removes a dynamic member; sealed members cannot be removed.
    bool remove(std::string_view name);
};

} // namespace engine
