#pragma once
// Which body types the player has found: a header row and one row per type of
// the catalogue but the asteroid belt (name, star or planet, rarity, found or
// not, and in landscape what its data is worth). Reached from the ship
// information page, to which its return button leads back.
#include <vector>

#include "ui/screens/ShipMenuPage.h"

class StarPlanetDiscoveryItem;

class StarPlanetDiscovery : public ShipMenuPage {
public:
    StarPlanetDiscovery();
    ~StarPlanetDiscovery() override;

    std::vector<StarPlanetDiscoveryItem*> rows;

    void DrawShipsList();
    void Destory();
    void backButton_triggeredHandler();
    void dispose() override;

protected:
    void buildPage() override;
};
