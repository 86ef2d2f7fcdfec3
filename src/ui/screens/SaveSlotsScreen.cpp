/*
 * Runs the title menu's save page: it lists the local games, keeps track of the chosen row and
 * starts, loads, uploads, backs up or restores games. Rows are found by their position in
 * `panels`: 0 to 2 are manual slots 3 to 5, 3 to 5 are the sorted autosaves, and the cloud row
 * follows once there is one. A tap comes in over the bus to onSlotSelected, which sets
 * selectedPanelId and selectedSave; the load and cloud buttons check both before acting. Questions
 * go through AskPage, and the matching close handler does the work. Cloud results and backup
 * messages come back as bus events, so buildPage must have registered its listeners first.
 */
#include "ui/screens/SaveSlotsScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "base/GameGlobals.h"
#include "system/Save/GameServicesState.h"
#include "base/Platform.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Save/BackupSave.h"
#include "system/Save/CloudSave.h"
#include "system/Save/ExtraData.h"
#include "system/Save/GoogleGameServices.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"
#include "ui/MainMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/SaveSlotPanel.h"

using namespace engine;

// Starts as a default game, so it can be read before any row is tapped. Being static it outlives
// the page, while selectedPanelId starts at -1 again with each new page; only the latter tells
// whether a row was chosen here.
std::shared_ptr<Save> SaveSlotsScreen::selectedSave = std::make_shared<Save>();

SaveSlotsScreen::SaveSlotsScreen(std::shared_ptr<SaveStore> saves)
    : ScreenFrame("SaveSlotsPanel"), saves_(std::move(saves)) {
    headerTexture = InterfaceTexture("bg_tab_bg_white");
    // Only stores the form and the caption key; makeHeader reads them when the header is built, so
    // they are set before the page initializes. Return is none of the forms makeHeader treats
    // specially, so it gives a plain button at the right.
    setHeaderForm(HeaderForm::Return, "MenuReturn");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

SaveSlotsScreen::~SaveSlotsScreen() = default;

// Works as a comparator: a negative result puts `a` first. A game without progress counts as 0
// seconds played, so it falls behind played ones: 120 against 30 gives -1, none against 30 gives
// 1.
int SaveSlotsScreen::zort(const Save& a, const Save& b) {
    const double ta = a._progress ? a._progress->timeSpentInGame : 0;
    const double tb = b._progress ? b._progress->timeSpentInGame : 0;
    if (ta > tb) return -1;
    if (ta < tb) return 1;
    return 0;
}

// Needs columnLayout to be set already. The local shared_ptr ends with this call, so the returned
// pointer is good only while the column holds the button; callers must not delete it.
Button* SaveSlotsScreen::addButton(const std::string& key, int column, void (SaveSlotsScreen::*handler)()) {
    auto b = std::make_shared<Button>();
    b->setLabel(Text(key));
    b->setGap(10);
    Button* raw = b.get();
    columnLayout->addChildToColumn(b, column);
    raw->addEventListener(EventType::TRIGGERED, this, [this, handler](Event&) { (this->*handler)(); });
    return raw;
}

// Entry i of the result belongs to slot first + i, so LoadSlots(3, 5) gives slots 3, 4 and 5 at
// positions 0, 1 and 2. No entry is null, which SortByPlayTime and the row building rely on when
// they use the games unchecked.
std::vector<std::shared_ptr<Save>> SaveSlotsScreen::LoadSlots(int32_t first, int32_t last,
                                                              const std::shared_ptr<SaveStore>& saves) {
    std::vector<std::shared_ptr<Save>> games;
    for (int32_t slot = first; slot <= last; ++slot) {
        auto g = Save::LoadGame(slot, saves);
        if (!g) g = std::make_shared<Save>();
        // Stamped after the fallback, so that a default game carries its slot number as well.
        g->_slot = slot;
        games.push_back(g);
    }
    return games;
}

// Every entry must be non-null, as the comparison dereferences both. After sorting, a game's
// position no longer tells its slot; its _slot does. Times 30, 120, 30 become 120, 30, 30, with
// the two equal games in their earlier order.
void SaveSlotsScreen::SortByPlayTime(std::vector<std::shared_ptr<Save>>& games) {
    std::stable_sort(games.begin(), games.end(),
                     [](const std::shared_ptr<Save>& a, const std::shared_ptr<Save>& b) { return zort(*a, *b) < 0; });
}

std::shared_ptr<VerticalLayout> SaveSlotsScreen::SlotListLayout() {
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::JUSTIFY;
    layout->gap = 2;
    layout->paddingTop = 5;
    return layout;
}

std::shared_ptr<Label> SaveSlotsScreen::ListHeader(const std::string& key, const std::shared_ptr<Texture>& background) {
    auto label = std::make_shared<Label>();
    label->setText(Text(key));
    if (background) {
        label->setBackgroundSkin(TabSkin(background, 1));
    }
    TextFormat f;
    f.font = "Verdana";
    f.size = 11;
    f.color = 0xFFFFFF;
    label->setFontStyles(f);
    label->setTouchable(false);
    return label;
}

void SaveSlotsScreen::AddSlotSummary(ScreenFrame& page, bool landscape, Label*& selected, Label*& time,
                                     Label*& balance) {
    page.addItem(page.CreateLayoutContent({Text("MenuSlotBTN"), Text("TimeInGame"), Text("MarketSellBuyBalance")},
                                          true, InterfaceTexture("bg_tab_bg"), 1.0, 0xFFFFD270, landscape ? 11 : 12));
    // The figures stand smaller than their captions; where the window makes
    // that too small to read, they are drawn at the smallest size it shows.
    page.addItem(page.CreateLayoutContent({"- - -", "- - -", "- - -"}, true, nullptr, 1.0, 0xFFFFFFFF,
                                          landscape ? 8 : 9));
    // CreateLayoutContent appends its labels to page.labels, so the last three are those of the
    // value row just added. On a fresh page n is 6: 0 to 2 are the captions, 3 to 5 the values.
    // Nothing that adds labels may come between that call and these lines. The pointers hold until
    // the page's releaseBuilt.
    const size_t n = page.labels.size();
    selected = page.labels[n - 3];
    time = page.labels[n - 2];
    balance = page.labels[n - 1];
}

void SaveSlotsScreen::ShowSlotSummary(const SaveSlotPanel& row, int32_t index, Label* selected, Label* time,
                                      Label* balance) {
    // Rows count from 0 but are shown from 1: the first autosave row, index 3, reads "4".
    if (selected) selected->setText(std::to_string(index + 1));
    if (time) time->setText(row.timeStr);
    if (balance) balance->setText(row.balanceStr);
}

// Called once by ScreenFrame::initialize. The order matters twice: columnLayout must exist before
// addButton is used, and the manual rows must enter `panels` before the autosave rows, because
// other methods address rows by position.
void SaveSlotsScreen::buildPage() {
    useEdgePaddings();
    setVerticalScrollPolicy(ScrollPolicy::ON);
    useColumnLayout(2);
    usePageBackground();

    // The autosaves are slots 0 to 2. Sorting them means that row 3 need not show slot 0.
    std::vector<std::shared_ptr<Save>> sorted = LoadSlots(0, 2, saves_);
    SortByPlayTime(sorted);
    // Without loaded settings the page takes the landscape form: two columns and the smaller
    // fonts.
    const bool landscape = GameGlobals::save_settings ? GameGlobals::save_settings->_settings2.landscape : true;

    AddSlotSummary(*this, landscape, SlotSelectedLabel, SlotTimeLabel, SlotBalanceLabel);

    auto columns = std::make_shared<ColumnsLayout>(landscape ? 2 : 1, "justify", "justify");
    columnLayout = addItem(columns);
    NewGameButton = addButton("MenuNewBTN", 0, &SaveSlotsScreen::NewGameButton_triggeredHandler);
    LoadButton = addButton("MenuLoadBTN", 1, &SaveSlotsScreen::LoadButton_triggeredHandler);
    // Half alpha is only a look. The button still takes taps, and its handler answers one with an
    // alert while no row is chosen.
    LoadButton->setAlpha(0.5);
    if (Platform::isCloudSavesEnabled) {
        LoadCloudBTN = addButton("MenuLoadCloudBTN", 0, &SaveSlotsScreen::LoadCloudBTN_triggeredHandler);
        SaveToCloudButton = addButton("MenuToCloudBTN", 1, &SaveSlotsScreen::SaveToCloudButton_triggeredHandler);
    }
    // Both lists share this one layout object, so a later change to it would show in both.
    auto groupLayout = SlotListLayout();
    auto manual = std::make_shared<LayoutGroup>();
    manual->setLayout(groupLayout);
    auto automatic = std::make_shared<LayoutGroup>();
    automatic->setLayout(groupLayout);
    panelsGroupManual = manual.get();
    panelsGroupAuto = automatic.get();
    columnLayout->addChildToColumn(manual, 0);
    columnLayout->addChildToColumn(automatic, 1);

    panels.clear();
    // Manual row k holds slot k + 3, so row 1 is slot 4. The restore flow counts on the same
    // offset when it writes the games back.
    savesManual = LoadSlots(3, 5, saves_);
    panelsGroupManual->addChild(ListHeader("ManualSaveHeader", headerTexture));
    for (int k = 0; k < 3; ++k)
        panels.push_back(panelsGroupManual->addChild(std::make_shared<SaveSlotPanel>(k, savesManual[size_t(k)])));
    panelsGroupAuto->addChild(ListHeader("AutoSaveHeader", headerTexture));
    for (int l = 0; l < 3; ++l)
        panels.push_back(panelsGroupAuto->addChild(std::make_shared<SaveSlotPanel>(l + 3, sorted[size_t(l)])));
    // These buttons are added after the two lists, which puts them below the rows in their
    // columns, while the other buttons stand above.
    if (Platform::isBackupSaveEnabled) {
        LoadBackupBTN = addButton("LoadBackupBTN", 0, &SaveSlotsScreen::LoadBackupBTN_triggeredHandler);
        SaveBackupButton = addButton("SaveBackupBTN", 1, &SaveSlotsScreen::SaveBackupButton_triggeredHandler);
    }

    // In these listeners an event whose data has another type than expected is ignored rather than
    // read wrongly.
    listen(Events::SAVE_SLOT_SELECTED, [this](Event& e) {
        if (const int32_t* index = e.dataAs<int32_t>()) onSlotSelected(*index);
    });
    listen(Events::SAVE_LOADED, [this](Event& e) {
        if (const auto* save = e.dataAs<std::shared_ptr<Save>>()) onSaveLoaded(*save);
    });
    // Despite its name this event also carries good news: the upload's success text and the backup
    // messages arrive here too.
    listen(Events::CLOUDSAVE_ERROR, [this](Event& e) {
        if (const std::string* text = e.dataAs<std::string>()) onSaveInfo(*text);
    });
    // Comes last, when the listeners stand, so that whatever the sign-in reports on the bus can
    // reach the page.
    if (GameServicesState::GameServicesWorker) GameServicesState::GameServicesWorker->TrySignIn();
}

// The one place where a row becomes the selection. An index beyond the rows present is ignored, so
// the cloud index passes only after showCloudRow has added its row. A damaged game can be selected
// and looked at; loading and sending refuse it later.
void SaveSlotsScreen::onSlotSelected(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(panels.size()) || !panels[size_t(index)]) return;
    PlayButton();
    SaveSlotPanel* row = panels[size_t(index)];
    selectedPanelId = index;
    // Shared, not copied: the selection and the row point to the same game.
    selectedSave = row->saveSlot;
    ShowSlotSummary(*row, index, SlotSelectedLabel, SlotTimeLabel, SlotBalanceLabel);
    if (LoadButton) LoadButton->setAlpha(1);
    // On the cloud row these two are dimmed, nothing more. SaveToCloudButton's handler makes its
    // own check of the row.
    const double a = index == SaveSlotPanel::CloudIndex ? 0.5 : 1;
    if (SaveToCloudButton) SaveToCloudButton->setAlpha(a);
    if (NewGameButton) NewGameButton->setAlpha(a);
}

void SaveSlotsScreen::NewGameButton_triggeredHandler() {
    PlaySound(EffectsSound::error);
    AskPage("NewGameAlert", "NewGameAlertH", {"YesAnswer", "NoAnswer"},
            [this](const std::string* chosen) { newGame_alert_closeHandler(chosen); });
}

// No and a closed alert (null) leave selectedSave as it was. The answer arrives as the button's
// caption, so it is compared with the translated text and not with the key.
void SaveSlotsScreen::newGame_alert_closeHandler(const std::string* chosen) {
    if (chosen && *chosen == Text("YesAnswer")) {
        auto game = std::make_shared<Save>();
        // A new game gets slot 0, the first of the autosave slots.
        game->_slot = 0;
        selectedSave = game;
        // selectedSave must be in place before this, since it is the only thing that tells the
        // world start which game to run.
        go(MainMenu::LOADING_SCREEN_ID);
    }
    PlayButton();
}

void SaveSlotsScreen::LoadButton_triggeredHandler() {
    // selectedSave alone proves nothing, as it holds a game before any tap; the row index shows
    // whether one was chosen. Unlike sending, loading accepts the cloud row too.
    if (selectedPanelId < 0 || selectedPanelId > SaveSlotPanel::CloudIndex || !selectedSave) {
        PlaySound(EffectsSound::error);
        ShowAlert("NoSaveSlotSelAlert", "NoSaveSlotSelAlertH", {"OkButton"});
        return;
    }
    if (selectedSave->damaged) {
        // Never start from a game that could not be read: it would replace the slot's bytes later.
        PlaySound(EffectsSound::error);
        ShowAlert("SaveSlotDamagedAlert", "SaveSlotDamagedAlertH", {"OkButton"});
        return;
    }
    go(MainMenu::LOADING_SCREEN_ID);
}

void SaveSlotsScreen::closeButton_triggeredHandler() {
    PlayButton();
    go(MainMenu::MAIN_SCREEN_ID);
}

// --- cloud ---

void SaveSlotsScreen::LoadCloudBTN_triggeredHandler() {
    if (GameServicesState::CloudSaves) GameServicesState::CloudSaves->Load();
}

void SaveSlotsScreen::scrollToEnd() { setVerticalScrollPosition(maxVerticalScrollPosition() + 100); }

// The first call adds a title and a new row; later calls put the new game into that same row. With
// the six local rows present the new one lands at position CloudIndex, where the first branch and
// onSlotSelected look for it.
void SaveSlotsScreen::showCloudRow(const std::shared_ptr<Save>& save) {
    if (panels.size() > size_t(SaveSlotPanel::CloudIndex)) {
        SaveSlotPanel* row = panels[size_t(SaveSlotPanel::CloudIndex)];
        row->saveSlot = save;
        row->UpdateText();
    } else if (panelsGroupManual) {
        panelsGroupManual->addChild(ListHeader("GMS_CloudSave", headerTexture));
        panels.push_back(panelsGroupManual->addChild(std::make_shared<SaveSlotPanel>(SaveSlotPanel::CloudIndex, save)));
    }
    scrollToEnd();
}

// Takes the first cloud game worth showing and ignores later ones, as nothing on this page clears
// the flag.
void SaveSlotsScreen::onSaveLoaded(const std::shared_ptr<Save>& save) {
    if (onCloudLoaded || !save) return;
    // Needs at least 1 of play time: 0.5 is turned down, 1 is taken. Written as a negated
    // comparison, the test also refuses a time that is not a number. A refusal leaves
    // onCloudLoaded false, so a later game can still be shown.
    if (!save->_progress || !(save->_progress->timeSpentInGame >= 1)) return;
    onCloudLoaded = true;
    showCloudRow(save);
}

void SaveSlotsScreen::SaveToCloudButton_triggeredHandler() {
    // Only a local row is sent; with none chosen (or the cloud row) nothing happens.
    if (selectedPanelId < 0 || selectedPanelId > 5 || !selectedSave) return;
    if (selectedSave->damaged) {
        // A game that could not be read would replace the cloud's with defaults.
        PlaySound(EffectsSound::error);
        ShowAlert("SaveSlotDamagedAlert", "SaveSlotDamagedAlertH", {"OkButton"});
        return;
    }
    AskPage("CloudSaveReplaceAlert", "CloudSaveReplaceAlertH", {"YesAnswer", "NoAnswer"},
            [this](const std::string* chosen) { toCloud_alert_closeHandler(chosen); });
}

void SaveSlotsScreen::toCloud_alert_closeHandler(const std::string* chosen) {
    if (chosen && *chosen == Text("YesAnswer") && selectedSave) {
        // The row shows the game only once the service reports the upload as done.
        const bool started = GameServicesState::CloudSaves && GameServicesState::CloudSaves->Save(selectedSave);
        pendingCloudSave = started ? selectedSave : nullptr;
        if (!started) Log::warning("cloud: the game was not sent (no service, a send under way, or never played)");
    }
    PlayButton();
}

// Every text becomes a toast, and two fixed, untranslated texts also steer the pending upload.
// Success must match exactly, while an error need only begin with its words, so details may follow
// them. The sender's wording and these strings have to change together. Backup messages pass
// through here too and leave the pending game alone.
void SaveSlotsScreen::onSaveInfo(const std::string& text) {
    ShowToast(text, 3);
    if (text == "CLOUD SAVE SUCCESS" && pendingCloudSave) {
        // The local copy keeps the game in hand while the pending mark is cleared.
        auto sent = pendingCloudSave;
        pendingCloudSave = nullptr;
        showCloudRow(sent);
    } else if (text.rfind("CLOUD SAVE ERROR", 0) == 0) {
        pendingCloudSave = nullptr;
    }
}

// --- backup files ---

void SaveSlotsScreen::message(const std::string& text) {
    Bus::get().dispatchEventWith(Events::CLOUDSAVE_ERROR, true, text);
}

// On PC and iOS no account is needed. Elsewhere a signed-in state with an empty player ID counts
// as not signed in, because the ID is handed to BackupSave.
bool SaveSlotsScreen::signedInForBackup() {
    if (Platform::isPC || Platform::isIOS) return true;
    auto signedIn = [] { return GoogleGameServices::signedIn && !GoogleGameServices::playerID.empty(); };
    if (signedIn()) return true;
    if (GameServicesState::GameServicesWorker) GameServicesState::GameServicesWorker->TrySignIn();
    // Catches a sign-in that finishes within the call. One that takes longer ends in the message
    // below, and the player has to tap again.
    if (signedIn()) return true;
    message(Text("SaveBackupSignInError"));
    return false;
}

void SaveSlotsScreen::SaveBackupButton_triggeredHandler() {
    if (!signedInForBackup()) return;
    std::string error;
    if (BackupSave::SaveToFile(savesManual, GoogleGameServices::playerID, &error)) {
        message(Text("SaveBackupRes1") + BackupSave::saveFolder);
    } else {
        // The detail goes to the log; the player is told the folder.
        Log::error("backup: " + error);
        message(Text("SaveBackupRes2") + BackupSave::saveFolder + "\t " + Text("SaveBackupRes3"));
    }
}

void SaveSlotsScreen::LoadBackupBTN_triggeredHandler() {
    AskPage("LoadBackupQ", "LoadBackupH", {"YesAnswer", "NoAnswer"},
            [this](const std::string* chosen) { savesRestore_alert_closeHandler(chosen); });
}

void SaveSlotsScreen::savesRestore_alert_closeHandler(const std::string* chosen) {
    // Only an explicit yes restores: a closed alert must not replace the manual slots.
    if (!chosen || *chosen != Text("YesAnswer")) return;
    if (!signedInForBackup()) return;
    std::string error;
    auto games = BackupSave::LoadFiles(saves_, GoogleGameServices::playerID, &error);
    // With no games and no error text there is nothing to report, so the flow ends silently.
    if (!games) {
        if (!error.empty()) message(Text("LoadBackupError") + BackupSave::saveFolder);
        return;
    }
    int restored = 0, failed = 0;
    // One index serves three lists: file i goes to row i and to slot i + 3, so i = 1 fills row 1
    // and slot 4. A missing file leaves its row and slot untouched and counts neither as restored
    // nor as failed.
    for (size_t i = 0; i < 3; ++i) {
        const auto& game = (*games)[i];
        if (!game) continue;
        if (i < panels.size() && panels[i]) {
            panels[i]->saveSlot = game;
            panels[i]->UpdateText();
        }
        // A restored game is kept where the page's games are.
        game->store = saves_;
        // The store has to be set before this, so that the game is written to the page's own
        // store.
        if (game->SaveGame(static_cast<int32_t>(i) + 3, false)) ++restored;
        else ++failed;
    }
    // Four outcomes: 3 restored and 0 failed gives the first text with 3; 2 and 1 gives both
    // numbers; 0 and 2 gives only the failures; 0 and 0 means that no file held a game.
    std::string text;
    if (restored > 0 && failed == 0) text = Text("LoadBackupRes1") + std::to_string(restored);
    else if (restored > 0) text = Text("LoadBackupRes1") + std::to_string(restored) + Text("LoadBackupRes2") + std::to_string(failed);
    else if (failed > 0) text = Text("LoadBackupRes3") + std::to_string(failed);
    else text = Text("LoadBackupRes4");
    message(text);
}

// Both arguments are references, so the calling page's own list and pointer are emptied. The rows
// go first, while the columns that hold them still stand; a second call finds nothing left to do.
void SaveSlotsScreen::DestroySlotRows(std::vector<SaveSlotPanel*>& panels, ColumnsLayout*& columnLayout) {
    for (SaveSlotPanel* p : panels)
        if (p) p->Destroy();
    panels.clear();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
}

// Listeners go first, so no bus event can reach a page half taken down. The summary pointers are
// cleared before releaseBuilt destroys their labels. The base runs last and calls releaseBuilt
// again, which then finds empty lists. selectedSave is left alone, since the world start still
// needs it.
void SaveSlotsScreen::dispose() {
    if (isDisposed()) return;
    savesManual.clear();
    Bus::get().removeListenersOf(this);
    SlotSelectedLabel = SlotTimeLabel = SlotBalanceLabel = nullptr;
    releaseBuilt();
    DestroySlotRows(panels, columnLayout);
    headerTexture = nullptr;
    ScreenFrame::dispose();
}
