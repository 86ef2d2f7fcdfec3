#pragma once
// The root page of the station port: a small page with the buttons Market,
// Ships and Close. Every way into the port (the HUD's port buttons, docking
// with a fine due) asks the live station menu, through _instance, to move to
// the wanted page, so the port is always entered from here.
#include "ui/screens/ScreenFrame.h"

class StationMenu : public ScreenFrame {
public:
    // The station menu that is alive now (cleared when it goes).
    static inline StationMenu* _instance = nullptr;

    StationMenu();
    ~StationMenu() override;

    void marketButton_triggeredHandler();
    void shipShopButton_triggeredHandler();
    // Hides the port host; no sound, the navigator stays on this page.
    void backButton_triggeredHandler();

protected:
    void buildPage() override;
};
