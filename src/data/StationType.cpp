/*
 * Creates the station kinds during static initialisation, each entering itself in two parallel
 * lists, and finds them by name afterwards. A last static object closes the set, so it has to stay
 * below every kind defined here.
 */
#include "data/StationType.h"

#include <stdexcept>

// Defined before the kinds so that they exist when the kinds register.
std::vector<const StationType*> StationType::Enum;
std::vector<std::string> StationType::enum_str;
bool StationType::_enumCreated = false;

StationType::StationType(const std::string& typeName, int32_t parts, double partsPivot) {
    if (_enumCreated) throw std::logic_error("The enum is already created.");
    _typeName = typeName;
    _parts = parts;
    _partsPivot = partsPivot;
    // The two appends belong together: GetByName finds an index in enum_str and uses it in Enum.
    Enum.push_back(this);
    enum_str.push_back(typeName);
}

const StationType StationType::OrbitalDark("OrbitalDark", 3, 1);
const StationType StationType::OrbitalWhite("OrbitalWhite", 3, 2);
const StationType StationType::NovaStation("NovaStation", 3, 0.8);
const StationType StationType::FarmStation("FarmStation", 3, 0.8);
const StationType StationType::StationHighTech("StationHighTech", 3, 2.5);
const StationType StationType::AsteroidStation("AsteroidStation", 1, 0);

namespace {
const struct CloseStationEnum {
    // Runs after the kinds above, as statics in one source file initialise in definition order;
    // moved higher, it would make their constructors throw.
    CloseStationEnum() { StationType::_enumCreated = true; }
} closeStationEnum;
} // namespace

const StationType* StationType::GetByName(const std::string& name) {
    for (size_t i = 0; i < enum_str.size(); ++i) {
        if (enum_str[i] == name) return Enum[i];
    }
    return nullptr;
}
