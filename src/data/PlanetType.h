#pragma once
// Every kind of celestial body the game knows: 16 planet types, the asteroid
// belt and 58 kinds of star and stellar remnant, with their exploration value,
// generation weight, display colour, size range, map marker, temperature range,
// galaxy zone and fuel flag. The table is fixed at compile time.
#include <cstdint>
#include <span>
#include <string>

class PlanetType {
public:
    int32_t _id;          // position in Enum: 0-15 planets, 16 Asteroids, 17+ stars and remnants
    int32_t sizeFrom;     // smallest disc diameter in pixels (scaled)
    int32_t sizeTo;       // largest disc diameter in pixels (scaled)
    bool fuel;
    int32_t chance;       // weight when generation picks a type
    int32_t tempFrom;
    int32_t tempTo;
    uint32_t color;       // ARGB
    int32_t costDisc;
    int32_t costLifeZone;
    int32_t index;        // running number in its group; -1 for Asteroids
    const char* _typeName;
    // Map marker look and galaxy zone, by member name of the galaxy's own
    // enumerations ("starRed", "NoZone"); no marker on planets (nullptr).
    const char* mapMarker;
    const char* zone;
    mutable double statisticGen;
    mutable double statisticReal;

    std::string typeName() const { return _typeName; }
    // Texts under type name + "Name" / "NameS" / "Desc"; the first two fall back
    // to the type name, the description to "".
    std::string Name() const;
    std::string NameShort() const;
    std::string Description() const;

    bool isPlanet() const { return _id < 16; }
    bool isStar() const { return _id > 16; }

    // The first member whose type name is `name`; nullptr when none.
    static const PlanetType* FindByTypeName(const std::string& name);

    static constexpr int COUNT = 75;
    // All members in creation order; Enum[i]._id == i.
    static const std::span<const PlanetType> Enum;

    static const PlanetType* const planetEarth;
    static const PlanetType* const planetGasGiantType1;
    static const PlanetType* const planetGasGiantType2;
    static const PlanetType* const planetGasGiantType3;
    static const PlanetType* const planetGasGiantType4;
    static const PlanetType* const planetGasGiantType5;
    static const PlanetType* const planetGasGiantHelium;
    static const PlanetType* const planetGasGiantAmmoniaLife;
    static const PlanetType* const planetGasGiantWaterLife;
    static const PlanetType* const planetWaterWorld;
    static const PlanetType* const planetIcy;
    static const PlanetType* const planetRocky;
    static const PlanetType* const planetHighMetal;
    static const PlanetType* const planetMetalRich;
    static const PlanetType* const planetAmmonia;
    static const PlanetType* const planetWaterGiant;
    static const PlanetType* const Asteroids;
    static const PlanetType* const StarM_RedDwarf;
    static const PlanetType* const StarK_YellowOrange;
    static const PlanetType* const StarG_WhiteYellow;
    static const PlanetType* const StarF_White;
    static const PlanetType* const StarA_BlueWhite;
    static const PlanetType* const StarB_BlueWhite;
    static const PlanetType* const StarO_BlueWhite;
    static const PlanetType* const StarWolfRayetW;
    static const PlanetType* const StarWolfRayetWC;
    static const PlanetType* const StarWolfRayetWN;
    static const PlanetType* const StarWolfRayetWNC;
    static const PlanetType* const StarWolfRayetWO;
    static const PlanetType* const StarD_WhiteDwarfDA;
    static const PlanetType* const StarD_WhiteDwarfDAV;
    static const PlanetType* const StarD_WhiteDwarfDZ;
    static const PlanetType* const StarD_WhiteDwarfDB;
    static const PlanetType* const StarD_WhiteDwarfDBV;
    static const PlanetType* const StarD_WhiteDwarfDC;
    static const PlanetType* const StarD_WhiteDwarfDCV;
    static const PlanetType* const StarD_WhiteDwarfDO;
    static const PlanetType* const StarD_WhiteDwarfDOV;
    static const PlanetType* const StarD_WhiteDwarfDQ;
    static const PlanetType* const StarD_WhiteDwarfDX;
    static const PlanetType* const StarHerbigA;
    static const PlanetType* const StarHerbigB;
    static const PlanetType* const StarL_BrownDwarf;
    static const PlanetType* const StarT_BrownDwarf;
    static const PlanetType* const StarT_TauriG;
    static const PlanetType* const StarT_TauriK;
    static const PlanetType* const StarT_TauriF;
    static const PlanetType* const StarT_TauriM;
    static const PlanetType* const StarY_BrownDwarf;
    static const PlanetType* const StarN_Burster;
    static const PlanetType* const StarN_RadioPulsar;
    static const PlanetType* const StarN_PulsarMillisecond;
    static const PlanetType* const StarN_Magnetar;
    static const PlanetType* const StarN_XRay;
    static const PlanetType* const StarN_Quark;
    static const PlanetType* const StarPreon;
    static const PlanetType* const BlackHole;
    static const PlanetType* const StarK_OrangeGiant;
    static const PlanetType* const StarM_RedGiant;
    static const PlanetType* const StarG_YellowGiant;
    static const PlanetType* const StarF_YellowGiant;
    static const PlanetType* const StarM_RedSupergiant;
    static const PlanetType* const StarF_WhiteSupergiant;
    static const PlanetType* const StarA_BlueWhiteSupergiant;
    static const PlanetType* const StarB_BlueWhiteSupergiant;
    static const PlanetType* const StarO_BlueSupergiant;
    static const PlanetType* const StarO_Hypergiant;
    static const PlanetType* const StarCarbonCR;
    static const PlanetType* const StarCarbonCHd;
    static const PlanetType* const StarCarbonCH;
    static const PlanetType* const StarCarbonCJ;
    static const PlanetType* const StarCarbonCN;
    static const PlanetType* const StarCarbonCS;
    static const PlanetType* const StarCarbonMS;
    static const PlanetType* const StarCarbonS;

    // Scaling of the table's size arguments to stored pixels.
    static constexpr int32_t scaledSize(int32_t id, int32_t arg) {
        int32_t v = static_cast<int32_t>(arg * 3.3);           // small table constants: always in range
        if (id <= 16) v = static_cast<int32_t>(v * 1.5);
        return v;
    }
};
