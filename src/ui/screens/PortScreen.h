#pragma once
// What the station port pages share beyond the frame: leaving the port (the
// button sound, a fresh station menu pushed, the port host hidden), the
// player's hold and capacity, the landscape flag, and the picture background
// of the docked pages.
#include <cstdint>
#include <string>

#include "ui/screens/ScreenFrame.h"

class Achievement;
class CargoData;
class MenuBackgroundWithImage;

class PortScreen : public ScreenFrame {
public:
    explicit PortScreen(const std::string& titleKey);
    ~PortScreen() override;

    // The close action of the port pages: sound (when asked), move to the
    // station menu, hide the port host.
    void leavePort(bool sound = true);
    // Hides the port host (nothing when there is none).
    static void HidePort();

    // The player ship's hold, else the save's cargo record; null without either.
    static CargoData* Hold();
    // The player ship's capacity in units (0 without a ship).
    static int32_t FullCargo();
    // Two columns when the landscape setting is on.
    static bool Landscape();
    // An amount of credits with its digits grouped by three with ",", then
    // the suffix (wide enough for any balance).
    static std::string Credits(int64_t amount, const std::string& suffix = " CR");
    // Unlocks an achievement through the world's hook (nothing without one).
    static void unlock(const Achievement* achievement);

    MenuBackgroundWithImage* backGroundImage = nullptr;

protected:
    // The docked background with the picture of that name.
    void usePicture(const std::string& name);
};
