/*
 * Shows the manual and automatic save slots and lets the player write the running game into a
 * manual one or load any of them. A row announces its index through SAVE_SLOT_SELECTED;
 * onSlotSelected stores that index and the row's Save, and both buttons act on this pair. Row
 * indexes 0 to 2 are the manual slots 3 to 5, while rows 3 to 5 show the automatic slots 0 to 2 in
 * sorted order. Saving and loading each ask for confirmation first, and the work is done in the
 * handler that receives the answer.
 */
#include "ui/screens/SaveInGameScreen.h"


#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "assets/DBs.h"
#include "base/GameGlobals.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "ui/SettingsMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/SaveSlotPanel.h"
#include "ui/screens/SaveSlotsScreen.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

using namespace engine;

// Static, so it is shared by all instances and outlives the page. It starts as a blank Save, not
// null, which is why the button handlers test selectedPanelId as well.
std::shared_ptr<Save> SaveInGameScreen::selectedSave = std::make_shared<Save>();

SaveInGameScreen::SaveInGameScreen(std::shared_ptr<SaveStore> saves)
    : ScreenFrame("SaveSlotsPanel"), saves_(std::move(saves)) {
    setHeaderForm(HeaderForm::Return, "MenuReturn");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

SaveInGameScreen::~SaveInGameScreen() = default;

int SaveInGameScreen::zort(const Save& a, const Save& b) { return SaveSlotsScreen::zort(a, b); }

// Appends the rows to the shared panels list, so groups must be added in the order of their
// firstIndex: a row's index has to equal its position in panels, which is how onSlotSelected finds
// it.
void SaveInGameScreen::addGroup(const std::string& titleKey, int column,
                                const std::vector<std::shared_ptr<Save>>& games, int32_t firstIndex) {
    auto group = std::make_shared<LayoutGroup>();
    group->setLayout(SaveSlotsScreen::SlotListLayout());
    group->addChild(SaveSlotsScreen::ListHeader(titleKey, InterfaceTexture("bg_tab_bg_white")));
    for (size_t i = 0; i < games.size(); ++i)
        panels.push_back(group->addChild(std::make_shared<SaveSlotPanel>(firstIndex + int32_t(i), games[i])));
    panelsGroup = group.get();
    columnLayout->addChildToColumn(group, column);
}

void SaveInGameScreen::buildPage() {
    useEdgePaddings();
    useColumnLayout(2);
    usePageBackground();

    const bool landscape = GameGlobals::save_settings ? GameGlobals::save_settings->_settings2.landscape : true;
    auto columns = std::make_shared<ColumnsLayout>(landscape ? 2 : 1, "justify", "justify");
    SaveSlotsScreen::AddSlotSummary(*this, landscape, SlotSelectedLabel, SlotTimeLabel, SlotBalanceLabel);
    columnLayout = addItem(columns);

    // Save looks usable once a manual slot is chosen; Load acts on any row.
    auto save = std::make_shared<Button>();
    save->setLabel(Text("ManualSaveBTN"));
    save->setAlpha(0.5);
    SaveButton = save.get();
    columnLayout->addChildToColumn(save, 0);
    SaveButton->addEventListener(EventType::TRIGGERED, this, [this](Event&) { SaveButton_triggeredHandler(); });
    auto load = std::make_shared<Button>();
    load->setLabel(Text("MenuLoadBTN"));
    LoadButton = load.get();
    columnLayout->addChildToColumn(load, 1);
    LoadButton->addEventListener(EventType::TRIGGERED, this, [this](Event&) { LoadButton_triggeredHandler(); });

    // Each automatic slot is loaded and then sorted by play time, so the position of such a row
    // does not tell its slot number. The manual rows keep their slot order, on which the fallback
    // in saveIntoSelectedSlot relies.
    const std::vector<std::shared_ptr<Save>> manual = SaveSlotsScreen::LoadSlots(3, 5, saves_);
    std::vector<std::shared_ptr<Save>> ring = SaveSlotsScreen::LoadSlots(0, 2, saves_);
    SaveSlotsScreen::SortByPlayTime(ring);
    addGroup("ManualSaveHeader", 0, manual, 0);
    addGroup("AutoSaveHeader", 1, ring, 3);

    // An event that carries no int32_t is ignored.
    listen(Events::SAVE_SLOT_SELECTED, [this](Event& e) {
        if (const int32_t* index = e.dataAs<int32_t>()) onSlotSelected(*index);
    });
}

// An index outside the rows leaves the earlier selection untouched.
void SaveInGameScreen::onSlotSelected(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(panels.size()) || !panels[size_t(index)]) return;
    PlayButton();
    SaveSlotPanel* row = panels[size_t(index)];
    selectedPanelId = index;
    selectedSave = row->saveSlot;
    SaveSlotsScreen::ShowSlotSummary(*row, index, SlotSelectedLabel, SlotTimeLabel, SlotBalanceLabel);
    if (!SaveButton) return;
    if (index <= 2) {
        SaveButton->setIsEnabled(true);
        SaveButton->setAlpha(1);
    } else {
        // For an automatic row the button is only dimmed; SaveButton_triggeredHandler itself turns
        // such rows away.
        SaveButton->setAlpha(0.5);
    }
}

void SaveInGameScreen::SaveButton_triggeredHandler() {
    if (selectedPanelId < 0 || selectedPanelId > 2 || !selectedSave) return;
    AskPage("ManualSaveReplaceAlert", "ManualSaveReplaceAlertH", {"YesAnswer", "NoAnswer"},
            [this](const std::string* chosen) { toCloud_alert_closeHandler(chosen); });
}

// The answer arrives as the translated button text, so it is compared with Text("YesAnswer") and
// not with the key. A null answer counts as no.
void SaveInGameScreen::toCloud_alert_closeHandler(const std::string* chosen) {
    if (chosen && *chosen == Text("YesAnswer")) saveIntoSelectedSlot();
    PlayButton();
}

// A failure without a key of its own falls back to the general write error. A detail such as "disk
// full" is appended in brackets.
std::string SaveInGameScreen::SaveFailureReason(const Save& game) {
    std::string why = Text(game.saveErrorKey.empty() ? "SaveErrWrite" : game.saveErrorKey);
    if (!game.saveErrorDetail.empty()) why += " (" + game.saveErrorDetail + ")";
    return why;
}

// Writes the running game, then reads the slot back from the store, so the row shows what is
// really there whether or not the write succeeded. Without a running game nothing is written, and
// the reason stays "SaveErrNoShip".
void SaveInGameScreen::saveIntoSelectedSlot() {
    if (selectedPanelId < 0 || selectedPanelId > 2) return;
    SaveSlotPanel* row = panels[size_t(selectedPanelId)];
    // A row without a Save takes its slot from its position: manual row 1 means slot 4.
    const int32_t slot = row->saveSlot ? row->saveSlot->_slot : selectedPanelId + 3;
    bool saved = false;
    std::string why = Text("SaveErrNoShip");
    if (auto game = Save::current) {
        const int32_t keep = game->_slot;
        saved = game->SaveGame(slot, true);
        if (!saved) {
            Log::warning("save: the game could not be written to slot " + std::to_string(slot));
            // After a failed write the game goes back to its former slot number, so it does not
            // claim a slot that does not hold it.
            game->_slot = keep;
            why = SaveFailureReason(*game);
        }
    }
    // The row shows what the slot holds now: the new game, or the earlier one that survived.
    if (auto stored = Save::LoadGame(slot, saves_)) {
        stored->_slot = slot;
        row->saveSlot = stored;
        selectedSave = stored;
    }
    row->ShowSaveResult(saved, why);
    // The summary shows the chosen row as it is now: a save that went through
    // shows the game just written, never the empty slot it replaced.
    SaveSlotsScreen::ShowSlotSummary(*row, selectedPanelId, SlotSelectedLabel, SlotTimeLabel, SlotBalanceLabel);
    if (!saved) PlaySound(EffectsSound::error);
    ShowToast(saved ? Text("ManualSaveDone") : Text("ManualSaveFailed") + why, 3);
}

void SaveInGameScreen::LoadButton_triggeredHandler() {
    if (selectedPanelId < 0 || selectedPanelId > 5 || !selectedSave) return;
    // Loading is refused while a warp is under way in either direction.
    if (ShipsManager::warpIn || ShipsManager::warpOut) return;
    // A damaged slot is stopped before the question, so the confirmation handler is not reached
    // for it.
    if (selectedSave->damaged) {
        PlaySound(EffectsSound::error);
        ShowAlert("SaveSlotDamagedAlert", "SaveSlotDamagedAlertH", {"OkButton"});
        return;
    }
    AskPage("LoadAlertQ", "LoadAlertH", {"YesAnswer", "NoAnswer"},
            [this](const std::string* chosen) { Load_alert_closeHandler(chosen); });
}

// Checks the selection again, because the question is answered later than the button press. It
// then leaves the page, makes the chosen Save the current one and has the universe reload from it.
void SaveInGameScreen::Load_alert_closeHandler(const std::string* chosen) {
    if (!chosen || *chosen != Text("YesAnswer") || selectedPanelId < 0 || selectedPanelId > 5 || !selectedSave) return;
    // A copy of the shared pointer, so the game stays alive and the same even if the static
    // selection changes while the page closes.
    auto game = selectedSave;
    closeButton_triggeredHandler();  // this page goes with the move
    Save::current = game;
    // Saving stays off until ReLoadGame has returned, so a half-loaded state cannot be saved by
    // code that respects the flag.
    if (game->_player) game->_player->canSave = false;
    game->ContinueRingFrom(game->_slot);
    // Vouchers and fines are paid at stations: a system without any keeps none.
    if (game->_progress)
        game->_progress->CheckValidBounties([](const std::string& name) { return !DBs::GetStations(name).empty(); });
    if (Universe* u = Universe::getInstance()) u->ReLoadGame();
    if (game->_player) game->_player->canSave = true;
}

void SaveInGameScreen::closeButton_triggeredHandler() {
    PlayButton();
    if (SettingsMenu::_instance) SettingsMenu::_instance->setVisible(false);
    go(SettingsMenu::SCREEN_SETTINGS_ID);
}

// The bus listeners go first, so a slot event cannot reach rows that are being destroyed. The rows
// are released through the helper while columnLayout is still known, and the base class is
// disposed of last.
void SaveInGameScreen::dispose() {
    if (isDisposed()) return;
    Bus::get().removeListenersOf(this);
    SlotSelectedLabel = SlotTimeLabel = SlotBalanceLabel = nullptr;
    releaseBuilt();
    SaveSlotsScreen::DestroySlotRows(panels, columnLayout);
    SaveButton = LoadButton = nullptr;
    panelsGroup = nullptr;
    ScreenFrame::dispose();
}
