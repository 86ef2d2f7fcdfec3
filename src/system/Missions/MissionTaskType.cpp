/*
 * Defines the ten task kinds and the table that points at them. The constructor is constexpr and
 * gets only literals, so the kinds are ready before any dynamic initializer runs.
 */
#include "system/Missions/MissionTaskType.h"

const MissionTaskType MissionTaskType::SpawnPirate("SpawnPirate");
const MissionTaskType MissionTaskType::SpawnLawShips("SpawnLawShips");
const MissionTaskType MissionTaskType::SpawnCargo("SpawnCargo");
const MissionTaskType MissionTaskType::SpawnRescueCapsule("SpawnRescueCapsule");
const MissionTaskType MissionTaskType::ShowDialog("ShowDialog");
const MissionTaskType MissionTaskType::SpawnBugsHunt("SpawnBugsHunt");
const MissionTaskType MissionTaskType::SpawnMurderTarget("SpawnMurderTarget");
const MissionTaskType MissionTaskType::SpawnIntimidateTarget("SpawnIntimidateTarget");
const MissionTaskType MissionTaskType::SpawnCaravan("SpawnCaravan");
const MissionTaskType MissionTaskType::SpawnTravelerForRescue("SpawnTravelerForRescue");

// Holds addresses because kinds can't be copied. The size 10 is fixed in the header: a new kind
// needs an entry here and a larger size there, and a missing entry would leave a null pointer at
// the end.
const std::array<const MissionTaskType*, 10> MissionTaskType::AllTypes = {
    &SpawnPirate,       &SpawnLawShips,         &SpawnCargo,   &SpawnRescueCapsule,    &ShowDialog,
    &SpawnBugsHunt,     &SpawnMurderTarget,     &SpawnIntimidateTarget, &SpawnCaravan, &SpawnTravelerForRescue};
