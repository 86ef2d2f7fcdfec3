#pragma once
// The discoveries menu of the ship menu: stars, planets, biology, anomalies
// and return. Stars and planets open the body-type catalogue pages; biology
// and anomalies have no page of their own and return to the root.
#include "ui/screens/ShipMenuPage.h"

class DiscoveriesScreen : public ShipMenuPage {
public:
    DiscoveriesScreen();
    ~DiscoveriesScreen() override;

    void starsButton_triggeredHandler();
    void planetsButton_triggeredHandler();
    void backButton_triggeredHandler();

protected:
    void buildPage() override;
};
