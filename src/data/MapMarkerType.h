#pragma once
// The look of a star's marker on the maps: a texture of the atlas "Stars",
// a scale and an alpha. A closed set of nine members.
#include <array>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

class MapMarkerType {
public:
    static const MapMarkerType starRed;
    static const MapMarkerType starYellow;
    static const MapMarkerType starViolet;
    static const MapMarkerType starBlue;
    static const MapMarkerType starBlueWhite;
    static const MapMarkerType blackHole;
    static const MapMarkerType starWhite;
    static const MapMarkerType starJet;
    static const MapMarkerType starOrange;
    static const std::array<const MapMarkerType*, 9> Enum;

    const std::string& Name() const { return _typeName; }
    // The texture of that name in the atlas "Stars" (looked up on first use;
    // nullptr while the atlas is not loaded).
    std::shared_ptr<engine::Texture> texture() const;
    // The member called by its static name ("starRed", "blackHole"); nullptr when none.
    static const MapMarkerType* byMemberName(const std::string& member);
    // The marker look of a body type; nullptr for planets.
    static const MapMarkerType* of(const class PlanetType* type);

    const std::string member;
    const std::string _typeName;
    const double scale;
    const double alpha;

    MapMarkerType(const MapMarkerType&) = delete;
    MapMarkerType& operator=(const MapMarkerType&) = delete;

private:
    MapMarkerType(const char* member, const char* typeName, double scale, double alpha)
        : member(member), _typeName(typeName), scale(scale), alpha(alpha) {}
    mutable std::shared_ptr<engine::Texture> texture_;
};
