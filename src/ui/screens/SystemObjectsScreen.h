#pragma once
// The objects of the current star system, two tabs: the ships and floating
// cargo boxes the player's sensors reach, and the fixed features (stations,
// the gate, event markers, discovered bodies). The list follows the world,
// refreshed once a second: new objects are added below, and at most one row
// whose object went (or left sensor range) leaves per refresh. Tapping a row
// points the HUD's arrow at the object, targets it and closes the menu.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

namespace engine {
class TabBar;
}
class GameObject;
class SystemObjectPanel;

class SystemObjectsScreen : public ShipMenuPage {
public:
    // The tab shown: 0 ships and cargo, 1 star system (kept between openings).
    static inline int32_t View = 0;

    SystemObjectsScreen();
    ~SystemObjectsScreen() override;

    engine::TabBar* TabControl = nullptr;
    std::vector<SystemObjectPanel*> panels;
    Ticker clock;

    void closeButton_triggeredHandler();
    void onTabChange();
    void onEnterFrame();
    void Update();
    void onObjectSelected(const std::shared_ptr<GameObject>& target);
    // Whether the object lies within the player's sensor distance.
    static bool InRange(const GameObject& object);
    void dispose() override;

protected:
    void buildPage() override;

private:
    void addRow(const std::shared_ptr<GameObject>& object);
    void refreshRows();
    void destroyRows();
};
