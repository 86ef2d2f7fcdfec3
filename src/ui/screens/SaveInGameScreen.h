#pragma once
// The in-flight save page: writes the running game into one of the three
// manual slots and loads any of the six local slots into the running world.
// Autosave rows are listed longest play first. A slot whose game could not be
// read is shown as damaged and cannot be loaded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/ScreenFrame.h"

namespace engine {
class Button;
class Label;
class LayoutGroup;
}
class ColumnsLayout;
class Save;
class SaveSlotPanel;
class SaveStore;

class SaveInGameScreen : public ScreenFrame {
public:
    // The game of the row tapped last; read only by this page.
    static std::shared_ptr<Save> selectedSave;

    // `saves`: where the games are kept (handed in by the settings menu's maker).
    explicit SaveInGameScreen(std::shared_ptr<SaveStore> saves);
    ~SaveInGameScreen() override;

    int32_t selectedPanelId = -1;
    std::vector<SaveSlotPanel*> panels;
    engine::Label* SlotSelectedLabel = nullptr;
    engine::Label* SlotTimeLabel = nullptr;
    engine::Label* SlotBalanceLabel = nullptr;
    engine::LayoutGroup* panelsGroup = nullptr;
    engine::Button* SaveButton = nullptr;
    engine::Button* LoadButton = nullptr;
    ColumnsLayout* columnLayout = nullptr;

    static int zort(const Save& a, const Save& b);

    void onSlotSelected(int32_t index);
    void SaveButton_triggeredHandler();
    void toCloud_alert_closeHandler(const std::string* chosen);
    // Writes the running game into the chosen manual slot and tells, on a
    // toast and on the row, whether it was saved and, if not, why.
    void saveIntoSelectedSlot();
    // The player's words for why the game's last save wrote nothing.
    static std::string SaveFailureReason(const Save& game);
    void LoadButton_triggeredHandler();
    void Load_alert_closeHandler(const std::string* chosen);
    void closeButton_triggeredHandler();

    void dispose() override;

protected:
    void buildPage() override;

private:
    void addGroup(const std::string& titleKey, int column, const std::vector<std::shared_ptr<Save>>& games,
                  int32_t firstIndex);
    std::shared_ptr<SaveStore> saves_;
};
