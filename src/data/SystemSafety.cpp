/*
 * Defines the seven security levels as constants and finds them by exact type name. Display texts
 * use a prefixed key, such as "SecurityTypeLow", and fall back to the type name.
 */
#include "data/SystemSafety.h"

#include "base/lang.h"

constinit const SystemSafety SystemSafety::Anarchy{"Anarchy", 0.3, 0};
constinit const SystemSafety SystemSafety::Low{"Low", 0.2, 1};
constinit const SystemSafety SystemSafety::Medium{"Medium", 0.1, 1};
constinit const SystemSafety SystemSafety::High{"High", 0.05, 2};
// The two numbers are the pirates' share and the police count: here no pirates and six police
// ships.
constinit const SystemSafety SystemSafety::Only{"Only", 0, 6};
constinit const SystemSafety SystemSafety::NoOne{"NoOne", 0, 0};
constinit const SystemSafety SystemSafety::Conflict{"Conflict", 0.8, 2};

constinit const std::array<const SystemSafety*, 7> SystemSafety::AllTypes = {
    &Anarchy, &Low, &Medium, &High, &Only, &NoOne, &Conflict};

const SystemSafety* SystemSafety::getType(const std::string& name) {
    for (const SystemSafety* level : AllTypes)
        if (name == level->_typeName) return level;
    // An unknown name gives a real level, so callers cannot tell it from a stored "Anarchy".
    return &Anarchy;
}

std::string SystemSafety::Name() const {
    return lang::textOr(std::string("SecurityType") + _typeName, std::string(_typeName));
}
