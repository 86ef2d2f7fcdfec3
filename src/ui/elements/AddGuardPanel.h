#pragma once
// Makes one of the player's ships parked at the own station a station guard,
// when the guard control centre has room for one more. The chosen ship is
// identified by the record itself, so a list that changed while the dialog
// was open never moves the wrong ship. Sends OWNSTATION_UPDATE_GUARDS.
// With no ship parked there, a line under the empty list says so and where a
// guard comes from, and the hire button looks idle (it only closes the dialog).
#include <memory>
#include <vector>

#include "ui/elements/OwnStationDialog.h"

class Save;
class ShipData;

class AddGuardPanel : public OwnStationDialog {
public:
    AddGuardPanel();
    ~AddGuardPanel() override;

    static bool isOpened;
    // The toast this dialog is shown in (the page that opens it hands it over).
    void setToast(engine::Toast* t);
    engine::Toast* toast() const;

    engine::PickerList* comboBoxShips = nullptr;
    // The line shown when no ship is parked at the station (null otherwise).
    engine::Label* noShipsLabel = nullptr;

    // The station's rule for a new guard: while the guard control centre has
    // room, the ship leaves the player's list for the station's guards, new
    // (experience 0) and intact. False, with nothing changed, when there is
    // no room or the ship is not in the player's list.
    static bool TakeOnGuard(Save& save, const std::shared_ptr<ShipData>& ship);

    void cancelButton_triggeredHandler(engine::Event& e) override;
    void addButton_triggeredHandler(engine::Event& e) override;
    void dispose() override;

private:
    std::weak_ptr<engine::FeathersControl> toast_;
    // The listed ships, by picker value.
    std::vector<std::weak_ptr<ShipData>> listed_;
};
