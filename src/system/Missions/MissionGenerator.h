#pragma once
// Fills the mission board of the docked station. The board is drawn from the
// shared seeded generator, seeded with the world's movement seed plus the
// station's number, so it stays the same while the player stays put and
// changes after flight. Offers that resemble an accepted mission, one of the
// last six handed in, or an offer already on the board are dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MissionCard;
class MarketSource;
class SectorStars;

class MissionGenerator {
public:
    using Cards = std::vector<std::shared_ptr<MissionCard>>;

    // Missions recently handed in, oldest first (the board keeps the last 6).
    static Cards DoneMissions;

    // The offers of `station` in `system`; `stationID` is the HUD's station
    // index times 200. The galaxy map's sectors (`sectors`, none: no map to
    // ask) hold the systems the tourists, rescues and bug hunts go to. Never
    // fails: any failure inside gives an empty list.
    static Cards Generate(const std::vector<MarketSource>& market, const std::string& system,
                          const std::string& station, uint32_t stationID, SectorStars* sectors);

    // Whether a card must not join `list` (null, or like an accepted, a handed-in
    // or a listed mission).
    static bool CheckDublicates(const MissionCard* card, const Cards& list);

private:
    static void GenerateInto(Cards& all, const std::vector<MarketSource>& market, const std::string& system,
                             const std::string& station, uint32_t stationID, SectorStars* sectors);
    static void AddLabOffer(Cards& all, const std::string& station);
    static void AddRareOffer(Cards& all, const std::string& system, const std::string& station);
};
