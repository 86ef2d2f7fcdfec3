/*
 * Defines the four levels and maps a reputation value, or a saved name, to one of them.
 */
#include "system/Missions/ReputationLevel.h"

const ReputationLevel ReputationLevel::LowLevel("Low", 0, 0);
const ReputationLevel ReputationLevel::MediumLevel("Proven", 10, 1);
const ReputationLevel ReputationLevel::HighLevel("Confidence", 30, 2);
const ReputationLevel ReputationLevel::VeryHighLevel("Ally", 90, 3);

// Must stay in ascending order of _percent, because GetLevel stops at the first threshold above
// the value.
const std::array<const ReputationLevel*, 4> ReputationLevel::AllTypes = {&LowLevel, &MediumLevel, &HighLevel,
                                                                          &VeryHighLevel};

const ReputationLevel& ReputationLevel::GetLevel(double value) {
    for (size_t i = 0; i < AllTypes.size(); ++i) {
        if (AllTypes[i]->_percent > value) return i == 0 ? LowLevel : *AllTypes[i - 1];
    }
    return VeryHighLevel;
}

// Expects the stored name, which differs from the member's: "Proven" finds MediumLevel, "Medium"
// gives nullptr.
const ReputationLevel* ReputationLevel::GetTypeByName(const std::string& name) {
    for (const ReputationLevel* l : AllTypes)
        if (name == l->_typeName) return l;
    return nullptr;
}
