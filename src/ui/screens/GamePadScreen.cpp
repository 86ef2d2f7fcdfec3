/*
 * Lets the player tune the game pad and bind its controls to game functions, writing to the shared
 * settings in memory as each change is made. Binding takes two events: a tap on a row selects its
 * function and turns on raw reporting, then the next usable pad event stores the control's raw
 * name and turns reporting off. selectedButton and selectedPanel carry the choice between the two,
 * and must both be set for a binding to be stored. GamePad::SendRawButtons is global state, so
 * leaving and disposing of the page both reset it.
 */
#include "ui/screens/GamePadScreen.h"

#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/Slider.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Input/GamePad.h"
#include "system/GamePadButtonState.h"
#include "system/GamePadButtons.h"
#include "system/Save/SettingsSave.h"
#include "ui/MainMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/elements/ButtonPanleWithIcon.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/Tools.h"

using namespace engine;

namespace {
// Shared by Update, which names the rows, and OnButtonEndTouch, which matches them: a function
// with type name X has the row "Panel_X". Both must use the same prefix or taps find no row.
const std::string kGamePadRowPrefix = "Panel_";
} // namespace

GamePadScreen::GamePadScreen() : ScreenFrame("GamePadHeader") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

GamePadScreen::~GamePadScreen() = default;

void GamePadScreen::SyncPad() {
    GamePad::UseSettings();
}

void GamePadScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    useColumnLayout(10);
    SettingsSave* s = GameGlobals::save_settings.get();
    const bool landscape = s ? s->_settings2.landscape : true;
    columnLayout = addItem(std::make_shared<ColumnsLayout>(landscape ? 2 : 1, "justify", "justify"));

    // Captions and their controls go into the first column, ahead of the function rows that Update
    // adds later.
    auto row = [&](const std::string& caption, std::shared_ptr<DisplayObject> control) {
        columnLayout->addChildToColumn(CaptionRow(caption, std::move(control)), 0);
    };
    auto info = std::make_shared<Label>();
    info->setText(GamePad::ActiveName);
    connectedInfo = info.get();
    row(Text("GamePad_Name") + ": ", info);

    auto slider = std::make_shared<Slider>();
    slider->setMinimum(0.06);
    slider->setMaximum(0.8);
    // Set before the listener is attached, so showing the stored value does not write it back.
    // Without settings the slider starts at 0.07, just above its minimum.
    slider->setValue(s ? s->_settings3.gamePadDeathZone : 0.07);
    deathZoneSlider = slider.get();
    row(Text("GamePad_DeathZone"), slider);
    deathZoneSlider->addEventListener(EventType::CHANGE, this, [this](Event&) { onDeathZoneChange(); });

    auto picker = std::make_shared<PickerList>();
    picker->setDataProvider(std::make_shared<ArrayCollection>(
        ArrayCollection::fromStrings({Text("SettingsStoryOff"), Text("SettingsStoryOn")})));
    comboBoxShowUI = picker.get();
    row(Text("SettingsHideUIWithGamepad"), picker);
    comboBoxShowUI->addEventListener(EventType::CHANGE, this, [this](Event&) { onShowUIChange(); });
    // The picker asks about hiding the interface, so the sense is reversed: index 0 (off) means it
    // stays visible, index 1 (on) means it is hidden. The listener is already attached here, but
    // onShowUIChange does nothing until inited is set.
    comboBoxShowUI->setSelectedIndex(s && s->_settings2.showUIWithGamepad ? 0 : 1);

    listen(Events::BUTTON_END_TOUCH, [this](Event& e) {
        if (const std::string* id = e.dataAs<std::string>()) OnButtonEndTouch(*id);
    });
    listen(GamePad::GAMEPAD_BUTTON, [this](Event& e) {
        // The event carries a pointer, so dataAs yields a pointer to that pointer; a payload of
        // another kind is passed on as null, which onGamePad ignores.
        const auto* state = e.dataAs<GamePadButtonState*>();
        onGamePad(state ? *state : nullptr);
    });
    listen(GamePad::GAMEPAD_ADDED, [this](Event&) { onGamePadAddedOrRemoved(); });
    listen(GamePad::GAMEPAD_REMOVED, [this](Event&) { onGamePadAddedOrRemoved(); });
    Update();
    inited = true;
}

// selectedPanel points at one of these rows, so it is cleared with them. selectedButton may stay,
// because onGamePad binds nothing unless both are set.
void GamePadScreen::destroyRows() {
    for (ButtonPanleWithIcon*& p : ButtonPanels) {
        if (p) p->Destroy();
        p = nullptr;
    }
    ButtonPanels.clear();
    selectedPanel = nullptr;
}

void GamePadScreen::Update() {
    destroyRows();
    const SettingsSave* s = GameGlobals::save_settings.get();
    int counter = 0;
    for (const GamePadButtons* fn : GamePadButtons::Enum) {
        if (!fn) continue;
        const std::string name = fn->FunctionName();
        // A function without a display name gets no row and so cannot be rebound on this page.
        if (name.empty()) continue;
        const std::string binding = s ? s->_settings3.GetBindValueByButtonName(fn->_typeName) : std::string();
        auto icon = FirstTexture(GameAtlases::VECTOR_SPRITES, *fn->_textureName ? fn->_textureName : "icon_function");
        auto panel = std::make_shared<ButtonPanleWithIcon>(kGamePadRowPrefix + fn->_typeName, icon, name, binding);
        panel->setWidth(80);
        ButtonPanels.push_back(panel.get());
        columnLayout->addChildToColumn(panel, counter % 2);
        // Counts only the rows made, so skipped functions leave no gap in the alternation between
        // columns.
        ++counter;
    }
}

// The touch event can come from other buttons as well; an id that fits no function or no present
// row is ignored and leaves a pending choice as it was.
void GamePadScreen::OnButtonEndTouch(const std::string& id) {
    const GamePadButtons* fn = nullptr;
    for (const GamePadButtons* b : GamePadButtons::Enum)
        if (b && kGamePadRowPrefix + b->_typeName == id) {
            fn = b;
            break;
        }
    ButtonPanleWithIcon* panel = nullptr;
    for (ButtonPanleWithIcon* p : ButtonPanels)
        if (p && p->_btnName == id) {
            panel = p;
            break;
        }
    if (!fn || !panel) return;
    const SettingsSave* s = GameGlobals::save_settings.get();
    // If another row was still waiting, its prompt is replaced by its stored binding, so that only
    // one row asks for a key. Tapping the same row twice restores the text and then shows the
    // prompt again.
    if (selectedPanel && selectedButton && selectedPanel->Line2)
        selectedPanel->Line2->setText(s ? s->_settings3.GetBindValueByButtonName(selectedButton->_typeName)
                                        : std::string());
    selectedButton = fn;
    selectedPanel = panel;
    if (panel->Line2) panel->Line2->setText(Text("GamePad_PressKey"));
    PlaySound(EffectsSound::menuClick);
    GamePad::SendRawButtons = true;
}

void GamePadScreen::onGamePad(const GamePadButtonState* state) {
    if (!state || state->btn_raw.empty()) return;
    // An event with value zero does not end the wait; the row goes on waiting for a control with a
    // value.
    if (state->value == 0) return;
    SettingsSave* s = GameGlobals::save_settings.get();
    if (selectedPanel && selectedButton && s) {
        s->_settings3.SetBindValueByButtonName(selectedButton->_typeName, state->btn_raw);
        if (selectedPanel->Line2) selectedPanel->Line2->setText(state->btn_raw);
        PlaySound(EffectsSound::keyboardClick);
    }
    // The choice is dropped even when there are no settings to write to, so one usable event ends
    // the wait in either case.
    selectedButton = nullptr;
    selectedPanel = nullptr;
    // Must follow the storing of the new name above, and come before SyncPad, so that the pad is
    // pointed at settings which already include the new binding.
    if (s) s->_settings3.ProcessBinds();
    SyncPad();
    GamePad::SendRawButtons = false;
}

void GamePadScreen::onGamePadAddedOrRemoved() {
    if (connectedInfo) connectedInfo->setText(GamePad::ActiveName);
}

// Takes effect on the pad while the slider moves; the value reaches storage when
// backButton_triggeredHandler saves.
void GamePadScreen::onDeathZoneChange() {
    if (!GameGlobals::save_settings || !deathZoneSlider) return;
    GameGlobals::save_settings->_settings3.gamePadDeathZone = deathZoneSlider->value();
    SyncPad();
}

void GamePadScreen::onShowUIChange() {
    if (!inited || !GameGlobals::save_settings || !comboBoxShowUI) return;
    // Index 0 is the "off" answer to hiding, hence true for showing.
    GameGlobals::save_settings->_settings2.showUIWithGamepad = comboBoxShowUI->selectedIndex() == 0;
    PlayButton();
}

void GamePadScreen::backButton_triggeredHandler() {
    // A failed write is told by the store; the page closes either way.
    if (GameGlobals::save_settings) (void)GameGlobals::save_settings->SaveSettings();
    GamePad::SendRawButtons = false;
    PlayButton();
    // Returns to the settings page of whichever menu is in use: the SettingsMenu if an instance
    // exists, otherwise the main menu.
    go(SettingsMenu::_instance ? SettingsMenu::SCREEN_SETTINGS_COMBO_ID : MainMenu::SETTINGS_SCREEN_ID);
}

void GamePadScreen::dispose() {
    if (isDisposed()) return;
    if (deathZoneSlider) deathZoneSlider->removeEventListener(EventType::CHANGE, this);
    if (comboBoxShowUI) comboBoxShowUI->removeEventListener(EventType::CHANGE, this);
    // Drops the page's bus listeners before the rows go, so no touch or pad event can reach a page
    // that is half taken down.
    Bus::get().removeListenersOf(this);
    destroyRows();
    selectedButton = nullptr;
    // Repeated here because the page can be disposed of without the back button, while a row is
    // still waiting.
    GamePad::SendRawButtons = false;
    releaseBuilt();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    ScreenFrame::dispose();
}
