#pragma once
// What the shipyard, module and service pages share beyond the common page
// frame: the flown ship and the game's records they act on, the wide-layout
// setting, refusals with their sound, notices on the button channel, the
// table row that leaves empty cells bare, and the saved-game write after a
// ship changes hands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/ScreenFrame.h"

namespace engine {
class Button;
class Image;
class Label;
class LayoutGroup;
class Texture;
}
class Achievement;
class BaseModule;
class CargoData;
class ColumnsLayout;
class PortHandOver;
class Save;
class Ship;

class DockScreen : public ScreenFrame {
public:
    explicit DockScreen(const std::string& titleKey = {});

    // The game in play and its records (null without a game).
    static Save* game();
    static CargoData* cargo();
    // What the HUD handed the port's host for the game in play (an empty
    // hand-over while there is no host).
    static const PortHandOver& handedOver();
    // The player's credits (0 without a game).
    static uint32_t balance();
    // Adds (or takes) credits; the balance never wraps.
    static void addCredits(double change);
    // The flown ship, when there is one that is not being removed.
    static Ship* playerShip();
    // The two-column layouts of a wide screen.
    static bool Landscape();
    // A picture of the sprite atlas (null when missing).
    static std::shared_ptr<engine::Texture> SpriteTexture(const std::string& prefix);
    // "[2D] Shields": the size code and the category's name.
    static std::string ModuleName(const BaseModule& entry);
    // A notice on the button channel (bubbling BUTTON_END_TOUCH).
    static void Notice(const std::string& action);
    // Parks the flown ship at `station` among the owned ships: its record first
    // takes the live ship's slots and colour, and loses its link to the live
    // ship, so the parked record alone holds the fitting from then on.
    static void ParkCurrentShip(const std::string& station);
    // Unlocks an achievement through the game's hook, or the service itself.
    static void Unlock(const Achievement* achievement);
    // Writes the game to the next autosave slot.
    static void AutoSave();

    // A one-button message; `errorSound` plays the error sound first.
    static void Refuse(const std::string& messageKey, const std::string& titleKey,
                       const std::string& buttonKey = "OkButton", bool errorSound = true);

    // A table row, one cell per text (the common row, with cells that share
    // the row's width); `bareEmpty` leaves cells with empty text without backdrop.
    std::shared_ptr<engine::LayoutGroup> CreateTable(const std::vector<std::string>& texts, bool upperCase,
                                                     const std::shared_ptr<engine::Texture>& texture, double alpha,
                                                     uint32_t colour, uint32_t fontSize, bool bareEmpty = false);
    // A word-wrapped text on a dim backdrop (descriptions and notes).
    std::shared_ptr<engine::Label> CreateNote(const std::string& text);
    // Two labels side by side on a dim backdrop (balance, abilities).
    std::shared_ptr<engine::LayoutGroup> CreatePair(const std::string& left, const std::string& right);

protected:
    // The usual set-up of a dock page: paddings, scrolling, a justified stack.
    void dockFrame(double gap, double paddingTop, double padding = 0);
};
