/*
 * Empties the shared fleet and fills it with newly made records; a count of zero or less leaves it
 * empty.
 */
#include "support/HiredEscorts.h"

#include <memory>

#include "data/ShipLevel.h"
#include "system/Fleet.h"
#include "system/ShipType.h"
#include "universe/Managers/FleetManager.h"

namespace testing_support {

void hireEscorts(int count) {
    FleetManager::fleet.clear();
    for (int i = 0; i < count; ++i) {
        auto escort = std::make_shared<Fleet>();
        escort->Name = i == 0 ? "Ann" : "Bo";
        escort->shipType = ShipType::ION;
        // Points at the shared level record, so a change to Level4 shows in each escort.
        escort->Level = &ShipLevel::Level4;
        FleetManager::fleet.push_back(escort);
    }
}

} // namespace testing_support
