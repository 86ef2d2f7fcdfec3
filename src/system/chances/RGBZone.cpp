/*
 * Defines the four zones and reads a zone's rating out of a packed pixel by shifting.
 */
#include "system/chances/RGBZone.h"

const RGBZone RGBZone::NoZone("All", -1);
const RGBZone RGBZone::Center("Red", 16);
const RGBZone RGBZone::OuterArmSide("Green", 8);
const RGBZone RGBZone::AnomalyZones("Blue", 0);
const std::array<const RGBZone*, 4> RGBZone::Enum{&RGBZone::NoZone, &RGBZone::Center, &RGBZone::OuterArmSide,
                                                   &RGBZone::AnomalyZones};

uint32_t RGBZone::channelOf(uint32_t pixel) const {
    // NoZone has a shift of -1, and shifting by a negative count is undefined.
    if (shift_ < 0) return 0;
    // For pixel 0x804020, Center gives 0x80, OuterArmSide 0x40 and AnomalyZones 0x20.
    return (pixel >> shift_) & 0xFFu;
}

const RGBZone* RGBZone::byMemberName(const std::string& member) {
    if (member == "Center") return &Center;
    if (member == "OuterArmSide") return &OuterArmSide;
    if (member == "AnomalyZones") return &AnomalyZones;
    return &NoZone;
}
