#pragma once
// The six interface colours of the menu rows, compared by identity.
#include <cstdint>
#include <string>

class TextColorScreens {
public:
    static const TextColorScreens* const Blue;
    static const TextColorScreens* const Red;
    static const TextColorScreens* const Green;
    static const TextColorScreens* const White;
    static const TextColorScreens* const Gold;
    static const TextColorScreens* const Purple;
    static bool _enumCreated;

    // Only the class itself makes the six; a later call throws
    // std::logic_error("The enum is already created.").
    TextColorScreens(std::string name, uint32_t color);

    std::string _typeName;
    uint32_t _color; // 0xAARRGGBB; consumers use the low 24 bits
    uint32_t rgb() const { return _color & 0xFFFFFFu; }
};
