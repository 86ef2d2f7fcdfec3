/*
 * Defines the atmosphere kinds as static constants that hold just a type name; Name turns it into
 * display text through the language dictionary, and all lists the constants' addresses.
 */
#include "data/AtmosphereType.h"

#include "base/lang.h"

const AtmosphereType AtmosphereType::No_Atmosphere{"No_Atmosphere"};
const AtmosphereType AtmosphereType::CarbonDioxide{"CarbonDioxide"};
const AtmosphereType AtmosphereType::Nitrogen{"Nitrogen"};
const AtmosphereType AtmosphereType::SulphurDioxide{"SulphurDioxide"};
const AtmosphereType AtmosphereType::SelicateVapour{"SelicateVapour"};
const AtmosphereType AtmosphereType::Water{"Water"};
const AtmosphereType AtmosphereType::OxygenNitrogen{"OxygenNitrogen"};
const AtmosphereType AtmosphereType::AmmoniaOxygen{"AmmoniaOxygen"};
const AtmosphereType AtmosphereType::Argon{"Argon"};

// Water looks up "AtmosWater" and shows "Water" when that key is missing.
std::string AtmosphereType::Name() const {
    return lang::textOr(std::string("Atmos") + _typeName, std::string(_typeName));
}

// A new kind must be added to this list by hand.
const std::vector<const AtmosphereType*>& AtmosphereType::all() {
    static const std::vector<const AtmosphereType*> list{
        &No_Atmosphere, &CarbonDioxide, &Nitrogen, &SulphurDioxide, &SelicateVapour,
        &Water, &OxygenNitrogen, &AmmoniaOxygen, &Argon};
    return list;
}
