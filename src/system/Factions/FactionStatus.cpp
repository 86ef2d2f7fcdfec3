#include "system/Factions/FactionStatus.h"

#include "system/Factions/FactionLevel.h"

const FactionLevel* FactionStatus::factionLevel() const { return FactionLevel::GetLevel(faction_reputation); }
