#pragma once
// The save-slot page of the title menu: a summary of the selected slot, the
// new-game and load buttons (and the cloud and backup buttons under their
// build flags), the three manual slots and the three autosave slots. The
// chosen game travels in selectedSave to the world start, which the loading
// page runs. A game fetched from (or sent to) the cloud is shown as a seventh
// row under the manual ones.
//
// Every row can be loaded: an empty slot starts the world from the default
// game the row shows, stamped with the slot's number. A slot whose game could
// not be read is shown as damaged and cannot be loaded or sent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/ScreenFrame.h"

namespace engine {
class Button;
class Label;
class LayoutGroup;
class Texture;
class VerticalLayout;
}
class ColumnsLayout;
class Save;
class SaveSlotPanel;
class SaveStore;

class SaveSlotsScreen : public ScreenFrame {
public:
    // The game handed to the world start; always holds one.
    static std::shared_ptr<Save> selectedSave;

    // `saves`: where the games are kept (handed in by the title menu's maker).
    explicit SaveSlotsScreen(std::shared_ptr<SaveStore> saves);
    ~SaveSlotsScreen() override;

    int32_t selectedPanelId = -1;
    bool onCloudLoaded = false;
    std::vector<SaveSlotPanel*> panels;
    engine::Label* SlotSelectedLabel = nullptr;
    engine::Label* SlotBalanceLabel = nullptr;
    engine::Label* SlotTimeLabel = nullptr;
    engine::LayoutGroup* panelsGroupManual = nullptr;
    engine::LayoutGroup* panelsGroupAuto = nullptr;
    engine::Button* SaveToCloudButton = nullptr;
    engine::Button* LoadCloudBTN = nullptr;
    engine::Button* NewGameButton = nullptr;
    engine::Button* LoadButton = nullptr;
    engine::Button* LoadBackupBTN = nullptr;
    engine::Button* SaveBackupButton = nullptr;
    ColumnsLayout* columnLayout = nullptr;
    std::shared_ptr<engine::Texture> headerTexture;
    std::vector<std::shared_ptr<Save>> savesManual;
    // A game sent to the cloud, shown once the upload has succeeded.
    std::shared_ptr<Save> pendingCloudSave;

    // Longest play first.
    static int zort(const Save& a, const Save& b);
    // Pieces shared with the in-game save page.
    // The games of slots first..last of `saves` in order, each stamped with its
    // slot; an unreadable slot gives an empty game, shown like a slot never written.
    static std::vector<std::shared_ptr<Save>> LoadSlots(int32_t first, int32_t last,
                                                        const std::shared_ptr<SaveStore>& saves);
    // Longest play first (zort); equal ones keep their order.
    static void SortByPlayTime(std::vector<std::shared_ptr<Save>>& games);
    // The layout of a list of slot rows under its title.
    static std::shared_ptr<engine::VerticalLayout> SlotListLayout();
    // A list's title line on `background` (plain when null).
    static std::shared_ptr<engine::Label> ListHeader(const std::string& key,
                                                     const std::shared_ptr<engine::Texture>& background);
    // Adds the summary table (slot, time in game, balance: captions, then values)
    // to a page and hands back the three value labels.
    static void AddSlotSummary(ScreenFrame& page, bool landscape, engine::Label*& selected, engine::Label*& time,
                               engine::Label*& balance);
    // Shows the chosen row in the summary labels; any label may be null.
    static void ShowSlotSummary(const SaveSlotPanel& row, int32_t index, engine::Label* selected,
                                engine::Label* time, engine::Label* balance);
    // On dispose: destroys the slot rows and the columns holding them, and forgets both.
    static void DestroySlotRows(std::vector<SaveSlotPanel*>& panels, ColumnsLayout*& columnLayout);

    void onSlotSelected(int32_t index);
    void NewGameButton_triggeredHandler();
    void newGame_alert_closeHandler(const std::string* chosen);
    void LoadButton_triggeredHandler();
    void closeButton_triggeredHandler();

    // Cloud and backup flows.
    void LoadCloudBTN_triggeredHandler();
    void SaveToCloudButton_triggeredHandler();
    void toCloud_alert_closeHandler(const std::string* chosen);
    void onSaveLoaded(const std::shared_ptr<Save>& save);
    void onSaveInfo(const std::string& text);
    void SaveBackupButton_triggeredHandler();
    void LoadBackupBTN_triggeredHandler();
    void savesRestore_alert_closeHandler(const std::string* chosen);

    void dispose() override;

protected:
    void buildPage() override;

private:
    engine::Button* addButton(const std::string& key, int column, void (SaveSlotsScreen::*handler)());
    void showCloudRow(const std::shared_ptr<Save>& save);
    void scrollToEnd();
    static bool signedInForBackup();
    static void message(const std::string& text);
    std::shared_ptr<SaveStore> saves_;
};
