/*
 * Fills a two- or one-column page with pickers, sliders and buttons, and ties each to a field of
 * the settings held in GameGlobals::save_settings. buildPage() makes the controls through the add
 * helpers, then InitSettings() copies the stored values into them and sets inited, which lets the
 * picker handlers act. A change goes into the settings in memory at once; only some handlers also
 * write them out, and closeButton_triggeredHandler() writes them all when the page is left. The
 * story buttons change the current save and the running story instead. Handlers look up the
 * settings object on each call and do nothing to it when it is null.
 */
#include "ui/screens/SettingsComboScreen.h"

#include <algorithm>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/display/Stage.h"
#include "engine/geom/Point.h"
#include "engine/events/Event.h"
#include "engine/sound/SoundGroup.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/Slider.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "base/screen.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/BindButtons.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "ui/MainMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/Tools.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StoryManager.h"
#include "universe/Universe.h"

using namespace engine;

namespace {
using Entry = SettingsComboScreen::Entry;

// On is row 0 and Off is row 1. InitSettings() and setSwitch() work by row number, not by the 1
// and 0 held here, so swapping the rows would reverse every switch built from this list.
std::vector<Entry> settingsOnOff() {
    return {{ScreenFrame::Text("SettingsStoryOn"), 1, {}}, {ScreenFrame::Text("SettingsStoryOff"), 0, {}}};
}

// Null when no settings object exists, so callers test the result before reading a field.
SettingsSave* settingsStore() { return GameGlobals::save_settings.get(); }

} // namespace

// Only the header is prepared here. The controls appear in buildPage(), so the picker, slider and
// layout pointers are not to be used before the page has validated.
SettingsComboScreen::SettingsComboScreen(std::function<void()> lightingOnCall)
    : ScreenFrame("SettingsHeader"), lightingOn(std::move(lightingOnCall)) {
    setHeaderForm(HeaderForm::Return, "MenuReturn");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

SettingsComboScreen::~SettingsComboScreen() = default;

// Language rows are told apart by code alone: their value is 0 throughout, which is why
// selectByValue() skips entries with a code and InitSettings() searches this list by itself.
std::vector<Entry> SettingsComboScreen::LanguageEntries() {
    std::vector<Entry> list;
    if (Platform::isQarnversion) {
        list.push_back({"Russian", 0, "ru"});
    } else {
        list.push_back({"English", 0, "en"});
        list.push_back({"Russian", 0, "ru"});
        list.push_back({"Portuguese (Brazil) (Fan-made)", 0, "pt"});
        list.push_back({"Chinese (Fan-made)", 0, "cn"});
        list.push_back({"Spanish (Fan-made)", 0, "es"});
    }
    // Codes that match one of the five built-in languages are dropped. An external "cn" adds no
    // row, while an external "de" adds "MOD: de" with the code "de".
    for (const std::string& code : GameGlobals::externalLangs) {
        if (code == "en" || code == "pt" || code == "ru" || code == "cn" || code == "es") continue;
        list.push_back({"MOD: " + code, 0, code});
    }
    return list;
}

// Gives null for a null picker, for no selected item and for an item that is not an Entry, so
// handlers need a single test. The result points into the item itself and should be used at once,
// not kept.
const Entry* SettingsComboScreen::SelectedEntry(const PickerList* picker) {
    if (!picker) return nullptr;
    const std::any* item = picker->selectedItem();
    return item ? std::any_cast<Entry>(item) : nullptr;
}

// Makes a caption row with a picker in it and sends its CHANGE events to the given member
// function. The returned pointer does not own the picker; the row does.
PickerList* SettingsComboScreen::addPicker(int column, const std::string& caption, const std::vector<Entry>& entries,
                                          void (SettingsComboScreen::*handler)(), bool place) {
    auto row = CaptionRow(caption);
    auto picker = std::make_shared<PickerList>();
    picker->setWidth(kCellStartWidth);
    // The list holds std::any items, so the label has to be taken out of the Entry; an item of
    // another type shows as empty text.
    picker->setLabelFunction([](const std::any& a) {
        const Entry* e = std::any_cast<Entry>(&a);
        return e ? e->header : std::string();
    });
    // Each Entry is wrapped as exactly that type. SelectedEntry(), selectByValue() and the label
    // function cast back to Entry and would find nothing if another type were stored here.
    std::vector<std::any> items(entries.begin(), entries.end());
    picker->setDataProvider(std::make_shared<ArrayCollection>(items));
    PickerList* raw = row->addChild(picker);
    // A row that is not placed has no parent to hold it, so unplaced_ keeps it, and with it the
    // picker behind the returned pointer, alive until dispose().
    if (place) columnLayout->addChildToColumn(row, column);
    else unplaced_.push_back(row);
    raw->addEventListener(EventType::CHANGE, this, [this, handler](Event&) { (this->*handler)(); });
    return raw;
}

// The range and starting value are set before the listener is attached. The slider handlers have
// no inited guard, so with the listener in place first, a starting value such as 100 could
// overwrite the stored volume.
Slider* SettingsComboScreen::addSlider(int column, const std::string& caption, double min, double max, double value,
                                       void (SettingsComboScreen::*handler)()) {
    auto row = CaptionRow(caption);
    auto slider = std::make_shared<Slider>();
    slider->setWidth(kCellStartWidth);
    slider->setMinimum(min);
    slider->setMaximum(max);
    slider->setValue(value);
    Slider* raw = row->addChild(slider);
    columnLayout->addChildToColumn(row, column);
    raw->addEventListener(EventType::CHANGE, this, [this, handler](Event&) { (this->*handler)(); });
    return raw;
}

// The listener is registered under this page as its owner, which is what lets dispose() remove it
// again with the same event type and owner.
Button* SettingsComboScreen::addButton(int column, const std::string& key, void (SettingsComboScreen::*handler)()) {
    auto button = std::make_shared<Button>();
    button->setLabel(Text(key));
    Button* raw = button.get();
    columnLayout->addChildToColumn(button, column);
    raw->addEventListener(EventType::TRIGGERED, this, [this, handler](Event&) { (this->*handler)(); });
    return raw;
}

void SettingsComboScreen::addGroupHeader(int column, const std::string& key) {
    columnLayout->addChildToColumn(CreateHeader(Text(key), headerTexture_, 1), column);
}

// Runs once from ScreenFrame. The order matters: headerTexture_ and columnLayout must be set
// before the first add call, because the helpers use both, and InitSettings() must come after the
// last one.
void SettingsComboScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    useColumnLayout(10);
    headerTexture_ = InterfaceTexture("bg_blue_small");
    // Without a settings object the page takes the landscape form with two columns.
    const bool landscape = settingsStore() ? settingsStore()->_settings2.landscape : true;
    columnLayout = addItem(std::make_shared<ColumnsLayout>(landscape ? 2 : 1, "justify", "justify"));

    using S = SettingsComboScreen;
    addGroupHeader(1, "SettingsSoundHeader");
    slider_master = addSlider(1, Text("SettingsSoundMaster"), 0, 100, 100, &S::onSoundMasterChange);
    slider_effects = addSlider(1, Text("SettingsSoundEffects"), 0, 100, 100, &S::onSoundEffectsChange);
    slider_music = addSlider(1, Text("SettingsSoundMusic"), 0, 100, 100, &S::onSoundMusicChange);

    addGroupHeader(0, "SettingsControlHeader");
    gamePadSetupBtn = addButton(0, "GamePadHeader", &S::onGamePadSetup);
    comboBoxStickControl = addPicker(0, Text("SettingsStick"), settingsOnOff(), &S::onStickControlChange);
    comboBoxControl = addPicker(0, Text("SettingsControlInversion"),
                                {{Text("SettingsControlInversionNormal"), 0, {}},
                                 {Text("SettingsControlInversionInverted"), 1, {}}},
                                &S::onControlsChange);
    comboBoxSelectByTouch = addPicker(0, Text("SettingTapSelect"), settingsOnOff(), &S::onSelectByTouchChange);
    // One row per slot of BindButtons::Enum, with an empty caption for a null slot. Keeping the
    // null slots makes the row number equal the slot number, and that row number is what
    // setBinding() stores and InitSettings() selects.
    std::vector<Entry> actions;
    for (size_t i = 0; i < BindButtons::Enum.size(); ++i)
        actions.push_back({BindButtons::Enum[i] ? Text(BindButtons::Enum[i]->_descriptionKey) : std::string(),
                           static_cast<double>(i), {}});
    comboBindFN1List = addPicker(0, Text("BindButtonH") + "#1", actions, &S::onBindFN1ListChange);
    comboBindFN2List = addPicker(0, Text("BindButtonH") + "#2", actions, &S::onBindFN2ListChange);
    comboBindFN3List = addPicker(0, Text("BindButtonH") + "#3", actions, &S::onBindFN3ListChange);

    addGroupHeader(0, "SettingsGraphicsHeader");
    comboBoxPlanetQ = addPicker(0, Text("SettingsPlanetQuality"),
                                {{Text("SettingsPlanetQualityHigh"), 1, {}},
                                 {Text("SettingsPlanetQualityMedium"), 0.5, {}},
                                 {Text("SettingsPlanetQualityLow"), 0.25, {}}},
                                &S::onPlanetsChange);
    comboBoxParticles = addPicker(0, Text("SettingsParticles"),
                                  {{Text("SettingsParticQualVeryHigh"), 3, {}},
                                   {Text("SettingsParticlesQualityHigh"), 2, {}},
                                   {Text("SettingsParticlesQualityMedium"), 1, {}},
                                   {Text("SettingsParticlesQualityLow"), 0, {}}},
                                  &S::onParticlesChange);
    comboBoxBackground = addPicker(0, Text("BackgroudSettingH"),
                                   {{Text("BackgroudSettingR"), 0, {}}, {Text("BackgroudSettingC"), 1, {}}},
                                   &S::onBackgroundChange);
    comboBoxDynLight = addPicker(0, Text("SettingsDynamicLightQuality"),
                                 {{Text("SettingsDynamicLightOff"), 0, {}},
                                  {Text("SettingsDynamicLightLow"), 1, {}},
                                  {Text("SettingsDynamicLightHigh"), 2, {}}},
                                 &S::onDynLightChange);
    dynLightContrast = addSlider(0, Text("SettingsDynamicLightBrightness"), 0, 1, 0.5, &S::onDynLightContrastChange);
    comboBoxUIScale = addPicker(0, Text("SettingsUIScale"),
                                {{Text("SettingsUIScaleN"), 1, {}},
                                 {Text("SettingsUIScaleS"), 1.25, {}},
                                 {Text("SettingsUIScaleT"), 1.5, {}}},
                                &S::onUIScaleChange);
    comboBoxFPS = addPicker(0, Text("SettingsFPS"),
                            {{"30 fps", 30, {}}, {"45 fps", 45, {}}, {"60 fps", 60, {}}, {"90 fps", 90, {}},
                             {"120 fps", 120, {}}},
                            &S::onFPSChange);
    // Off comes first here, the reverse of settingsOnOff(). For this reason InitSettings() negates
    // showStats and the handler goes by the entry's value rather than its row.
    comboBoxShowStats = addPicker(0, Text("SettingsShowFPS"),
                                  {{Text("SettingsStoryOff"), 0, {}}, {Text("SettingsStoryOn"), 1, {}}},
                                  &S::onShowFPSChange);

    addGroupHeader(1, "SettingsGameplayHeader");
    comboBoxLang = addPicker(1, Text("SettingsLanguage"), LanguageEntries(), &S::onLangChange);
    cameraZoomSlider = addSlider(1, Text("SettingsZoom"), -0.2, 0.3, 0, &S::onZoomChange);
    comboBoxAutoZoom = addPicker(1, Text("SettingsAutoZoom"), settingsOnOff(), &S::onAutoZoomChange);
    comboMinimapList = addPicker(1, Text("MiniMapSetting"), settingsOnOff(), &S::onMiniMapChange);
    // Built like the others but not shown: the game always pauses in the background.
    comboBoxPauseInBG = addPicker(1, Text("SettingsPauseInBG"), settingsOnOff(), &S::onPauseInBGChange, false);
    comboBoxAssist = addPicker(1, Text("SettingsControlFlightAssist"),
                               {{Text("SettingsControlFlightAssistOn"), 1, {}},
                                {Text("SettingsControlFlightAssistOff"), 0, {}}},
                               &S::onAssistChange);
    comboBoxAutoEnergies = addPicker(1, Text("AutoEnergies"), settingsOnOff(), &S::onAutoEnergies);
    comboBoxAutoAttackAnswer = addPicker(1, Text("SettingsAutoAttack"), settingsOnOff(), &S::onAutoAttackChange);
    comboAutoTargetSelect = addPicker(1, Text("ChangeTargetAuto"), settingsOnOff(), &S::onAutoTargetChange);
    comboShipList = addPicker(1, Text("SettingShipList"), settingsOnOff(), &S::onShipListChange);
    comboOnlineTasks = addPicker(1, Text("settings_onlineTasks"), settingsOnOff(), &S::onOnlineTaskChange);

    // Both story buttons are left out when noSkipTutorial is false and no Universe exists;
    // dispose() therefore tests their pointers.
    if (!noSkipTutorial || Universe::getInstance()) {
        skipTutorialBtn = addButton(0, "SkipTutorialBTN", &S::onSkipTutorial);
        resetStoryBtn = addButton(0, "ResetStoryBTN", &S::onResetStory);
    }
    // Last, because it selects rows in controls that must already exist and then opens the guard
    // for the user's changes.
    InitSettings();
}

// Selects the first entry without a code whose value equals the given one exactly; a stored
// UIScale of 1.25 selects row 1. With no match the selection stays as it was, so a new option
// needs the same number in the list as in the settings.
void SettingsComboScreen::selectByValue(PickerList* picker, double value) {
    if (!picker || !picker->dataProvider()) return;
    const auto& items = picker->dataProvider()->data();
    for (size_t i = 0; i < items.size(); ++i) {
        const Entry* e = std::any_cast<Entry>(&items[i]);
        if (e && e->code.empty() && e->value == value) {
            picker->setSelectedIndex(static_cast<int>(i));
            return;
        }
    }
}

// Copies the settings into the controls. While inited is still false, a CHANGE event caused by
// selecting a row makes the picker handlers return early, so filling the page stores nothing,
// plays no click and opens no alert.
void SettingsComboScreen::InitSettings() {
    SettingsSave* s = settingsStore();
    if (!s) {
        inited = true;
        return;
    }
    // True selects row 0 and false row 1. Fields whose true state sits in row 1 are passed
    // negated: with gameplay_control_invert true, the call gets false and selects row 1,
    // "Inverted".
    auto pick = [](PickerList* p, bool first) {
        if (p) p->setSelectedIndex(first ? 0 : 1);
    };
    pick(comboBoxAutoZoom, s->_settings.gameplay_autoZoom);
    pick(comboBoxControl, !s->_settings.gameplay_control_invert);
    pick(comboBoxAssist, s->_settings.gameplay_assist);
    pick(comboBoxAutoAttackAnswer, s->_settings.gameplay_autoAttackAnswer);
    pick(comboAutoTargetSelect, s->_settings2.autoTargetSelect);
    pick(comboBoxStickControl, s->_settings2.stickControl);
    pick(comboBoxAutoEnergies, s->_settings2.autoEnergy);
    pick(comboBoxSelectByTouch, s->_settings2.selectByTap);
    pick(comboShipList, s->_settings2.showNearShips);
    pick(comboMinimapList, s->_settings2.minimap);
    pick(comboBoxPauseInBG, s->_settings2.pauseInBG);
    pick(comboOnlineTasks, s->_settings4.onlineTasks);
    pick(comboBoxBackground, !s->_settings2.colorBG);
    // A stored position past the end of the action list is ignored and leaves the picker's
    // selection alone, for example position 12 in a list of 10.
    auto bind = [](PickerList* p, uint32_t position) {
        if (p && position < static_cast<uint32_t>(p->dataProvider()->length())) p->setSelectedIndex(int(position));
    };
    bind(comboBindFN2List, s->_settings2.binded2Button);
    bind(comboBindFN1List, s->_settings2.bindedButton);
    bind(comboBindFN3List, s->_settings2.binded3Button);
    pick(comboBoxShowStats, !s->_settings2.showStats);
    if (cameraZoomSlider) cameraZoomSlider->setValue(s->_settings.gameplay_zoom);
    if (dynLightContrast) dynLightContrast->setValue(s->_settings4.settingsLightingContrast);
    selectByValue(comboBoxFPS, s->_settings2.fps);
    selectByValue(comboBoxUIScale, s->_settings2.UIScale);
    selectByValue(comboBoxParticles, s->_settings.graphics_particles);
    selectByValue(comboBoxDynLight, s->_settings4.settingsLightingQuality);
    selectByValue(comboBoxPlanetQ, s->_settings.graphics_planets_displ);
    // Goes by code since the values are all equal. A stored language that is not in the list, such
    // as an external one no longer present, leaves the selection unchanged.
    if (comboBoxLang) {
        const auto& items = comboBoxLang->dataProvider()->data();
        for (size_t i = 0; i < items.size(); ++i) {
            const Entry* e = std::any_cast<Entry>(&items[i]);
            if (e && e->code == s->_settings.lang) {
                comboBoxLang->setSelectedIndex(static_cast<int>(i));
                break;
            }
        }
    }
    // Volumes are stored as fractions and shown as percentages, so 0.35 becomes 35 here and the
    // handlers divide by 100 on the way back. These handlers are not held back by inited; an event
    // from setValue() just writes the same volume again.
    if (slider_master) slider_master->setValue(s->_settings.sound_master * 100);
    if (slider_music) slider_music->setValue(s->_settings.sound_music * 100);
    if (slider_effects) slider_effects->setValue(s->_settings.sound_effects * 100);
    applyVolumes();
    // Set only after the last control is filled. Raised earlier, it would let the remaining
    // selections run their handlers as if the user had made them.
    inited = true;
}

// Sends the stored volumes to the sound groups; without settings or a SoundLite it does nothing.
void SettingsComboScreen::applyVolumes() {
    SettingsSave* s = settingsStore();
    SoundLite* sound = SoundLite::get();
    if (!s || !sound) return;
    // The master volume is a ceiling, not a factor. With master 0.5, effects at 0.8 play at 0.5
    // and music at 0.3 stays at 0.3. The engine group follows the effects volume.
    const double fx = std::min(s->_settings.sound_effects, s->_settings.sound_master);
    const double music = std::min(s->_settings.sound_music, s->_settings.sound_master);
    if (sound->effectsGroup) sound->effectsGroup->setMasterVolume(fx);
    if (sound->engineGroup) sound->engineGroup->setMasterVolume(fx);
    if (sound->musicGroup) sound->musicGroup->setMasterVolume(music);
}

void SettingsComboScreen::saveSettings() {
    // A failed write is told by the store; the settings hold for this run.
    if (SettingsSave* s = settingsStore()) (void)s->SaveSettings();
}

// --- volumes and sliders: no guard, no sound, no store ---

void SettingsComboScreen::onSoundMasterChange() {
    if (SettingsSave* s = settingsStore(); s && slider_master) s->_settings.sound_master = slider_master->value() / 100;
    applyVolumes();
}

// Changes the setting first and then applies it, since applyVolumes() reads the settings and not
// the slider.
void SettingsComboScreen::onSoundEffectsChange() {
    if (SettingsSave* s = settingsStore(); s && slider_effects)
        s->_settings.sound_effects = slider_effects->value() / 100;
    applyVolumes();
}

void SettingsComboScreen::onSoundMusicChange() {
    if (SettingsSave* s = settingsStore(); s && slider_music) s->_settings.sound_music = slider_music->value() / 100;
    applyVolumes();
}

void SettingsComboScreen::onZoomChange() {
    if (SettingsSave* s = settingsStore(); s && cameraZoomSlider)
        s->_settings.gameplay_zoom = cameraZoomSlider->value();
}

void SettingsComboScreen::onDynLightContrastChange() {
    if (SettingsSave* s = settingsStore(); s && dynLightContrast)
        s->_settings4.settingsLightingContrast = dynLightContrast->value();
}

// --- switches ---

void SettingsComboScreen::setSwitch(PickerList* picker, bool& field, bool whenFirst) {
    // Row 0 stores whenFirst and any other row stores its opposite. For the control inversion
    // whenFirst is false, so row 0, "Normal", stores false and row 1, "Inverted", stores true.
    if (!inited || !picker) return;
    field = picker->selectedIndex() == 0 ? whenFirst : !whenFirst;
    PlayButton();
}

// Each use defines one handler that passes its picker and settings field to setSwitch(). The field
// is pasted after s->, so it can be a path such as _settings2.minimap. The last argument must
// agree with the row order of the picker and with its pick() call in InitSettings().
#define SETTINGS_SWITCH(handler, picker, field, first)              \
    void SettingsComboScreen::handler() {                           \
        if (SettingsSave* s = settingsStore()) setSwitch(picker, s->field, first); \
    }
SETTINGS_SWITCH(onStickControlChange, comboBoxStickControl, _settings2.stickControl, true)
SETTINGS_SWITCH(onControlsChange, comboBoxControl, _settings.gameplay_control_invert, false)
SETTINGS_SWITCH(onSelectByTouchChange, comboBoxSelectByTouch, _settings2.selectByTap, true)
SETTINGS_SWITCH(onAutoZoomChange, comboBoxAutoZoom, _settings.gameplay_autoZoom, true)
SETTINGS_SWITCH(onMiniMapChange, comboMinimapList, _settings2.minimap, true)
SETTINGS_SWITCH(onPauseInBGChange, comboBoxPauseInBG, _settings2.pauseInBG, true)
SETTINGS_SWITCH(onAssistChange, comboBoxAssist, _settings.gameplay_assist, true)
SETTINGS_SWITCH(onAutoEnergies, comboBoxAutoEnergies, _settings2.autoEnergy, true)
SETTINGS_SWITCH(onAutoAttackChange, comboBoxAutoAttackAnswer, _settings.gameplay_autoAttackAnswer, true)
SETTINGS_SWITCH(onAutoTargetChange, comboAutoTargetSelect, _settings2.autoTargetSelect, true)
SETTINGS_SWITCH(onShipListChange, comboShipList, _settings2.showNearShips, true)
SETTINGS_SWITCH(onOnlineTaskChange, comboOnlineTasks, _settings4.onlineTasks, true)
#undef SETTINGS_SWITCH

void SettingsComboScreen::setFlagByValue(const PickerList* picker, bool& field) {
    const Entry* e = SelectedEntry(picker);
    if (!inited || !e) return;
    // Goes by the entry's value, so the order of the rows does not matter here. A value other than
    // 0 or 1 leaves the field as it was.
    if (e->value == 0) field = false;
    else if (e->value == 1) field = true;
    PlayButton();
}

void SettingsComboScreen::onShowFPSChange() {
    if (SettingsSave* s = settingsStore()) setFlagByValue(comboBoxShowStats, s->_settings2.showStats);
}

void SettingsComboScreen::onBackgroundChange() {
    if (SettingsSave* s = settingsStore()) setFlagByValue(comboBoxBackground, s->_settings2.colorBG);
}

void SettingsComboScreen::setBinding(const PickerList* picker, uint32_t& field) {
    if (!inited) return;
    // With nothing selected the index is negative; the test keeps it from turning into a huge
    // unsigned position, and the old binding stays.
    if (picker && picker->selectedIndex() >= 0) field = static_cast<uint32_t>(picker->selectedIndex());
    PlayButton();
}

void SettingsComboScreen::onBindFN1ListChange() {
    if (SettingsSave* s = settingsStore()) setBinding(comboBindFN1List, s->_settings2.bindedButton);
}

void SettingsComboScreen::onBindFN2ListChange() {
    if (SettingsSave* s = settingsStore()) setBinding(comboBindFN2List, s->_settings2.binded2Button);
}

void SettingsComboScreen::onBindFN3ListChange() {
    if (SettingsSave* s = settingsStore()) setBinding(comboBindFN3List, s->_settings2.binded3Button);
}

void SettingsComboScreen::onFPSChange() {
    const Entry* e = SelectedEntry(comboBoxFPS);
    SettingsSave* s = settingsStore();
    if (!inited || !e || !s) return;
    s->_settings2.fps = e->value;
    // The new rate takes effect at once, both in screen::fps and in the running application if
    // there is one. It is not written out here but when the page is closed.
    screen::fps = toInt32(s->_settings2.fps);
    if (auto* app = Application::current()) app->setFrameRate(screen::fps);
    PlayButton();
}

void SettingsComboScreen::onUIScaleChange() {
    const Entry* e = SelectedEntry(comboBoxUIScale);
    SettingsSave* s = settingsStore();
    if (!inited || !e || !s) return;
    // Choosing the scale already in use ends here, without alert, click or save.
    if (e->value == s->_settings2.UIScale) return;
    ShowAlert("SettingsUIScaleAlert", "SettingsUIScaleAlertHeader", {"OkButton"});
    s->_settings2.UIScale = e->value;
    PlayButton();
    // Stored only: the window is measured at the new scale the next time it is measured.
    saveSettings();
}

void SettingsComboScreen::onDynLightChange() {
    const Entry* e = SelectedEntry(comboBoxDynLight);
    SettingsSave* s = settingsStore();
    if (!inited || !e || !s) return;
    const double v = e->value;
    const double q = s->_settings4.settingsLightingQuality;
    // The alert is for switching dynamic light on or off, not for changing its level: 0 to 2 and 1
    // to 0 show it, 1 to 2 does not. The old quality has to be read before the next step
    // overwrites it.
    if ((v == 0 || q == 0) && v != q) ShowAlert("SettingsDynLightAlert", "SettingsDynLightAlertHeader", {"OkButton"});
    if (v == 0 || v == 1 || v == 2) s->_settings4.settingsLightingQuality = toInt32(v);
    // Called for each choice that leaves the light on, including a change from 2 to 1. The
    // callback may be empty, hence the test.
    if (s->_settings4.settingsLightingQuality >= 1 && lightingOn) lightingOn();
    PlayButton();
    saveSettings();
}

void SettingsComboScreen::onParticlesChange() {
    const Entry* e = SelectedEntry(comboBoxParticles);
    SettingsSave* s = settingsStore();
    if (!inited || !e || !s) return;
    s->_settings.graphics_particles = e->value;
    PlayButton();
    saveSettings();
}

void SettingsComboScreen::onPlanetsChange() {
    const Entry* e = SelectedEntry(comboBoxPlanetQ);
    SettingsSave* s = settingsStore();
    if (!inited || !e || !s) return;
    s->_settings.graphics_planets_displ = e->value;
    PlayButton();
    saveSettings();
    // Only the highest planet quality, value 1, brings up this alert, after the choice has been
    // stored.
    if (s->_settings.graphics_planets_displ == 1) ShowAlert("HighTextrAlert", "HighTextrAlertHeader", {"ModsWarnOk"});
}

void SettingsComboScreen::onLangChange() {
    const Entry* e = SelectedEntry(comboBoxLang);
    SettingsSave* s = settingsStore();
    if (!inited || !e || !s) return;
    // The code is stored, not the visible name; InitSettings() finds the row again by this code.
    s->_settings.lang = e->code;
    saveSettings();
    ShowAlert("SettingsLanguageAlert", "SettingsLanguageAlertHeader", {"OkButton"});
    PlayButton();
}

// --- buttons ---

void SettingsComboScreen::onGamePadSetup() {
    PlayButton();
    // The page can live in either of two hosts, and each has its own id for the gamepad page. A
    // SettingsMenu instance decides which one is used.
    go(SettingsMenu::_instance ? SettingsMenu::SCREEN_GAMEPAD_ID : MainMenu::SCREEN_GAMEPAD_ID);
}

void SettingsComboScreen::onSkipTutorial() {
    PlayButton();
    PlaySound(EffectsSound::error);
    // The alert may still be open when the page is gone. The callback holds only a weak pointer,
    // so it does not keep the page alive, and it checks that pointer before touching this.
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlert("SkipTutorial", "SkipTutorialHeader", {"YesAnswer", "NoAnswer"},
              [self, this](const std::string* chosen) {
                  if (self.expired()) return;
                  skipTutorial_alert_closeHandler(chosen);
              });
}

namespace {

// The running main story, when there is one, takes the step and its dialog timer.
void setStoryStep(int32_t step, double timer) {
    // Does nothing without a Universe or when its story manager is not a StoryManager; the cast
    // gives null in both of the latter's cases, absent or of another type.
    Universe* u = Universe::getInstance();
    if (auto* m = u ? dynamic_cast<StoryManager*>(u->storyManager.get()) : nullptr) {
        m->storyQuestID = step;
        m->timeSpentTillDialog = timer;
    }
}

} // namespace

void SettingsComboScreen::skipTutorial_alert_closeHandler(const std::string* chosen) {
    auto game = Save::current;
    // The answer arrives as the button's text, so it is compared with the text of the same key;
    // null means the alert closed without a choice. Only steps up to 34 are moved: a story at 12
    // jumps to 35, while one at 40 keeps its place.
    if (chosen && *chosen == Text("YesAnswer") && game && game->_progress && game->_progress->storyQuestID <= 34) {
        game->_progress->storyQuestID = 35;
        // The step is kept twice, in the save's progress and in the running story manager. Both
        // are set together so that the live story does not go on from the old step.
        setStoryStep(35, 1000000000);
    }
    PlayButton();
}

void SettingsComboScreen::onResetStory() {
    PlayButton();
    PlaySound(EffectsSound::error);
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlert("ResetStory", "ResetStoryHeader", {"YesAnswer", "NoAnswer"}, [self, this](const std::string* chosen) {
        if (self.expired()) return;
        resetStory_alert_closeHandler(chosen);
    });
}

void SettingsComboScreen::resetStory_alert_closeHandler(const std::string* chosen) {
    auto game = Save::current;
    // Unlike skipping, a reset has no limit on the step: any progress goes back to -1, and the
    // running story's dialog timer to 0.
    if (chosen && *chosen == Text("YesAnswer") && game && game->_progress) {
        game->_progress->storyQuestID = -1;
        setStoryStep(-1, 0);
    }
    PlayButton();
}

void SettingsComboScreen::closeButton_triggeredHandler() {
    // An exception while changing pages or recalculating ships is logged and goes no further, so
    // the settings are still saved below.
    try {
        if (SettingsMenu::_instance) {
            SettingsMenu::_instance->setVisible(false);
            go(SettingsMenu::SCREEN_SETTINGS_ID);
            // The handlers have already put the new settings in memory, so the recalculation runs
            // with them although they are written out only afterwards.
            if (ShipsManager::player_ship && ShipsManager::player_ship->info)
                ShipsManager::player_ship->info->recalc(false, false);
            if (Universe* u = Universe::getInstance(); u && u->shipsManager) {
                auto& ships = u->shipsManager->shipsNPC;
                // The count is taken once, so ships added during the loop are not visited, and the
                // size is tested again on each pass in case the list has become shorter. Empty
                // slots, ships marked killMe and ships without info are passed over.
                const size_t count = ships.size();
                for (size_t i = 0; i < count && i < ships.size(); ++i) {
                    const auto& ship = ships[i];
                    if (ship && !ship->killMe && ship->info) ship->info->recalc(false, false);
                }
            }
        } else {
            go(MainMenu::MAIN_SCREEN_ID);
        }
    } catch (const std::exception& e) {
        Log::error(std::string("settings: leaving the page: ") + e.what());
    }
    saveSettings();
    PlayButton();
}

void SettingsComboScreen::dispose() {
    // A second call stops here, so the layout is not destroyed twice.
    if (isDisposed()) return;
    for (Button* b : {skipTutorialBtn, resetStoryBtn, gamePadSetupBtn})
        if (b) b->removeEventListener(EventType::TRIGGERED, this);
    releaseBuilt();
    // Lets go of the rows kept outside the layout. comboBoxPauseInBG points into one of them and
    // must not be used from here on.
    unplaced_.clear();
    // The page's own parts are taken down before the base class, and the pointer is cleared so
    // that nothing reaches the destroyed layout through it.
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    ScreenFrame::dispose();
}
