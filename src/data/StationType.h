#pragma once
// The six station kinds and how a station's picture is composed: the first
// texture of the station atlas whose name begins with the kind's name, drawn
// once or as rotated copies around a pivot.
#include <cstdint>
#include <string>
#include <vector>

class StationType {
public:
    // Throws std::logic_error("The enum is already created.") once the six kinds exist.
    StationType(const std::string& typeName, int32_t parts, double partsPivot);

    const std::string& Name() const { return _typeName; }

    std::string _typeName;
    int32_t _parts = 1;
    double _partsPivot = 0;

    static const StationType OrbitalDark;
    static const StationType OrbitalWhite;
    static const StationType NovaStation;
    static const StationType FarmStation;
    static const StationType StationHighTech;
    static const StationType AsteroidStation;

    // Every kind in creation order, and their names at the same indices.
    static std::vector<const StationType*> Enum;
    static std::vector<std::string> enum_str;
    static bool _enumCreated;

    // The kind of that name, or null.
    static const StationType* GetByName(const std::string& name);
};
