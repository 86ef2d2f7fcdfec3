/*
 * Defines the three bands and finds the one a value falls in.
 */
#include "system/DrunkLevel.h"

constinit const DrunkLevel DrunkLevel::LowDrunk{"LowDrunk", 0, 0};
constinit const DrunkLevel DrunkLevel::MediumDrunk{"MediumDrunk", 30, 1};
constinit const DrunkLevel DrunkLevel::HighDrunk{"HighDrunk", 80, 2};

constinit const std::array<const DrunkLevel*, 3> DrunkLevel::AllTypes = {&LowDrunk, &MediumDrunk,
                                                                          &HighDrunk};

// Relies on AllTypes rising by _percent: the first start above the value ends the search, and the
// band before it wins. So 29.9 gives LowDrunk, 30 gives MediumDrunk and 95 passes every start and
// gives HighDrunk.
const DrunkLevel* DrunkLevel::GetLevel(double value) {
    for (size_t i = 0; i < AllTypes.size(); ++i) {
        if (AllTypes[i]->_percent > value) return i == 0 ? AllTypes[0] : AllTypes[i - 1];
    }
    return AllTypes.back();
}
