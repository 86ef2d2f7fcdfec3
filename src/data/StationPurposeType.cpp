/*
 * Registers the four purposes during static initialisation: each constructor appends to both
 * lists, then a final object closes the set. Definition order matters: the vectors must come
 * before the members, and the closing object after them.
 */
#include "data/StationPurposeType.h"

#include <stdexcept>

std::vector<const StationPurposeType*> StationPurposeType::Enum;
std::vector<std::string> StationPurposeType::enum_str;
bool StationPurposeType::_enumCreated = false;

StationPurposeType::StationPurposeType(const std::string& typeName) {
    // Checked before anything is appended, so a refused object leaves both lists unchanged.
    if (_enumCreated) throw std::logic_error("The enum is already created.");
    _typeName = typeName;
    Enum.push_back(this);
    enum_str.push_back(typeName);
}

const StationPurposeType StationPurposeType::HiTech("HiTech");
const StationPurposeType StationPurposeType::TraderPost("TraderPost");
const StationPurposeType StationPurposeType::Industrial("Industrial");
const StationPurposeType StationPurposeType::Military("Military");

namespace {
const struct ClosePurposeEnum {
    ClosePurposeEnum() { StationPurposeType::_enumCreated = true; }
} closePurposeEnum;
} // namespace
