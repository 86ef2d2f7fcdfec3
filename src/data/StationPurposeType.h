#pragma once
// What a station is for; the HUD picks one for the station the player docks
// at, and the station shop's module lists depend on it.
#include <string>
#include <vector>

class StationPurposeType {
public:
    // Throws std::logic_error("The enum is already created.") once the four members exist.
    explicit StationPurposeType(const std::string& typeName);

    const std::string& Name() const { return _typeName; }
    std::string _typeName;

    static const StationPurposeType HiTech;
    static const StationPurposeType TraderPost;
    static const StationPurposeType Industrial;
    static const StationPurposeType Military;

    static std::vector<const StationPurposeType*> Enum;
    static std::vector<std::string> enum_str;
    static bool _enumCreated;
};
