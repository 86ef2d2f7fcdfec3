#pragma once
// The dock hub: one row for each service of the docked station (ship shop,
// module shop, the station's engineer, the player's parked ships, and the
// rescue service or, in an anarchic system, the black market). A row opens its
// page; the back button leaves the port.
#include <string>
#include <vector>

#include "ui/screens/DockScreen.h"

class ButtonPanleWithIcon;
class ColumnsLayout;
class MenuBackgroundWithImage;

class ShipsModulesGarage : public DockScreen {
public:
    // The docked station's name, as the HUD's shipyard action handed it to
    // the port's host.
    static const std::string& currentStation();

    ShipsModulesGarage();
    ~ShipsModulesGarage() override;

    ColumnsLayout* columnLayout = nullptr;
    std::vector<ButtonPanleWithIcon*> buttons;

    void OnButtonEndTouch(const std::string& name);
    void shipShopButton_triggeredHandler();
    void moduleShopButton_triggeredHandler();
    void engineerButton_triggeredHandler();
    void garageButton_triggeredHandler();
    void rescueButton_triggeredHandler();
    void backButton_triggeredHandler();

    void dispose() override;

protected:
    void buildPage() override;

private:
    void addRow(const std::string& button, const std::string& icon, const std::string& titleKey,
                const std::string& descriptionKey);
};
