/*
 * Stamps each new task with the save's play clock and later measures the delay against that same
 * clock, which reads 0 without a save.
 */
#include "system/Missions/MissionTask.h"

#include "data/NPCType.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"

namespace {
double missionTaskPlayTime() {
    const auto& save = Save::current;
    if (!save || !save->_progress) return 0;
    return save->_progress->timeSpentInGame;
}
}  // namespace

MissionTask::MissionTask() : startTime(missionTaskPlayTime()), shipBehavior(&NPCType::Enemy) {}

// Strictly greater: with startTime 100 and delaySec 30, a play time of 130 still gives false and
// 130.5 gives true.
bool MissionTask::TimeOver() const { return missionTaskPlayTime() - startTime > delaySec; }
