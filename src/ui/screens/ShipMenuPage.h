#pragma once
// What the pages of the in-flight ship menu and of the map and help hosts
// share: the layout setting, the player's ship and its modules (either may be
// missing: every page checks), the running game's save, and closing the ship
// menu so that its root page is the active one while it is hidden.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/screens/ScreenFrame.h"

class CargoData;
namespace engine {
class DisplayObject;
}
class SoftKeyboard;
class Modules;
class Save;
class Ship;

class ShipMenuPage : public ScreenFrame {
public:
    explicit ShipMenuPage(const std::string& titleKey = {});

    // Two columns in the landscape layout, one otherwise.
    static bool Landscape();
    static int Columns() { return Landscape() ? 2 : 1; }
    // The width of one of `columns` columns of the page (the column groups
    // take the width of their widest item, so items wider than this are cut to it).
    static double ColumnWidth(int columns);
    // Gives a control the column's width (nothing for other display objects).
    static void FitColumn(engine::DisplayObject& item, int columns);
    // The player's ship while it exists and is not being removed; null otherwise.
    static Ship* PlayerShip();
    // Its slot set, or null.
    static Modules* PlayerModules();
    // The running game, or null.
    static Save* GameSave();
    // The hold and the credits: the player's ship and the save share one record.
    static CargoData* Hold();
    // The game's on-screen keyboard, where it has one, as the game handed it
    // to the map pages' host; null elsewhere.
    static SoftKeyboard* SoftKeyboardNow();
    // The usual page: edge paddings, the menu background, items stacked.
    void usePlainPage(double gap, double paddingTop = 0);
    // A page of left-aligned buttons stacked in the middle, one per text key,
    // each calling its action when pressed.
    void useButtonList(const std::vector<std::pair<const char*, std::function<void()>>>& entries);

    // A BUTTON_END_TOUCH notice (bubbling) with an action name, for story steps that wait for it.
    static void Notice(const std::string& actionName);
    // A whole-second style timer driven by the page's frames: true once more
    // than `interval` seconds passed since the last true (runtime clock).
    struct Ticker {
        double interval = 1;
        int32_t lastTick = 0;
        double timeSpent = 0;
        bool step(int32_t nowMs);
    };

    // Sends the root page's id and hides the ship menu.
    void closeShipMenu();
    // Hides the galaxy map's menu host.
    static void hideMapMenu();
    // Hides the help host.
    static void hideHelpMenu();
};
