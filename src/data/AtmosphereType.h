#pragma once
// Kinds of atmosphere a body can have. A closed set made at compile time.
#include <string>
#include <vector>

class AtmosphereType {
public:
    const char* _typeName;

    // Display text under "Atmos" + type name; the type name when the dictionary has none.
    std::string Name() const;

    static const AtmosphereType No_Atmosphere;
    static const AtmosphereType CarbonDioxide;
    static const AtmosphereType Nitrogen;
    static const AtmosphereType SulphurDioxide;
    static const AtmosphereType SelicateVapour;
    static const AtmosphereType Water;
    static const AtmosphereType OxygenNitrogen;
    static const AtmosphereType AmmoniaOxygen;
    static const AtmosphereType Argon;
    static const std::vector<const AtmosphereType*>& all();
};
