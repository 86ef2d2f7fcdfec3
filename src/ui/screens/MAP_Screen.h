#pragma once
// The empty root page of the galaxy map's menu: the page active whenever that
// menu is hidden, through which the HUD opens the filter and bookmark pages.
// Its back button hides the menu.
#include "ui/screens/ShipMenuPage.h"

class MAP_Screen : public ShipMenuPage {
public:
    // The root page made last.
    static inline MAP_Screen* _instance = nullptr;

    MAP_Screen();
    ~MAP_Screen() override;

    void backButton_triggeredHandler();

protected:
    void buildPage() override;
};
