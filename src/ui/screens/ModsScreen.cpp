/*
 * Builds the mods page from what lies in the mod folder and keeps its three switches in step with
 * the saved settings. Building probes the folder first, then makes one section for each kind of
 * mod, then lists the load reports kept by the main menu. A switch runs its change handler, which
 * copies the box into the settings in memory and writes them at once; closing the page writes them
 * once more. The check pointers tie these steps together: building fills them, the handlers read
 * them, and disposal clears them.
 */
#include "ui/screens/ModsScreen.h"

#include "engine/events/Event.h"
#include "engine/io/Folders.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "system/Save/SettingsSave.h"
#include "ui/MainMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/Tools.h"
#include "ui/screens/CheckBox.h"
#include "ui/screens/MainMenuScreen.h"

using namespace engine;

namespace {
// Text colours for good and bad states, shared by the section state lines and the load reports.
constexpr uint32_t kModsGreen = 0xFFE5FF6B;
constexpr uint32_t kModsRed = 0xFFFF6B6B;
} // namespace

ModsScreen::ModsScreen() : ScreenFrame("ModsHeader") {
    setHeaderForm(HeaderForm::Return, "MenuReturn");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

ModsScreen::~ModsScreen() = default;

int ModsScreen::CountQuestFiles(const std::string& folder) {
    return static_cast<int>(MainMenuScreen::ModFiles(folder, false).size());
}

std::string ModsScreen::ShownPath(const std::string& part) {
    const std::string folder = MainMenuScreen::ModFolder();
    return folder + part;
}

// Adds a header and three rows (path, state, switch) to one column. `check` is a reference to the
// caller's member, so the handler named by `handler` finds its box there once the section is
// built.
void ModsScreen::addSection(int column, const std::string& headerKey, const std::string& shownPart, bool exists,
                            int count, CheckBox*& check, bool selected, void (ModsScreen::*handler)()) {
    columnLayout->addChildToColumn(CreateHeader(Text(headerKey), InterfaceTexture("bg_blue_small"), 1), column);
    auto row = [&](const std::string& captionKey, std::shared_ptr<DisplayObject> value) {
        columnLayout->addChildToColumn(CaptionRow(Text(captionKey), std::move(value)), column);
    };
    auto path = std::make_shared<Label>();
    path->setText(ShownPath(shownPart));
    path->setWordWrap(true);
    row("ModsPathHeader", path);
    auto state = std::make_shared<Label>();
    // A positive count decides the text before `exists` is looked at: 3 quest files give the
    // "ModsExist" text followed by ": 3". Sections that pass 0 show only whether the files are
    // there.
    if (count > 0) state->setText(Text("ModsExist") + ": " + std::to_string(count));
    else state->setText(exists ? Text("ModsExist") : Text("ModsNotExistNo"));
    StyleLabel(*state, 12, exists || count > 0 ? kModsGreen : kModsRed, false, false);
    state->setWordWrap(true);
    row("ModsExistHeader", state);
    auto box = std::make_shared<CheckBox>();
    // Set before the listener is added, so showing the stored state cannot run the handler and
    // write the settings.
    box->setIsSelected(selected);
    // A plain pointer that owns nothing: the box itself is handed to its row.
    check = box.get();
    row("ModsOnHeader", box);
    // Registered with `this` as owner, the key by which disposal removes it again.
    check->addEventListener(EventType::CHANGE, this, [this, handler](Event&) { (this->*handler)(); });
}

void ModsScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    useColumnLayout(10, 10);
    // Without settings the page is still built: two columns, and all switches shown off.
    const SettingsSave* s = GameGlobals::save_settings.get();
    const bool landscape = s ? s->_settings2.landscape : true;
    columnLayout = addItem(std::make_shared<ColumnsLayout>(landscape ? 2 : 1, "justify", "justify"));

    const std::string folder = MainMenuScreen::ModFolder();
    const bool folderThere = Folders::isDirectory(folder);
    const int quests = CountQuestFiles(folder);
    const bool stars = folderThere && Folders::stands(Folders::join(folder, MainMenuScreen::kStarsFile));
    const bool textures = folderThere && Folders::exists(Folders::join(folder, MainMenuScreen::kTexturesFolder));
    addSection(1, "ModsStoryHeader", "/Quest*.json", quests > 0, quests, storyCheck, s && s->_mods.isStoryOn,
               &ModsScreen::onStoryChange);
    addSection(0, "ModsStarsHeader", "/StarsStations.json", stars, 0, starsCheck, s && s->_mods.isStarsOn,
               &ModsScreen::onStarsChange);
    addSection(0, "ModsTexturesHeader", Platform::isIOS ? "/textures/" : "/textures", textures, 0, texturesCheck,
               s && s->_mods.isTexturesOn, &ModsScreen::onTexturesChange);
    addReports();
}

void ModsScreen::addReports() {
    // Leaves before the header is added, so a page with nothing to report has no empty section.
    if (!MainMenu::_instance || MainMenu::_instance->modReports.empty()) return;
    columnLayout->addChildToColumn(CreateHeader(Text("ModsLoadedHeader"), InterfaceTexture("bg_blue_small"), 1), 1);
    for (const auto& r : MainMenu::_instance->modReports) {
        auto label = std::make_shared<Label>();
        // The stored message is shown only for a file that failed; a loaded one gets the fixed
        // text.
        label->setText(r.file + ": " + (r.loaded ? Text("ModsLoadedOk") : r.message));
        StyleLabel(*label, 11, r.loaded ? kModsGreen : kModsRed, false, false);
        label->setWordWrap(true);
        label->setTouchable(false);
        columnLayout->addChildToColumn(label, 1);
    }
}

// Needs the settings to exist; the change handlers test that before they call it.
bool ModsScreen::storeSwitches() {
    const auto written = GameGlobals::save_settings->SaveSettings(SettingsSave::Teller::Caller);
    if (written) return true;
    std::string message = Text("SettingsSaveFailed") + Text("SaveErrWrite");
    // The reason is optional, so the brackets appear only when there is one.
    if (!written.reason().empty()) message += " (" + written.reason() + ")";
    ShowAlertText(message + ". " + Text("SettingsKeptThisRun"), "NoticeHeader", {"ModsLoadedOk"});
    // Read again on closing, to choose who tells of a further failure.
    toldWriteFailure_ = true;
    return false;
}

void ModsScreen::onStoryChange() {
    if (!GameGlobals::save_settings || !storyCheck) return;
    // Changed in memory before the write, so the write includes it and the choice remains when the
    // write fails.
    GameGlobals::save_settings->_mods.isStoryOn = storyCheck->isSelected();
    storeSwitches();
}

void ModsScreen::onStarsChange() {
    if (!GameGlobals::save_settings || !starsCheck) return;
    GameGlobals::save_settings->_mods.isStarsOn = starsCheck->isSelected();
    storeSwitches();
}

void ModsScreen::onTexturesChange() {
    if (!GameGlobals::save_settings || !texturesCheck) return;
    GameGlobals::save_settings->_mods.isTexturesOn = texturesCheck->isSelected();
    // The textures notice follows only a successful write; after a failure the player sees just
    // the failure alert.
    if (storeSwitches()) ShowAlert("ModsTexturesAlert", "ModsTexturesAlertHeader", {"OkButton"});
}

void ModsScreen::closeButton_triggeredHandler() {
    go(MainMenu::MAIN_SCREEN_ID);
    // A failed write is told by the store, or was told on this page already
    // (then once is enough): the page closes either way.
    if (GameGlobals::save_settings)
        (void)GameGlobals::save_settings->SaveSettings(toldWriteFailure_ ? SettingsSave::Teller::Caller
                                                                         : SettingsSave::Teller::Game);
    PlayButton();
}

void ModsScreen::dispose() {
    if (isDisposed()) return;
    // Listeners go first, while the boxes are still held by their rows; after the release below
    // these pointers must not be used.
    for (CheckBox* c : {storyCheck, starsCheck, texturesCheck})
        if (c) c->removeEventListener(EventType::CHANGE, this);
    storyCheck = starsCheck = texturesCheck = nullptr;
    releaseBuilt();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    ScreenFrame::dispose();
}
