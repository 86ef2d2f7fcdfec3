#pragma once
// Kinds of volcanic activity a body can show. A closed set made at compile time.
#include <string>
#include <vector>

class VulcanismType {
public:
    const char* _typeName;

    // Display text under "Vulc" + type name; the type name when the dictionary has none.
    std::string Name() const;

    static const VulcanismType No_Vulcanism;
    static const VulcanismType Iron_Magma;
    static const VulcanismType SilicateMagma;
    static const VulcanismType Geysers;
    // Every member in creation order.
    static const std::vector<const VulcanismType*>& all();
};
