#pragma once
// The player's standing with one faction.
class FactionType;
class FactionLevel;

class FactionStatus {
public:
    FactionStatus(const FactionType* faction, double reputation) : faction(faction), faction_reputation(reputation) {}

    const FactionType* faction;
    double faction_reputation;

    // The level this reputation reaches.
    const FactionLevel* factionLevel() const;
};
