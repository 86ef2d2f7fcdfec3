#pragma once
// The root page of the in-flight ship menu: the page the HUD sends every
// page's id from, and the page active whenever the menu is hidden. It offers
// the discoveries, statistics, settings and close entries; the statistics
// and settings entries lead nowhere (no page is registered for them).
#include "ui/screens/ShipMenuPage.h"

class MainScreen : public ShipMenuPage {
public:
    // The root page built last: the one active in the ship menu's navigator.
    static inline MainScreen* _instance = nullptr;

    MainScreen();
    ~MainScreen() override;

    void discoveriesButton_triggeredHandler();
    void statisticButton_triggeredHandler();
    void settingsButton_triggeredHandler();
    void backButton_triggeredHandler();

protected:
    void buildPage() override;
};
