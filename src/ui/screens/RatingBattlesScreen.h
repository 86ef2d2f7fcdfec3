#pragma once
// The arena ladder: every level with its star system and opponents, won
// levels green, the next one blue, later ones red. Choosing the next level
// closes the ship menu and opens the galaxy map on its system.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/elements/ArenaLevelRowData.h"
#include "ui/screens/ShipMenuPage.h"

class RatingBattleItem;

class RatingBattlesScreen : public ShipMenuPage {
public:
    RatingBattlesScreen();
    ~RatingBattlesScreen() override;

    std::vector<RatingBattleItem*> rows;
    std::vector<ArenaLevelRowData> levels;
    int32_t selectedIndex = -1;

    void DrawShipsList();
    void onBattleSelected(int32_t index);
    void ActionSelected_Handler(const std::string* chosen);
    void backButton_triggeredHandler();
    void Destory();
    void dispose() override;

protected:
    void buildPage() override;
};
