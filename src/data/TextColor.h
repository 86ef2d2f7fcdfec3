#pragma once
// The four colours of HUD messages (ARGB with a full alpha byte).
#include <array>
#include <cstdint>

class TextColor {
public:
    static const TextColor Blue, Red, Green, BlueLight;
    static const std::array<const TextColor*, 4> AllTypes;

    const char* const _typeName;
    const uint32_t _color;

    TextColor(const TextColor&) = delete;
    TextColor& operator=(const TextColor&) = delete;

private:
    constexpr TextColor(const char* n, uint32_t c) : _typeName(n), _color(c) {}
};
