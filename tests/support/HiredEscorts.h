#pragma once
// The player's escort fleet as a test hires it: `count` escorts, the first
// piloted by "Ann" and the others by "Bo", each an Ion of level 4, in place
// of whatever the fleet held (the ship types must be made: ShipType::Init).
namespace testing_support {

void hireEscorts(int count);

} // namespace testing_support
