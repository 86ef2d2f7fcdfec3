#pragma once
// The game-pad set-up page: the connected pad's name, the analog dead zone,
// whether the touch interface stays while a pad is used, and one row per pad
// function. Tapping a row waits for a control (the pad reports raw controls
// meanwhile); the next control moved past the dead zone is bound to that
// function at once. The settings are stored when the page is left.
#include <memory>
#include <vector>

#include "ui/screens/ScreenFrame.h"

namespace engine {
class Label;
class PickerList;
class Slider;
}
class ButtonPanleWithIcon;
class ColumnsLayout;
class GamePadButtons;
class GamePadButtonState;

class GamePadScreen : public ScreenFrame {
public:
    GamePadScreen();
    ~GamePadScreen() override;

    bool inited = false;
    std::vector<ButtonPanleWithIcon*> ButtonPanels;
    engine::Slider* deathZoneSlider = nullptr;
    engine::Label* connectedInfo = nullptr;
    ColumnsLayout* columnLayout = nullptr;
    engine::PickerList* comboBoxShowUI = nullptr;
    const GamePadButtons* selectedButton = nullptr;
    ButtonPanleWithIcon* selectedPanel = nullptr;

    // Points the pad at the stored settings (the game does so at start too).
    static void SyncPad();

    void Update();
    void OnButtonEndTouch(const std::string& id);
    void onGamePad(const GamePadButtonState* state);
    void onGamePadAddedOrRemoved();
    void onDeathZoneChange();
    void onShowUIChange();
    void backButton_triggeredHandler();

    void dispose() override;

protected:
    void buildPage() override;

private:
    void destroyRows();
};
