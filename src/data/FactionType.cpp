/*
 * Defines the factions as fixed shared objects and finds them by internal name, with texts looked
 * up by that same name.
 */
#include "data/FactionType.h"

#include "base/lang.h"

constinit const FactionType FactionType::GreatEmpire{"Russian", "GreatEmpire"};
constinit const FactionType FactionType::TradeFederation{"USA", "TradeFederation"};
constinit const FactionType FactionType::StellarAlliance{"China", "StellarAlliance"};
constinit const FactionType FactionType::Independent{"Independent", "Independent"};
constinit const FactionType FactionType::Pirates{"Pirates", "Pirates"};
constinit const std::array<const FactionType*, 5> FactionType::Enum = {&GreatEmpire, &TradeFederation,
                                                                       &StellarAlliance, &Independent, &Pirates};

std::string FactionType::Name() const {
    // The key uses the type name but the fallback is the member's name: "FactionRussian", else
    // "GreatEmpire".
    return lang::textOr(std::string("Faction") + _typeName, std::string(constName));
}

std::string FactionType::NameShort() const {
    // A missing short text falls back twice: to the full text, then to constName.
    return lang::textOr(std::string("FactionShort") + _typeName, Name());
}

const FactionType* FactionType::getByName(const std::string& name) {
    for (const FactionType* f : Enum)
        if (name == f->_typeName) return f;
    return nullptr;
}

const FactionType* FactionType::ofStation(const std::string& fraction) {
    const FactionType* f = getByName(fraction);
    // Never returns null, so station code can use the result directly.
    return f ? f : &Independent;
}
