/*
 * Derives the faction level from the current reputation at each call.
 */
#include "system/Factions/FactionStatus.h"

#include "data/FactionLevel.h"

const FactionLevel* FactionStatus::factionLevel() const { return FactionLevel::GetLevel(faction_reputation); }
