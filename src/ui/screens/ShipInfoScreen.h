#pragma once
// The ship's data sheet (ten figures) and the game's statistics (play
// time, arena score, systems explored, planets discovered, the value of
// unsold data, the three progress values, the own station's goods for sale),
// side by side in landscape. Building the page checks two exploration
// achievements and submits three leaderboard scores. Its buttons blow up the
// ship (after a question) or open the discoveries list and the arena ladder.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

namespace engine {
class Button;
}
class ColumnsLayout;
class ParamString;
class Save;
class Ship;

class ShipInfoScreen : public ShipMenuPage {
public:
    ShipInfoScreen();
    ~ShipInfoScreen() override;

    ColumnsLayout* columnLayout = nullptr;
    ColumnsLayout* columnLayout2 = nullptr;
    engine::Button* SelfDestroyBTN = nullptr;
    engine::Button* ShowStarPlanetsDiscoveryBTN = nullptr;
    engine::Button* ShowRatingBattlesBTN = nullptr;
    std::vector<ParamString*> paramStrings;

    // Set bits of a discovery mask.
    static int32_t GetScanCount(uint32_t mask);
    // "H:MM:SS" with unpadded hours (they may pass 24).
    static std::string PlayTime(double seconds);
    // Level x 7200 plus what is left of 7200 seconds after the last battle; 0 at level 0.
    static int64_t ArenaScore(uint32_t level, uint32_t lastBattleSeconds);
    // floor(x * 10) / 10 in the shortest form: 12.57 -> "12.5".
    static std::string Tenths(double x);
    // The ten name/value pairs of the ship block.
    static std::vector<std::pair<std::string, std::string>> ShipRows(const Ship& ship);
    // The nine name/value pairs of the statistics block (checks the achievements on the way).
    static std::vector<std::pair<std::string, std::string>> StatisticsRows(const Save& save, int32_t& planets,
                                                                           int32_t& systems, int64_t& arena);

    void SelfDestroyBTN_triggeredHandler();
    void self_alert_closeHandler(const std::string* chosen);
    void ShowStarPlanetsDiscoveryBTN_triggeredHandler();
    void ShowRatingBattlesBTN_triggeredHandler();
    void backButton_triggeredHandler();
    void dispose() override;

protected:
    void buildPage() override;

private:
    void addRows(const std::vector<std::pair<std::string, std::string>>& rows, int column, bool gold);
};
