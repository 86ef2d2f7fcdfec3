#pragma once
// The galaxy zone a star type belongs to, rated by one colour channel of the
// zone picture: none (accepted anywhere), red (the centre), green (the arms)
// or blue (the anomaly zones). A closed set of four members.
#include <array>
#include <cstdint>
#include <string>

class RGBZone {
public:
    static const RGBZone NoZone;
    static const RGBZone Center;
    static const RGBZone OuterArmSide;
    static const RGBZone AnomalyZones;
    static const std::array<const RGBZone*, 4> Enum;

    const std::string& Name() const { return _typeName; }
    // The channel value of a zone-picture pixel that rates this zone (0 for NoZone).
    uint32_t channelOf(uint32_t pixel) const;
    // The member called by its static name ("NoZone", "Center", ...); NoZone when none.
    static const RGBZone* byMemberName(const std::string& member);

    RGBZone(const RGBZone&) = delete;
    RGBZone& operator=(const RGBZone&) = delete;

private:
    RGBZone(const char* typeName, int32_t shift) : _typeName(typeName), shift_(shift) {}
    std::string _typeName;
    int32_t shift_;  // bit position of the channel, -1 for none
};
