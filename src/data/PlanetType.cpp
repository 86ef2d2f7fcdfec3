/*
 * Holds the fixed table of 75 body types and the ways to reach a row: walking Enum, a named
 * pointer or a search by type name. The helper T turns each short row into a PlanetType at compile
 * time, scaling its sizes and deriving one index from its id. All these ways lead to the same
 * objects in kTypes, so two types can be compared by address. The type names double as keys: the
 * language texts are built from them and MarketType lists bodies by them, so renaming one affects
 * both.
 */
#include "data/PlanetType.h"

#include "base/lang.h"

namespace {

// Takes its arguments in the order of the table's columns, which is not the order of the values
// handed to PlanetType. costDisc, costLifeZone and chance are neighbours of the same integer type,
// so two swapped numbers in a row compile without complaint. It has to stay constexpr, because
// kTypes is constinit and a step that needs run time would stop the build.
constexpr PlanetType T(int32_t id, int32_t costDisc, int32_t costLifeZone, int32_t chance, const char* typeName,
                       uint32_t color, int32_t sizeFrom, int32_t sizeTo, const char* mapMarker, int32_t tempFrom,
                       int32_t tempTo, const char* zone, bool fuel) {
    // The values are positional, so they must follow PlanetType's own order. The conditional index
    // restarts at the stars: planet 3 keeps 3, star 17 gets 0 and star 20 gets 3, so it is unique
    // only within its group. Asteroids, id 16, gets 16 - 17 = -1, which must not be used as an
    // array index. The sizes in the table are raw; for id 17 scaledSize receives 110 and 120
    // together with the id. The two closing zeros are the same for every row.
    return PlanetType{id,
                      PlanetType::scaledSize(id, sizeFrom),
                      PlanetType::scaledSize(id, sizeTo),
                      fuel,
                      chance,
                      tempFrom,
                      tempTo,
                      color,
                      costDisc,
                      costLifeZone,
                      id < 16 ? id : id - 17,
                      typeName,
                      mapMarker,
                      zone,
                      0.0,
                      0.0};
}

// Each row's id equals its position, and the pointers below pick rows by position. Rows 0 to 15
// are planets, 16 is the asteroids and 17 to 74 are stars and stellar remnants. Inserting a row in
// the middle would shift every later pointer onto the wrong body and break the id arithmetic in T,
// so a new type belongs at the end, with COUNT raised to match. The marker column holds a
// MapMarkerType member name or null, and a misspelt one would make MapMarkerType::of return
// nullptr.
constinit const PlanetType kTypes[PlanetType::COUNT] = {
    T(0, 1100000, 1100000, 15000, "EarthLikePlanet", 0xFF64B660u, 50, 65, nullptr, 273, 353, "NoZone", false), // 0 planetEarth
    T(1, 16000, 16000, 125000, "GasGiantClassI", 0xFFCC9175u, 90, 100, nullptr, 70, 160, "NoZone", false), // 1 planetGasGiantType1
    T(2, 30000, 30000, 75000, "GasGiantClassII", 0xFFE8C8DEu, 90, 100, nullptr, 200, 300, "NoZone", false), // 2 planetGasGiantType2
    T(3, 4000, 4000, 1200, "GasGiantClassIII", 0xFF5676B6u, 90, 100, nullptr, 350, 800, "NoZone", false), // 3 planetGasGiantType3
    T(4, 4500, 4500, 11200, "GasGiantClassIV", 0xFFBA6767u, 90, 100, nullptr, 900, 1300, "NoZone", false), // 4 planetGasGiantType4
    T(5, 270000, 270000, 1120, "GasGiantClassV", 0xFFDBD9C7u, 90, 100, nullptr, 1400, 1900, "NoZone", false), // 5 planetGasGiantType5
    T(6, 320000, 320000, 1000, "HeliumRichGasGiant", 0xFFC17F3Eu, 90, 100, nullptr, 270, 1800, "NoZone", false), // 6 planetGasGiantHelium
    T(7, 80000, 190000, 32000, "GasGiantwithAmmoniaLife", 0xFFA1AD8Eu, 90, 100, nullptr, 110, 170, "NoZone", false), // 7 planetGasGiantAmmoniaLife
    T(8, 127000, 290000, 75000, "GasGiantwithWaterLife", 0xFF8EAAADu, 90, 100, nullptr, 160, 250, "NoZone", false), // 8 planetGasGiantWaterLife
    T(9, 450000, 450000, 118000, "WaterWorld", 0xFF419AD3u, 55, 70, nullptr, 250, 333, "NoZone", false), // 9 planetWaterWorld
    T(10, 1500, 1500, 1298000, "IcePlanet", 0xFFF6F6F6u, 50, 75, nullptr, 0, 220, "NoZone", false), // 10 planetIcy
    T(11, 1700, 90000, 740000, "RockPlanet", 0xFFADA997u, 50, 75, nullptr, 175, 500, "NoZone", false), // 11 planetRocky
    T(12, 58000, 180000, 1180000, "HighMetalPlanet", 0xFFA8A8A8u, 50, 75, nullptr, 250, 1100, "NoZone", false), // 12 planetHighMetal
    T(13, 90000, 280000, 100000, "MetalRichPlanet", 0xFF7A7A7Au, 50, 80, nullptr, 250, 1800, "NoZone", false), // 13 planetMetalRich
    T(14, 620000, 620000, 15000, "AmmoniaPlanet", 0xFFA1AD8Eu, 55, 70, nullptr, 250, 353, "NoZone", false), // 14 planetAmmonia
    T(15, 1150000, 1150000, 1300, "WaterGiant", 0xFF419AD3u, 71, 90, nullptr, 240, 333, "NoZone", false), // 15 planetWaterGiant
    T(16, 0, 0, 1240000, "Asteroids", 0xFF64B660u, 50, 65, nullptr, 0, 5000, "NoZone", false), // 16 Asteroids
    T(17, 1200, 1200, 1000000, "M-RedDwarf", 0xFFCF3A38u, 110, 120, "starRed", -1, -1, "NoZone", true), // 17 StarM_RedDwarf
    T(18, 1200, 1200, 780000, "K-YellowOrange", 0xFFD19837u, 130, 140, "starOrange", -1, -1, "NoZone", true), // 18 StarK_YellowOrange
    T(19, 1200, 1200, 250000, "G-WhiteYellow", 0xFFDBD670u, 140, 150, "starYellow", -1, -1, "NoZone", true), // 19 StarG_WhiteYellow
    T(20, 1200, 1200, 350000, "F-White", 0xFFF4F2DCu, 150, 160, "starWhite", -1, -1, "NoZone", true), // 20 StarF_White
    T(21, 1200, 1200, 180000, "A-BlueWhite", 0xFFB1D1D8u, 170, 180, "starBlueWhite", -1, -1, "NoZone", true), // 21 StarA_BlueWhite
    T(22, 120000, 120000, 40000, "B-BlueWhite", 0xFF559CBAu, 200, 220, "starBlue", -1, -1, "OuterArmSide", true), // 22 StarB_BlueWhite
    T(23, 450000, 450000, 3200, "O-BlueWhite", 0xFF8280E5u, 230, 245, "starViolet", -1, -1, "OuterArmSide", true), // 23 StarO_BlueWhite
    T(24, 1500600, 1500600, 7, "WolfRayetStar", 0xFF96E6FBu, 190, 200, "starViolet", -1, -1, "Center", false), // 24 StarWolfRayetW
    T(25, 400000, 400000, 148, "WC-WolfRayetStar", 0xFF96E6FBu, 190, 200, "starBlue", -1, -1, "Center", false), // 25 StarWolfRayetWC
    T(26, 450000, 450000, 111, "WN-WolfRayetStar", 0xFF96E6FBu, 190, 200, "starViolet", -1, -1, "Center", false), // 26 StarWolfRayetWN
    T(27, 430000, 430000, 118, "WNC-WolfRayetStar", 0xFF96E6FBu, 190, 200, "starYellow", -1, -1, "Center", false), // 27 StarWolfRayetWNC
    T(28, 250000, 250000, 355, "WO-WolfRayetStar", 0xFF96E6FBu, 190, 200, "starViolet", -1, -1, "Center", false), // 28 StarWolfRayetWO
    T(29, 12000, 12000, 37700, "DA-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 29 StarD_WhiteDwarfDA
    T(30, 40000, 40000, 4160, "DAV-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 30 StarD_WhiteDwarfDAV
    T(31, 110000, 110000, 1780, "DAZ-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 31 StarD_WhiteDwarfDZ
    T(32, 18000, 18000, 6500, "DB-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 32 StarD_WhiteDwarfDB
    T(33, 170000, 170000, 1300, "DBV-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 33 StarD_WhiteDwarfDBV
    T(34, 11000, 11000, 57000, "DC-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 34 StarD_WhiteDwarfDC
    T(35, 18000, 18000, 5070, "DCV-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 35 StarD_WhiteDwarfDCV
    T(36, 200000, 200000, 60, "DO-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 36 StarD_WhiteDwarfDO
    T(37, 280000, 280000, 35, "DOV-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 37 StarD_WhiteDwarfDOV
    T(38, 190000, 190000, 100, "DQ-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 38 StarD_WhiteDwarfDQ
    T(39, 250000, 250000, 40, "DX-WhiteDwarf", 0xFFC7DCE0u, 120, 120, "starWhite", -1, -1, "OuterArmSide", false), // 39 StarD_WhiteDwarfDX
    T(40, 17000, 17000, 900, "HerbigAeStar", 0xFF96E6FBu, 150, 200, "starBlueWhite", -1, -1, "OuterArmSide", false), // 40 StarHerbigA
    T(41, 100600, 100600, 380, "HerbigBeStar", 0xFF96EEFBu, 150, 200, "starBlue", -1, -1, "OuterArmSide", false), // 41 StarHerbigB
    T(42, 1200, 1200, 500000, "L-BrownDwarf", 0xFF8E4D68u, 100, 110, "starRed", 0, 0, "NoZone", false), // 42 StarL_BrownDwarf
    T(43, 1200, 1200, 250000, "T-BrownDwarf", 0xFF572651u, 90, 100, "starRed", 0, 0, "NoZone", false), // 43 StarT_BrownDwarf
    T(44, 1200, 1200, 40000, "TauriG", 0xFFDBD670u, 140, 155, "starYellow", 0, 0, "NoZone", false), // 44 StarT_TauriG
    T(45, 1200, 1200, 25000, "TauriK", 0xFFD19837u, 130, 145, "starOrange", 0, 0, "NoZone", false), // 45 StarT_TauriK
    T(46, 1200, 1200, 10000, "TauriF", 0xFF559CBAu, 200, 210, "starWhite", 0, 0, "NoZone", false), // 46 StarT_TauriF
    T(47, 1200, 1200, 5000, "TauriM", 0xFFCF3A38u, 100, 120, "starRed", 0, 0, "NoZone", false), // 47 StarT_TauriM
    T(48, 1200, 1200, 75000, "Y-BrownDwarf", 0xFFD88B82u, 80, 90, "starRed", 0, 0, "NoZone", false), // 48 StarY_BrownDwarf
    T(49, 20000, 20000, 5000, "BursterPulsar", 0xFF82C6FFu, 30, 40, "starJet", -1, -1, "AnomalyZones", false), // 49 StarN_Burster
    T(50, 20000, 20000, 40000, "RadioPulsar", 0xFF82C6FFu, 30, 40, "starJet", -1, -1, "OuterArmSide", false), // 50 StarN_RadioPulsar
    T(51, 35000, 35000, 5000, "MillisecondPulsar", 0xFF82C6FFu, 40, 50, "starJet", -1, -1, "AnomalyZones", false), // 51 StarN_PulsarMillisecond
    T(52, 920000, 920000, 125, "SoftGammaRepeaterMagnetar", 0xFF8297FFu, 50, 60, "starJet", -1, -1, "AnomalyZones", false), // 52 StarN_Magnetar
    T(53, 21000, 21000, 100, "AnomalousX-rayMagnetar", 0xFF82D4FFu, 50, 60, "starJet", -1, -1, "AnomalyZones", false), // 53 StarN_XRay
    T(54, 1800000, 1800000, 15, "Quarkstar", 0xFF82DDFFu, 40, 40, "starViolet", -1, -1, "Center", false), // 54 StarN_Quark
    T(55, 13000000, 13000000, 0, "Preonstar", 0xFFC4B9CBu, 30, 30, "starViolet", -1, -1, "Center", false), // 55 StarPreon
    T(56, 24000, 24000, 1300, "BlackHole", 0xFF000000u, 30, 50, "blackHole", -1, -1, "Center", false), // 56 BlackHole
    T(57, 1200, 1200, 2350, "K-RedGiant", 0xFFD19837u, 180, 190, "starOrange", -1, -1, "OuterArmSide", true), // 57 StarK_OrangeGiant
    T(58, 1200, 1200, 3600, "M-RedGiant", 0xFFCF3A38u, 190, 200, "starRed", -1, -1, "OuterArmSide", true), // 58 StarM_RedGiant
    T(59, 1200, 1200, 700, "G-YellowGiant", 0xFFDBD670u, 200, 210, "starYellow", -1, -1, "OuterArmSide", true), // 59 StarG_YellowGiant
    T(60, 1200, 1200, 500, "F-YellowGiant", 0xFFF4F2DCu, 200, 210, "starWhite", -1, -1, "OuterArmSide", true), // 60 StarF_YellowGiant
    T(61, 8900, 8900, 120, "M-RedSupergiant", 0xFFCF3A38u, 260, 260, "starRed", -1, -1, "OuterArmSide", true), // 61 StarM_RedSupergiant
    T(62, 1200, 1200, 375, "F-YellowSupergiant", 0xFFF4F2DCu, 210, 250, "starWhite", -1, -1, "OuterArmSide", true), // 62 StarF_WhiteSupergiant
    T(63, 1200, 1200, 1125, "A-BlueWhiteSupergiant", 0xFFB1D1D8u, 210, 250, "starBlueWhite", -1, -1, "OuterArmSide", true), // 63 StarA_BlueWhiteSupergiant
    T(64, 1200, 1200, 320, "B-BlueWhiteSupergiant", 0xFF559CBAu, 230, 250, "starBlue", -1, -1, "OuterArmSide", true), // 64 StarB_BlueWhiteSupergiant
    T(65, 1200, 1200, 220, "O-BlueSupergiant", 0xFF8280E5u, 250, 260, "starViolet", -1, -1, "OuterArmSide", true), // 65 StarO_BlueSupergiant
    T(66, 290000, 290000, 60, "O-Hypergiant", 0xFF8280E5u, 270, 290, "starViolet", -1, -1, "OuterArmSide", true), // 66 StarO_Hypergiant
    T(67, 25000, 25000, 2500, "CarbonC-RStar", 0xFFDBD670u, 190, 200, "starRed", 0, 0, "NoZone", false), // 67 StarCarbonCR
    T(68, 35000, 35000, 800, "CarbonC-HdStar", 0xFFDBD670u, 200, 210, "starRed", 0, 0, "NoZone", false), // 68 StarCarbonCHd
    T(69, 32000, 32000, 2100, "CarbonC-HStar", 0xFFDBD670u, 200, 210, "starRed", 0, 0, "NoZone", false), // 69 StarCarbonCH
    T(70, 33000, 33000, 1950, "CarbonC-JStar", 0xFFDBD670u, 190, 200, "starRed", 0, 0, "NoZone", false), // 70 StarCarbonCJ
    T(71, 1500, 1500, 17200, "CarbonC-NStar", 0xFFDBD670u, 210, 220, "starRed", 0, 0, "NoZone", false), // 71 StarCarbonCN
    T(72, 10000, 10000, 5000, "CarbonC-SStar", 0xFFDBD670u, 190, 200, "starRed", 0, 0, "NoZone", false), // 72 StarCarbonCS
    T(73, 1800, 1800, 27000, "CarbonM-SStar", 0xFFDBD670u, 190, 200, "starRed", 0, 0, "NoZone", false), // 73 StarCarbonMS
    T(74, 1200, 1200, 28500, "S-Star", 0xFFDBD670u, 200, 220, "starRed", 0, 0, "NoZone", false), // 74 StarCarbonS
};

// Gives the three text getters below one common path to the language table; the fallback is what
// the player sees when the key has no text.
std::string text(const std::string& key, const std::string& fallback) {
    return lang::textOr(key, fallback);
}

} // namespace

// A view, not a copy: it owns nothing and stays valid because kTypes lives as long as the program.
// Walk it by reference, since a copied element has another address and would fail every comparison
// with the pointers below.
const std::span<const PlanetType> PlanetType::Enum{kTypes, PlanetType::COUNT};

// The row numbers are written by hand, and a wrong one compiles and silently names another body.
// The pointers are constant addresses, so they are set before any run-time initialiser in another
// file can read them.
const PlanetType* const PlanetType::planetEarth = &kTypes[0];
// The five classes share the raw size range 90 to 100 and differ in temperature. Their ranges
// leave gaps: 180 lies between 70-160 and 200-300 and belongs to none of them.
const PlanetType* const PlanetType::planetGasGiantType1 = &kTypes[1];
const PlanetType* const PlanetType::planetGasGiantType2 = &kTypes[2];
const PlanetType* const PlanetType::planetGasGiantType3 = &kTypes[3];
const PlanetType* const PlanetType::planetGasGiantType4 = &kTypes[4];
const PlanetType* const PlanetType::planetGasGiantType5 = &kTypes[5];
// Its range of 270 to 1800 overlaps those of classes II to V, so a temperature alone does not
// settle the kind of gas giant.
const PlanetType* const PlanetType::planetGasGiantHelium = &kTypes[6];
// One of the five rows whose two costs differ: 80000 for costDisc, 190000 for costLifeZone. The
// others are rows 8, 11, 12 and 13.
const PlanetType* const PlanetType::planetGasGiantAmmoniaLife = &kTypes[7];
const PlanetType* const PlanetType::planetGasGiantWaterLife = &kTypes[8];
const PlanetType* const PlanetType::planetWaterWorld = &kTypes[9];
// The pointer's name is not the search key: FindByTypeName needs "IcePlanet" here and "RockPlanet"
// for the next one.
const PlanetType* const PlanetType::planetIcy = &kTypes[10];
const PlanetType* const PlanetType::planetRocky = &kTypes[11];
const PlanetType* const PlanetType::planetHighMetal = &kTypes[12];
const PlanetType* const PlanetType::planetMetalRich = &kTypes[13];
const PlanetType* const PlanetType::planetAmmonia = &kTypes[14];
const PlanetType* const PlanetType::planetWaterGiant = &kTypes[15];
// Neither planet nor star in the index made by T, where it gets -1. Its temperature range, 0 to
// 5000, covers that of every planet row, and both costs are 0.
const PlanetType* const PlanetType::Asteroids = &kTypes[16];
// From this row on each type names a map marker, while rows 0 to 16 have none. The temperatures
// are no longer ranges either: both ends are -1 or both are 0. The fuel flag is set for rows 17 to
// 23 and again for 57 to 66, and nowhere else.
const PlanetType* const PlanetType::StarM_RedDwarf = &kTypes[17];
const PlanetType* const PlanetType::StarK_YellowOrange = &kTypes[18];
const PlanetType* const PlanetType::StarG_WhiteYellow = &kTypes[19];
const PlanetType* const PlanetType::StarF_White = &kTypes[20];
const PlanetType* const PlanetType::StarA_BlueWhite = &kTypes[21];
// The first star row tied to a zone, "OuterArmSide"; the five star rows before it carry "NoZone".
const PlanetType* const PlanetType::StarB_BlueWhite = &kTypes[22];
const PlanetType* const PlanetType::StarO_BlueWhite = &kTypes[23];
// The five Wolf-Rayet rows share colour, sizes and the zone "Center"; cost, chance and marker tell
// them apart.
const PlanetType* const PlanetType::StarWolfRayetW = &kTypes[24];
const PlanetType* const PlanetType::StarWolfRayetWC = &kTypes[25];
const PlanetType* const PlanetType::StarWolfRayetWN = &kTypes[26];
const PlanetType* const PlanetType::StarWolfRayetWNC = &kTypes[27];
const PlanetType* const PlanetType::StarWolfRayetWO = &kTypes[28];
// In all eleven white dwarf rows the raw size runs from 120 to 120. Code that picks a size between
// the two ends must therefore accept a range of zero width; rows 54, 55 and 61 have one too.
const PlanetType* const PlanetType::StarD_WhiteDwarfDA = &kTypes[29];
const PlanetType* const PlanetType::StarD_WhiteDwarfDAV = &kTypes[30];
// Its type name is "DAZ-WhiteDwarf", and that is the text to search for.
const PlanetType* const PlanetType::StarD_WhiteDwarfDZ = &kTypes[31];
const PlanetType* const PlanetType::StarD_WhiteDwarfDB = &kTypes[32];
const PlanetType* const PlanetType::StarD_WhiteDwarfDBV = &kTypes[33];
const PlanetType* const PlanetType::StarD_WhiteDwarfDC = &kTypes[34];
const PlanetType* const PlanetType::StarD_WhiteDwarfDCV = &kTypes[35];
const PlanetType* const PlanetType::StarD_WhiteDwarfDO = &kTypes[36];
const PlanetType* const PlanetType::StarD_WhiteDwarfDOV = &kTypes[37];
const PlanetType* const PlanetType::StarD_WhiteDwarfDQ = &kTypes[38];
const PlanetType* const PlanetType::StarD_WhiteDwarfDX = &kTypes[39];
const PlanetType* const PlanetType::StarHerbigA = &kTypes[40];
const PlanetType* const PlanetType::StarHerbigB = &kTypes[41];
// Rows 42 to 48 and 67 to 74 have 0 and 0 as temperatures where the other stars have -1 and -1, so
// a test for -1 alone does not recognise every star.
const PlanetType* const PlanetType::StarL_BrownDwarf = &kTypes[42];
const PlanetType* const PlanetType::StarT_BrownDwarf = &kTypes[43];
const PlanetType* const PlanetType::StarT_TauriG = &kTypes[44];
const PlanetType* const PlanetType::StarT_TauriK = &kTypes[45];
const PlanetType* const PlanetType::StarT_TauriF = &kTypes[46];
const PlanetType* const PlanetType::StarT_TauriM = &kTypes[47];
const PlanetType* const PlanetType::StarY_BrownDwarf = &kTypes[48];
// Rows 49 to 53 share the marker "starJet". Only the radio pulsar among them has the zone
// "OuterArmSide"; the other four have "AnomalyZones".
const PlanetType* const PlanetType::StarN_Burster = &kTypes[49];
const PlanetType* const PlanetType::StarN_RadioPulsar = &kTypes[50];
const PlanetType* const PlanetType::StarN_PulsarMillisecond = &kTypes[51];
const PlanetType* const PlanetType::StarN_Magnetar = &kTypes[52];
const PlanetType* const PlanetType::StarN_XRay = &kTypes[53];
const PlanetType* const PlanetType::StarN_Quark = &kTypes[54];
// The only row with chance 0, so a draw weighted by that column alone can never return it. It also
// has the highest cost, 13000000.
const PlanetType* const PlanetType::StarPreon = &kTypes[55];
// Its marker column says "blackHole", the member name, and not the texture name "starBH", because
// MapMarkerType::of searches by member.
const PlanetType* const PlanetType::BlackHole = &kTypes[56];
// Giants and supergiants follow the black hole, so stars of one letter are not adjacent: the M
// types sit in rows 17, 58 and 61. A range of ids cannot select a spectral letter.
const PlanetType* const PlanetType::StarK_OrangeGiant = &kTypes[57];
const PlanetType* const PlanetType::StarM_RedGiant = &kTypes[58];
const PlanetType* const PlanetType::StarG_YellowGiant = &kTypes[59];
const PlanetType* const PlanetType::StarF_YellowGiant = &kTypes[60];
const PlanetType* const PlanetType::StarM_RedSupergiant = &kTypes[61];
const PlanetType* const PlanetType::StarF_WhiteSupergiant = &kTypes[62];
const PlanetType* const PlanetType::StarA_BlueWhiteSupergiant = &kTypes[63];
const PlanetType* const PlanetType::StarB_BlueWhiteSupergiant = &kTypes[64];
const PlanetType* const PlanetType::StarO_BlueSupergiant = &kTypes[65];
const PlanetType* const PlanetType::StarO_Hypergiant = &kTypes[66];
// All the carbon rows use the marker "starRed" although their own colour equals that of the yellow
// G rows; the map look and the body colour are set separately.
const PlanetType* const PlanetType::StarCarbonCR = &kTypes[67];
const PlanetType* const PlanetType::StarCarbonCHd = &kTypes[68];
const PlanetType* const PlanetType::StarCarbonCH = &kTypes[69];
const PlanetType* const PlanetType::StarCarbonCJ = &kTypes[70];
const PlanetType* const PlanetType::StarCarbonCN = &kTypes[71];
const PlanetType* const PlanetType::StarCarbonCS = &kTypes[72];
const PlanetType* const PlanetType::StarCarbonMS = &kTypes[73];
const PlanetType* const PlanetType::StarCarbonS = &kTypes[74];

// For "RockPlanet" the key is "RockPlanetName". The text is looked up on each call and not stored
// here.
std::string PlanetType::Name() const { return text(typeName() + "Name", typeName()); }
// Falls back to the type name and not to Name(), so a language that has "RockPlanetName" but lacks
// "RockPlanetNameS" shows "RockPlanet" as the short form.
std::string PlanetType::NameShort() const { return text(typeName() + "NameS", typeName()); }
// The empty fallback keeps a raw key or type name from appearing as a description.
std::string PlanetType::Description() const { return text(typeName() + "Desc", ""); }

// Searches the rows in table order for exactly equal text, case included. The result points into
// kTypes, so it equals the matching named pointer: "WaterWorld" gives planetWaterWorld.
const PlanetType* PlanetType::FindByTypeName(const std::string& name) {
    // The reference matters: with a copy, &t would point to a loop variable that is gone after the
    // return.
    for (const PlanetType& t : Enum)
        if (name == t._typeName) return &t;
    // Unknown names end here, so callers must check the result before using it.
    return nullptr;
}
