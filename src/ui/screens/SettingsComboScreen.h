#pragma once
// The game's one settings page, on the title menu and in flight: volumes,
// controls, quick-action bindings, the game-pad page, graphics, language,
// camera and gameplay switches, and (once a world exists) the two story
// buttons. Every change goes into the settings records at once; a few apply
// or store at once, the page stores everything when it is left.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/ScreenFrame.h"

namespace engine {
class Button;
class PickerList;
class Slider;
}
class ColumnsLayout;

class SettingsComboScreen : public ScreenFrame {
public:
    // True until a world exists: no story buttons then.
    static inline bool noSkipTutorial = true;

    // One picker entry: the text shown and its value (a number or a language code).
    struct Entry {
        std::string header;
        double value = 0;
        std::string code;
    };

    // `lightingOn`: what the game does when dynamic lighting is turned on (makes
    // the pictures it draws with, if they were not made); unset: nothing.
    explicit SettingsComboScreen(std::function<void()> lightingOn = {});
    std::function<void()> lightingOn;
    ~SettingsComboScreen() override;

    engine::Slider* slider_master = nullptr;
    engine::Slider* slider_effects = nullptr;
    engine::Slider* slider_music = nullptr;
    engine::PickerList* comboBoxPlanetQ = nullptr;
    engine::PickerList* comboBoxParticles = nullptr;
    engine::PickerList* comboBoxAssist = nullptr;
    engine::PickerList* comboBoxControl = nullptr;
    engine::PickerList* comboBoxAutoZoom = nullptr;
    engine::PickerList* comboBoxBackground = nullptr;
    engine::PickerList* comboBoxAutoEnergies = nullptr;
    engine::PickerList* comboBoxLang = nullptr;
    engine::Slider* cameraZoomSlider = nullptr;
    engine::PickerList* comboBoxAutoAttackAnswer = nullptr;
    engine::PickerList* comboBoxStickControl = nullptr;
    engine::PickerList* comboBoxSelectByTouch = nullptr;
    engine::PickerList* comboBoxPauseInBG = nullptr;
    engine::PickerList* comboBoxUIScale = nullptr;
    engine::PickerList* comboBoxFPS = nullptr;
    engine::PickerList* comboOnlineTasks = nullptr;
    engine::PickerList* comboBoxShowStats = nullptr;
    engine::PickerList* comboShipList = nullptr;
    engine::PickerList* comboBindFN1List = nullptr;
    engine::PickerList* comboBindFN2List = nullptr;
    engine::PickerList* comboBindFN3List = nullptr;
    engine::PickerList* comboMinimapList = nullptr;
    engine::PickerList* comboAutoTargetSelect = nullptr;
    engine::Button* skipTutorialBtn = nullptr;
    engine::Button* resetStoryBtn = nullptr;
    engine::Button* gamePadSetupBtn = nullptr;
    engine::PickerList* comboBoxDynLight = nullptr;
    engine::Slider* dynLightContrast = nullptr;
    ColumnsLayout* columnLayout = nullptr;
    bool inited = false;

    // The language entries: built-in ones, then "MOD: " + each other loaded code.
    static std::vector<Entry> LanguageEntries();
    // The selected entry of a picker, or null.
    static const Entry* SelectedEntry(const engine::PickerList* picker);

    void InitSettings();

    void onSoundMasterChange();
    void onSoundEffectsChange();
    void onSoundMusicChange();
    void onParticlesChange();
    void onUIScaleChange();
    void onFPSChange();
    void onShowFPSChange();
    void onDynLightChange();
    void onBackgroundChange();
    void onPlanetsChange();
    void onLangChange();
    void onDynLightContrastChange();
    void onZoomChange();
    void onMiniMapChange();
    void onPauseInBGChange();
    void onAutoZoomChange();
    void onControlsChange();
    void onAssistChange();
    void onAutoTargetChange();
    void onAutoAttackChange();
    void onAutoEnergies();
    void onStickControlChange();
    void onBindFN1ListChange();
    void onBindFN2ListChange();
    void onBindFN3ListChange();
    void onOnlineTaskChange();
    void onShipListChange();
    void onSelectByTouchChange();
    void onGamePadSetup();
    void onSkipTutorial();
    void skipTutorial_alert_closeHandler(const std::string* chosen);
    void onResetStory();
    void resetStory_alert_closeHandler(const std::string* chosen);
    void closeButton_triggeredHandler();

    void dispose() override;

protected:
    void buildPage() override;

private:
    engine::PickerList* addPicker(int column, const std::string& caption, const std::vector<Entry>& entries,
                                  void (SettingsComboScreen::*handler)(), bool place = true);
    engine::Slider* addSlider(int column, const std::string& caption, double min, double max, double value,
                              void (SettingsComboScreen::*handler)());
    engine::Button* addButton(int column, const std::string& key, void (SettingsComboScreen::*handler)());
    void addGroupHeader(int column, const std::string& key);
    void applyVolumes();
    // Shared body of the on/off pickers: index 0 is `whenFirst`.
    void setSwitch(engine::PickerList* picker, bool& field, bool whenFirst = true);
    // Shared body of the pickers whose entries carry 0 (off) and 1 (on);
    // any other value leaves `field` as it is.
    void setFlagByValue(const engine::PickerList* picker, bool& field);
    // Shared body of the button-binding pickers: the chosen action's index.
    void setBinding(const engine::PickerList* picker, uint32_t& field);
    static void selectByValue(engine::PickerList* picker, double value);
    static void saveSettings();
    std::shared_ptr<engine::Texture> headerTexture_;
    std::vector<std::shared_ptr<engine::DisplayObject>> unplaced_;
};
