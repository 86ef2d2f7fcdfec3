/*
 * Defines the two trigger objects and the table that questSettings searches by type name.
 */
#include "system/Quests/RandomQuestTrigger.h"

const RandomQuestTrigger RandomQuestTrigger::WarpEnd("warp", 0);
const RandomQuestTrigger RandomQuestTrigger::PlanetScan("planetScan", 1);
const std::array<const RandomQuestTrigger*, 2> RandomQuestTrigger::AllTypes = {&WarpEnd, &PlanetScan};
