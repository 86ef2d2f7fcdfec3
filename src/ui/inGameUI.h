#pragma once
// The in-flight HUD: one sprite, made once when the world is built and kept for
// the whole run. It owns every HUD widget (engine areas, stick, buttons, power
// bars, status panel, menus, message log, minimap ...), turns touches, the stick,
// the pad, the keyboard and the bound quick buttons into flight inputs and
// action names on the button channel, runs the action of each name, and
// refreshes itself on every frame.
//
// Other parts of the game reach it through inGameUI::_instance, its statics and
// the bus. Widgets are children of the HUD (owned by the display list); the
// fields below are plain pointers to them. Fields are public: the action groups
// in ui/hud work on the HUD through them.
#include <cmath>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/geom/Rectangle.h"
#include "engine/input/Touch.h"
#include "ui/EndTouchValues.h"
#include "ui/ModuleReadiness.h"
#include "ui/HudLinks.h"
#include "data/StoryStepNotice.h"

namespace engine {
class Event;
class Image;
class TextField;
class TouchEvent;
} // namespace engine

class ArrowTarget;
class CanvasButton;
class CargoBoxPanel;
class CompositionType;
class DropDownMenu;
class GameObject;
class HudProgressBar;
class LinesBatch;
class MessagePanel;
class MiniMap;
class PlanetArrowInactive;
class PlanetConfig;
class PlayerControls;
class PopOutMenu;
class RoundMenu;
class SelectionSQ;
class ShipInfo;
class SignalCircle;
class Spectrum;
class StationBase;
class StickControl;
class Text;
class TextColor;
class enemiesControl;
class weaponControl;

class inGameUI : public engine::Sprite {
public:
    // --- statics ---
    static inGameUI* _instance;             // set first thing in the constructor; never cleared
    static bool isOwnStationSelected;       // the selected station is the player's own
    static bool prevVis;                    // galaxy-map visibility last applied by SetVisibility
    // Open or opening spectrum panel (false before the HUD exists).
    static bool isSpectrumActive();
    // Statics back to their start values (tests).
    static void resetStatics();

    // `controls`: the player's controls record the HUD's engine areas, stick,
    // brake, fire and boost write (the game's); none: a record of its own.
    explicit inGameUI(std::shared_ptr<PlayerControls> controls = nullptr);
    ~inGameUI() override;

    // --- layout constants ---
    int32_t barsMaxValue = 10;
    int32_t signalWaveStep = 5;
    int32_t buttonSize = 17;
    int32_t borderOffset = 5;
    int32_t canvasButtonD = 10;
    double btnAlpha = 1;
    double btnScale = 0.4;
    double additionalShiftRightBTNS = 0;
    int32_t arrowShift = 0;
    int32_t img_screen_offset = 11;
    double selectionDiam = 1;

    // --- element lists ---
    std::vector<engine::DisplayObject*> allElements;
    std::vector<engine::DisplayObject*> MapHideElements;
    std::vector<engine::DisplayObject*> MapShowElements;
    std::vector<engine::Image*> allImages;
    std::vector<engine::TextField*> texts;

    // --- widgets: map, power and weapon controls ---
    SelectionSQ* selection = nullptr;
    CanvasButton* mapBtn = nullptr;
    CanvasButton* routeBtn = nullptr;
    CanvasButton* routeAddBtn = nullptr;
    CanvasButton* mapFilterBtn = nullptr;
    CanvasButton* bookmarksBtn = nullptr;
    CanvasButton* bookmarkAddBtn = nullptr;
    CanvasButton* pwrSysBtn = nullptr;
    CanvasButton* pwrWepBtn = nullptr;
    CanvasButton* pwrEngBtn = nullptr;
    CanvasButton* fireBtn = nullptr;
    CanvasButton* externalBtn = nullptr;
    CanvasButton* fire2Btn = nullptr;
    CanvasButton* boostBtn = nullptr;
    CanvasButton* FN1Btn = nullptr;
    CanvasButton* FN2Btn = nullptr;
    CanvasButton* FN3Btn = nullptr;
    HudProgressBar* pwrSysPrBr = nullptr;
    HudProgressBar* pwrWepPrBr = nullptr;
    HudProgressBar* pwrEngPrBr = nullptr;
    HudProgressBar* pwrSysPriorPrBr = nullptr;
    HudProgressBar* pwrWepPriorPrBr = nullptr;
    HudProgressBar* pwrEngPriorPrBr = nullptr;
    HudProgressBar* pwrSysPrBrShdw = nullptr;
    HudProgressBar* pwrWepPrBrShdw = nullptr;
    HudProgressBar* pwrEngPrBrShdw = nullptr;
    HudProgressBar* pwrSysPriorPrBrShdw = nullptr;
    HudProgressBar* pwrWepPriorPrBrShdw = nullptr;
    HudProgressBar* pwrEngPriorPrBrShdw = nullptr;
    weaponControl* weaponsInfo = nullptr;
    enemiesControl* enemyInfo = nullptr;
    LinesBatch* drawBatch = nullptr;
    SignalCircle* signalWaves = nullptr;
    engine::Sprite* arrowsSprite = nullptr;
    MessagePanel* messages = nullptr;
    engine::Image* redAlertLeft = nullptr;
    engine::Image* redAlertRight = nullptr;

    // --- widgets: engine areas, menus and the rest ---
    engine::Image* leftEngineButton = nullptr;
    engine::Image* rightEngineButton = nullptr;
    engine::Image* iconFire = nullptr;
    CanvasButton* bottomMenuBtn = nullptr;
    MiniMap* miniMap = nullptr;             // landscape layout only
    DropDownMenu* bottomMenu = nullptr;
    CargoBoxPanel* cargoPanel = nullptr;
    Spectrum* spectrum = nullptr;
    RoundMenu* shipMenu = nullptr;
    RoundMenu* portMenu = nullptr;
    RoundMenu* planetMenu = nullptr;
    RoundMenu* ownStationMenu = nullptr;
    RoundMenu* externalMenu = nullptr;
    StickControl* Stick = nullptr;
    Text* fpsCounter = nullptr;

    // --- status panel and quick buttons ---
    engine::Sprite* sprite_hud = nullptr;
    engine::Sprite* sprite_quickPanel = nullptr;
    engine::Image* img_bg_fuel1 = nullptr;
    engine::Image* img_fuel = nullptr;
    engine::Image* img_fuel_jump = nullptr;
    engine::Image* img_bg_hull1 = nullptr;
    engine::Image* img_hull = nullptr;
    engine::Image* img_shields = nullptr;
    engine::TextField* text_fuel = nullptr;
    engine::TextField* text_hull = nullptr;
    engine::TextField* text_shields = nullptr;
    engine::TextField* text_temperature = nullptr;
    engine::TextField* text_speed = nullptr;
    CanvasButton* icon_chaff = nullptr;
    CanvasButton* icon_missileDef = nullptr;
    CanvasButton* icon_fighters = nullptr;
    CanvasButton* icon_heatsink = nullptr;
    CanvasButton* icon_shieldcells = nullptr;
    engine::TextField* text_chaff = nullptr;
    engine::TextField* text_turret = nullptr;
    engine::TextField* text_fighters = nullptr;
    engine::TextField* text_heatsink = nullptr;
    engine::TextField* text_shieldcells = nullptr;
    double fuelLenMax = 0;
    engine::Image* panelBg_ = nullptr;      // the status panel's background
    bool infoInited = false;
    double redAlertVisibleTime = 0;
    uint32_t iconActiveColor = 0xFF3DCEFF;
    uint32_t iconNonActiveColor = 0xFFFFFFFF;
    int32_t skipShipExternalIconUpdate = 3;
    // Starts at the limit: the first figures fill the counters at once.
    int32_t skippedShipExternalIconUpdate = 3;

    // --- refresh and visibility state ---
    uint32_t updateCounterSpectrum = 0;
    uint32_t updateCounterBoxPanel = 0;
    double lastTick = 0;
    bool prevStickVisControl = false;
    bool prevShowFPS = false;
    bool prevFlAssistVis = false;
    bool prevMinimapVis = false;
    int32_t prevBindButton = -1;
    int32_t prevBindButton2 = -1;
    int32_t prevBindButton3 = -1;
    bool visInited = false;
    bool gamePadActive = false;
    bool gamePadShowUI = true;

    // --- input state ---
    bool leftEngine = false;
    bool rightEngine = false;
    engine::Touch TouchTemp;
    double attackButtonStartTime = 0;
    std::weak_ptr<GameObject> selectedNPC;   // nothing assigns it

    // --- what the game that made the HUD gives it ---
    HudLinks links;
    // What the player asks of the ship (never null).
    const std::shared_ptr<PlayerControls> controls;

    // --- world, scan and target state (used by the handlers in ui/hud) ---
    std::vector<std::shared_ptr<PlanetConfig>> systemPlanets;
    std::vector<std::shared_ptr<PlanetConfig>> selectedPlanets;
    std::vector<std::shared_ptr<StationBase>> systemStations;
    std::vector<const CompositionType*> selectedComponents;
    std::vector<uint32_t> signalToComponents = std::vector<uint32_t>(36, 0);
    double shipX = 0, shipY = 0;
    std::shared_ptr<ShipInfo> shipInfo;      // the player ship's figures last received
    int32_t selected_stationID = 0;
    int32_t planetSelected = 0;
    uint32_t systemSeed = 0;
    int32_t systemScanDataId = 0;
    PlanetArrowInactive* arrow = nullptr;
    std::shared_ptr<ArrowTarget> arrowTarget;
    double lastTickDrawArrow = 0, secTo = 0, secToTemp = 0, secToSum = 0, screenDist = 0;
    double ZoomMaxUsingPlayerShipSize = 0, ZoomAcceleration = 0;
    int32_t mapped = 0, total_to_map = 0, secToSkip = 0, checkMappedSkip = 0, arrowMode = 0;
    int32_t mapped_prev = 0, total_to_map_prev = 0;
    uint32_t arrowModeSwitchTime = 0;
    bool asteroidBeltVisible_prev = false;
    int32_t asteroidBeltOrbit_prev = -1;

    // --- the working values of OnButtonEndTouch, reset on every call ---
    using EndTouchValues = ::EndTouchValues;
    EndTouchValues work;

    // --- input routing ---
    void OnButtonStartTouch(const std::string& name);
    void onTouchEngine(engine::TouchEvent& e);
    // phase: began or ended; other phases do nothing.
    void AttackManual(engine::TouchPhase phase);
    bool onSetAttack(bool on);
    void onChangedWeaponsAttack();
    void RunBindActionStart(int64_t index);
    void RunBindActionEnd(int64_t index);
    void OnShowMessage(engine::Event& e);

    // --- action dispatch ---
    void OnButtonEndTouch(const std::string& data);
    // The flight actions of the dispatch.
    void ActionPower(int32_t which);       // 0 systems, 1 engines, 2 weapons
    void ActionAttack();
    void ActionAutopilot();
    void ActionSilentMode();
    void ActionHeatsink();
    void ActionShieldCell();

    // What each story runner's current step waits for, as the runners last told it.
    std::vector<StoryStepNotice> storySteps;

    // --- per-frame refresh and visibility ---
    void onEnterFrame();
    void SetVisibility(bool vis);
    // The six radial menus: ship, port, own station, planet, external and bottom.
    std::array<PopOutMenu*, 6> radialMenus() const;
    void SetTopButtons(bool vis);

    // --- status panel ---
    void initInfo();
    void InitQuickBtns();
    void DrawInfo();

    // --- layout ---
    // Places every widget for the screen (screen::width, screen::height): once
    // when the HUD is made and again on the screen's resize notice, keeping what
    // is open, shown or hidden as it is.
    void placeElements();
    // The HUD's controls a player taps in flight, as placed: the top row, the
    // right-hand cluster, the stick, the device panel, the cargo row and the
    // nearby ships' list (the engine areas are the ground they stand on).
    std::vector<engine::DisplayObject*> flightControls() const;
    // Where the entries of an open (or opening or closing) menu stand, each
    // its icon and caption, in the HUD's space; none while it is closed.
    std::vector<engine::Rectangle> openEntries(const PopOutMenu& menu) const;
    // The controls (and read-outs) out of view now because an open menu's
    // entry lies over them, and the menu openers whose caption alone is out
    // of view.
    const std::vector<engine::DisplayObject*>& steppedAside() const { return aside_; }
    const std::vector<CanvasButton*>& captionsAside() const { return captionsAside_; }

    // Adds a red (or other) line to the message log; nothing when it is missing.
    void AddMessage(const std::string& text, double seconds, const TextColor* color, const std::string& kind);
    // The readiness check of a device action (ModuleReadiness): on a failure
    // a red line on the message log. True when ready.
    bool ModuleReady(Ship& ship, const ModuleReadiness::Row& row);
    // The sound of an error, then a red two-second line with the text of `key`.
    void Refuse(const std::string& key, const std::string& kind);
    // Closes every radial menu but `keep`.
    void HideMenusBut(const PopOutMenu* keep);

    // The HUD's action groups, attached from outside the interface
    // (HudActions::Attach) so that the interface knows none of them: a button's
    // action name that the interface does not handle itself goes to each in
    // turn until one takes it.
    using ActionHandler = bool (*)(inGameUI& ui, const std::string& name);
    std::vector<ActionHandler> actionHandlers;

    // Teardown (nothing in the game calls it: the HUD lives for the whole run).
    void Destory();

private:
    void buildMapPowerWeaponControls();
    void buildEngineAreasMenusWidgets();
    // The status panel's bars, read-outs and background along the bottom edge.
    void placeStatusPanel();
    void registerListeners();
    void layoutControlCluster();
    // Every menu stands where it is made to stand, over whatever HUD control
    // lies there: while one is open, each control an entry of it lies over
    // (and each status read-out its captions would hide) steps aside (out of
    // view, so untouchable) and comes back once it has closed. The nearby
    // ships' list also waits while the Menu list is open.
    void stepAsideForMenus();
    // Brings back a control that stepped aside (as the settings want it).
    void stepBack(engine::DisplayObject* control);
    std::vector<engine::DisplayObject*> aside_;
    // The openers whose caption alone stepped aside for their own menu.
    std::vector<CanvasButton*> captionsAside_;
    bool destroyed_ = false;
    // The engine areas' picture at scale 1.
    double engineAreaW0_ = 1, engineAreaH0_ = 1;
};
