/*
 * Builds the in-flight HUD as a tree of widgets, lays it out for the current screen and takes it
 * down again. The constructor creates the widgets in two passes, the second of which ends in
 * placeElements, and then registers the listeners; a RESIZE event later runs placeElements again
 * on the same widgets. Widgets are owned through the child tree, while the members and the lists
 * allElements, MapHideElements and MapShowElements keep plain pointers to them. Destory must
 * therefore stop the listeners, remove the children and clear those pointers together. The statics
 * let other code reach the current HUD without holding it.
 */
#include "ui/inGameUI.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/geom/Point.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "objects/GameObject.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/ui/MapTextures.h"
#include "render/LinesBatch.h"
#include "render/Render.h"
#include "base/Text.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/BindButtons.h"
#include "system/Events.h"
#include "system/Input/GamePad.h"
#include "system/PlayerControls.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/StickControl.h"
#include "universe/ShipsControls.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "data/ArrowTarget.h"
#include "data/ButtonNames.h"
#include "render/CanvasButton.h"
#include "ui/CargoBoxPanel.h"
#include "ui/DropDownMenu.h"
#include "ui/HudProgressBar.h"
#include "data/MessageInfo.h"
#include "ui/ModuleReadiness.h"
#include "ui/RoundMenu.h"
#include "ui/SignalCircle.h"
#include "ui/Spectrum.h"
#include "data/TextColor.h"
#include "data/DialogAnswer.h"
#include "ui/enemiesControl.h"
#include "ui/HudSupport.h"
#include "render/MessagePanel.h"
#include "ui/MiniMap.h"
#include "ui/PlanetArrowInactive.h"
#include "ui/SelectionSQ.h"
#include "ui/weaponControl.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"
#include "ui/inGameUIParts.h"

// The in-flight interface: its statics, construction and teardown. Input and
// the HUD's actions are in inGameUIInput.cpp; the per-frame refresh and the
// status panel in inGameUIPanels.cpp.

inGameUI* inGameUI::_instance = nullptr;
bool inGameUI::isOwnStationSelected = false;
// Static, so it outlives a single HUD: one that is built while this is true goes through
// SetTopButtons(true) during its first layout. resetStatics puts it back to false.
bool inGameUI::prevVis = false;

// ------------------------------------------------------------------ statics

bool inGameUI::isSpectrumActive() {
    // Null before the first HUD, and after Destory has cleared the spectrum pointer while
    // _instance still points at the HUD.
    if (!_instance || !_instance->spectrum) return false;
    // The closed panel is marked by spectrumY being exactly the screen height, not by its drawn y.
    // With a height of 720 a closed panel is created at y 717 with spectrumY 720, and this returns
    // false.
    return _instance->spectrum->spectrumY != screen::height;
}

// Forgets the current HUD without destroying it or removing its listeners; that remains the work
// of Destory and the destructor.
void inGameUI::resetStatics() {
    _instance = nullptr;
    isOwnStationSelected = false;
    prevVis = false;
}

// ------------------------------------------------------------------ construction

inGameUI::inGameUI(std::shared_ptr<PlayerControls> given)
    : controls(given ? std::move(given) : std::make_shared<PlayerControls>()) {
    // Set before the children are built, so code reached from the build steps can already find the
    // HUD here, though many of its members are not filled in yet.
    _instance = this;
    // The order of these calls matters. This pass sets canvasButtonD and mapBtn, which the next
    // one reads; the next one creates the engine areas and the frame counter, which the alpha line
    // and registerListeners then use.
    buildMapPowerWeaponControls();
    buildEngineAreasMenusWidgets();
    if (fpsCounter) fpsCounter->setAlpha(0.7);
    registerListeners();
}

// Does not call Destory. It removes the bus listeners again because their callbacks hold a bare
// pointer to this object and must not outlive it, even when Destory was never run.
inGameUI::~inGameUI() {
    // The children (and their listeners) may already be gone with a disposal.
    engine::Bus::get().removeListenersOf(this);
    // The check matters when a new HUD is built before the old one is released: the old one's
    // destructor then leaves the new instance in place.
    if (_instance == this) _instance = nullptr;
}

namespace {
// Makes a button whose caption is looked up by key. An empty key gives an empty caption and skips
// the lookup.
std::shared_ptr<CanvasButton> ingameButton(const char* id, int32_t radius, const std::string& icon, double iconScale,
                                        const std::string& labelKey, const char* shape) {
    return std::make_shared<CanvasButton>(id, radius, icon, iconScale, labelKey.empty() ? std::string() : HudSupport::Text(labelKey),
                                          shape, true);
}
} // namespace

// Creates the first half of the widgets. The order of the addChild calls is the stacking order,
// later ones on top, so moving a block changes what covers what. Positions are left to
// placeElements; an element that the galaxy map must hide or show also has to be put into the
// matching list here.
void inGameUI::buildMapPowerWeaponControls() {
    const double W = screen::width;
    const double b = borderOffset;
    const double R = Platform::_SHIFT_RIGHT, B = Platform::_SHIFT_BOTTOM;
    const bool landscape = ingameLandscape();

    // 1. Target frame.
    selection = addChild(std::make_shared<SelectionSQ>());
    selection->setVisible(false);
    MapHideElements.push_back(selection);
    allElements.push_back(selection);

    // 2. Top row and the galaxy map's column.
    auto topButton = [&](const char* id, const char* icon, const char* label,
                         std::vector<engine::DisplayObject*>* mapList) {
        // The plain pointers go into the lists before the shared pointer is moved into the tree,
        // because btn is empty after the move.
        auto btn = ingameButton(id, buttonSize, icon, btnScale, label, CanvasButton::RoundBTN);
        btn->setAlpha(btnAlpha);
        allElements.push_back(btn.get());
        if (mapList) mapList->push_back(btn.get());
        return addChild(std::move(btn));
    };
    // The null list keeps the map button out of both map lists, unlike the five buttons after it,
    // which are listed to be shown with the map.
    mapBtn = topButton(ButtonNames::BUTTON_SCREEN_GALAXY_MAP, "icon_map", "BTN_Map", nullptr);
    routeBtn = topButton(ButtonNames::BUTTON_SCREEN_ACTION_MAP_ROUTE, "icon_route", "BTN_Route", &MapShowElements);
    // Measured from the first finished route button and used as the standard button size from here
    // on: by arrowShift, the minimap and the whole layout. It has to be set before any of them.
    canvasButtonD = engine::toInt32(routeBtn->buttonWidth());
    routeAddBtn = topButton(ButtonNames::BUTTON_SCREEN_ACTION_MAP_ADD_POINT, "icon_addPoint", "BTN_AddRoutePoint",
                            &MapShowElements);
    bookmarksBtn = topButton(ButtonNames::BUTTON_SCREEN_MAP_BOOKMARKS, "icon_bookmark", "BTN_Bookmarks", &MapShowElements);
    bookmarkAddBtn = topButton(ButtonNames::BUTTON_SCREEN_MAP_BOOKMARK_ADD, "icon_addBookmark", "BTN_BookmarkAdd",
                               &MapShowElements);
    mapFilterBtn = topButton(ButtonNames::BUTTON_SCREEN_GALAXY_MAP_FILTERS, "icon_scope", "BTN_Filters",
                             &MapShowElements);

    // 3. Power buttons; the attack and external buttons are shown after the status panel.
    auto powerButton = [&](const char* id, const char* icon, const char* label, bool show) {
        auto btn = ingameButton(id, buttonSize, icon, btnScale, label, CanvasButton::RoundBTN);
        btn->setAlpha(btnAlpha);
        allElements.push_back(btn.get());
        MapHideElements.push_back(btn.get());
        CanvasButton* raw = btn.get();
        // Passes a copy of the shared pointer, since the caller gets btn back as well. With show
        // false the returned pair is the sole owner until the caller adds the button.
        if (show) addChild(btn);
        return std::make_pair(raw, btn);
    };
    pwrSysBtn = powerButton(ButtonNames::BUTTON_ACTION_POWER_SYS, "cpu_icon", "", true).first;
    pwrEngBtn = powerButton(ButtonNames::BUTTON_ACTION_POWER_ENG, "icon_power_engines", "", true).first;
    pwrWepBtn = powerButton(ButtonNames::BUTTON_ACTION_POWER_WEP, "icon_power_weapon", "", true).first;
    // Held in a local until the status panel exists. allElements and MapHideElements already point
    // at this button, so the local must live until it is added below.
    auto fire = powerButton(ButtonNames::BUTTON_ACTION_ATTACK, "icon_cannon", "BTN_Attack", false);
    fireBtn = fire.first;
    auto external = powerButton(ButtonNames::BUTTON_ACTION_SHOW_EXTERNAL, "icon_external2", "BTN_External", false);
    externalBtn = external.first;

    // 4. Power bars: a white 4-pip priority bar and a blue 10-segment power bar under each button.
    auto makeBar = [&](int32_t segments, uint32_t tint) {
        // The bar has no parent yet, although allElements already points at it; the returned
        // pointer must be kept until addChild takes it.
        auto bar = std::make_shared<HudProgressBar>(HudProgressBar::_imgProgrBarGlowVer, false, segments, -4);
        bar->SetTint(tint);
        allElements.push_back(bar.get());
        return bar;
    };
    // Created ahead of the shadows but added after them: the stacking follows the addChild calls,
    // not the order of creation.
    auto sysPrior = makeBar(4, 0xFFFFFFFF);
    auto wepPrior = makeBar(4, 0xFFFFFFFF);
    auto engPrior = makeBar(4, 0xFFFFFFFF);
    auto sysPower = makeBar(barsMaxValue, 0xFF57C6FF);
    auto wepPower = makeBar(barsMaxValue, 0xFF57C6FF);
    auto engPower = makeBar(barsMaxValue, 0xFF57C6FF);

    // 5. Shadows behind them: full black strips showing the empty segments.
    auto shadowOf = [&](int32_t segments) {
        // Goes through makeBar, so a shadow is also entered in allElements and is removed by the
        // same loop in Destory.
        auto s = makeBar(segments, 0xFF000000);
        s->setAlpha(0.8);
        return addChild(std::move(s));
    };
    pwrSysPriorPrBrShdw = shadowOf(4);
    pwrWepPriorPrBrShdw = shadowOf(4);
    pwrEngPriorPrBrShdw = shadowOf(4);
    pwrSysPrBrShdw = shadowOf(barsMaxValue);
    pwrWepPrBrShdw = shadowOf(barsMaxValue);
    pwrEngPrBrShdw = shadowOf(barsMaxValue);

    // 6. The bars above the shadows, then the map list, then their first values.
    pwrSysPriorPrBr = addChild(sysPrior);
    pwrWepPriorPrBr = addChild(wepPrior);
    pwrEngPriorPrBr = addChild(engPrior);
    pwrSysPrBr = addChild(sysPower);
    pwrWepPrBr = addChild(wepPower);
    pwrEngPrBr = addChild(engPower);
    // All twelve strips are listed, six bars and six shadows. A shadow left out would stay on
    // screen as a black strip over the map.
    for (engine::DisplayObject* o :
         {static_cast<engine::DisplayObject*>(pwrSysPriorPrBr), static_cast<engine::DisplayObject*>(pwrWepPriorPrBr),
          static_cast<engine::DisplayObject*>(pwrEngPriorPrBr), static_cast<engine::DisplayObject*>(pwrSysPrBr),
          static_cast<engine::DisplayObject*>(pwrWepPrBr), static_cast<engine::DisplayObject*>(pwrEngPrBr),
          static_cast<engine::DisplayObject*>(pwrSysPriorPrBrShdw),
          static_cast<engine::DisplayObject*>(pwrWepPriorPrBrShdw),
          static_cast<engine::DisplayObject*>(pwrEngPriorPrBrShdw), static_cast<engine::DisplayObject*>(pwrSysPrBrShdw),
          static_cast<engine::DisplayObject*>(pwrWepPrBrShdw), static_cast<engine::DisplayObject*>(pwrEngPrBrShdw)})
        MapHideElements.push_back(o);
    pwrSysPrBr->SetValue(3, false);
    pwrWepPrBr->SetValue(4, false);
    pwrEngPrBr->SetValue(5, false);
    pwrSysPriorPrBr->SetValue(3, false);
    pwrWepPriorPrBr->SetValue(1, false);
    pwrEngPriorPrBr->SetValue(2, false);

    // 7. Weapon panel and the list of nearby ships.
    const int32_t panelW = engine::toInt32(std::min(W / 4, 80.0));
    // Not entered in allElements, so the removal loop in Destory does not reach it and Destory
    // calls its Destroy by name. The same goes for enemyInfo.
    weaponsInfo = addChild(std::make_shared<weaponControl>(panelW));
    MapHideElements.push_back(weaponsInfo);
    enemyInfo = addChild(std::make_shared<enemiesControl>(panelW));
    MapHideElements.push_back(enemyInfo);

    // 8. The line layer.
    drawBatch = addChild(std::make_shared<LinesBatch>());

    // 9. Status panel and quick buttons; then the attack and external buttons above them.
    initInfo();
    InitQuickBtns();
    // From here the tree owns the attack and external buttons, and the two locals may go out of
    // scope.
    addChild(fire.second);
    addChild(external.second);

    // 10. The right-hand cluster sits higher in the portrait layout.
    additionalShiftRightBTNS = landscape ? b : 3 * b;

    // 11. Fire, boost and the three function buttons.
    auto clusterButton = [&](const char* id, int32_t radius, const char* icon, double scale) {
        // Listed here but not yet added, so that the caller decides the stacking order. The result
        // must be kept until it is passed to addChild.
        auto btn = ingameButton(id, radius, icon, scale, "", CanvasButton::RoundBTN);
        btn->setAlpha(0.7);
        allElements.push_back(btn.get());
        MapHideElements.push_back(btn.get());
        return btn;
    };
    auto fire2 = clusterButton(ButtonNames::BUTTON_ACTION_FIRE, engine::toInt32(1.6 * buttonSize), "icon_attack",
                               1.5 * btnScale);
    auto boost = clusterButton(ButtonNames::BUTTON_ACTION_BOOST, buttonSize, "icon_boost", btnScale);
    auto fn3 = clusterButton(ButtonNames::BUTTON_ACTION_FN3, buttonSize, "icon_function", btnScale);
    auto fn1 = clusterButton(ButtonNames::BUTTON_ACTION_FN1, buttonSize, "icon_function", btnScale);
    auto fn2 = clusterButton(ButtonNames::BUTTON_ACTION_FN2, buttonSize, "icon_function", btnScale);
    fire2Btn = addChild(fire2);
    FN3Btn = addChild(fn3);
    boostBtn = addChild(boost);
    FN1Btn = addChild(fn1);
    FN2Btn = addChild(fn2);

    // 12. Extra room for the screen-edge arrow.
    arrowShift = engine::toInt32(canvasButtonD + std::max(B, R) + b);

    // 13. Signal ring at the screen centre.
    signalToComponents.assign(static_cast<size_t>(360 / signalWaveStep), 0u);
    auto ring = std::make_shared<SignalCircle>(50, 75, signalWaveStep, 0xFFFFFFFF);
    ring->Draw();
    ring->setVisible(false);
    signalWaves = addChild(std::move(ring));
    MapHideElements.push_back(signalWaves);

    // 14. Arrow layer.
    arrowsSprite = addChild(std::make_shared<engine::Sprite>());
    MapHideElements.push_back(arrowsSprite);

    // 15. Message log: under the top row, or beside the power bars in the landscape layout.
    auto log = std::make_shared<MessagePanel>();
    // The log can lie over other elements; it takes no touches, so that these can reach what is
    // under it.
    log->setTouchable(false);
    messages = addChild(std::move(log));
    MapHideElements.push_back(messages);

    // 16. Red-alert edges, the right one mirrored.
    auto alertTexture = MapTextures::First(GameAtlases::VECTOR_INTERFACE, "redAlert", "VECTOR_INTERFACE");
    auto left = std::make_shared<engine::Image>(alertTexture);
    // The pivot is at half height on the image's own left edge, so placeElements can put the image
    // at the middle of the screen's side with nothing but H / 2.
    left->setPivotY(left->height() / 2);
    auto right = std::make_shared<engine::Image>(alertTexture);
    right->setPivotY(right->height() / 2);
    // A negative x scale mirrors the image about its pivot, so it extends to the left of its x,
    // which is why placeElements puts it at W and not at W less its width.
    right->setScaleX(-left->scaleX());
    right->setScaleY(left->scaleY());
    // Stretched after the right image has copied the left one's scale. Starting from 1, both end
    // at 1.2; stretching the left one before the copy would make the right one 1.44.
    left->setScaleY(left->scaleY() * 1.2);
    right->setScaleY(right->scaleY() * 1.2);
    left->setTouchable(false);
    right->setTouchable(false);
    // Hidden and clear until the ship runs hot: the map's closing shows the
    // HUD's elements again, and these must stay unseen until then.
    left->setVisible(false);
    // allElements and MapHideElements also hold this image, so hiding alone is not enough: if the
    // map's closing makes it visible, its alpha of 0 still keeps it unseen.
    right->setVisible(false);
    left->setAlpha(0);
    right->setAlpha(0);
    redAlertLeft = addChild(std::move(left));
    redAlertRight = addChild(std::move(right));
    allElements.push_back(redAlertLeft);
    allElements.push_back(redAlertRight);
    MapHideElements.push_back(redAlertLeft);
    MapHideElements.push_back(redAlertRight);
}

// Creates the second half of the widgets and then places all of them. It relies on the first pass
// for canvasButtonD and mapBtn, and its final placeElements call touches widgets from both passes.
void inGameUI::buildEngineAreasMenusWidgets() {
    const double H = screen::height;
    const double b = borderOffset, d = canvasButtonD;
    const double L = Platform::_SHIFT_LEFT, T = Platform::_SHIFT_TOP;
    const bool landscape = ingameLandscape();

    // 1. Engine areas: two mirrored halves of the lower screen.
    auto engineTexture = MapTextures::First(GameAtlases::VECTOR_INTERFACE, "EngineButton", "VECTOR_INTERFACE");
    auto left = std::make_shared<engine::Image>(engineTexture);
    auto right = std::make_shared<engine::Image>(engineTexture);
    // The unscaled size, read before any scale is set. placeElements divides by it to get absolute
    // scales, so repeated resizes do not build on each other. The fallback of 1 keeps an empty
    // texture from causing a division by zero.
    engineAreaW0_ = left->width() > 0 ? left->width() : 1;
    engineAreaH0_ = left->height() > 0 ? left->height() : 1;
    left->setAlpha(0.5);
    right->setAlpha(0.5);
    leftEngineButton = addChild(std::move(left));
    rightEngineButton = addChild(std::move(right));
    allElements.push_back(leftEngineButton);
    allElements.push_back(rightEngineButton);
    MapHideElements.push_back(leftEngineButton);
    MapHideElements.push_back(rightEngineButton);

    // 2. Fire icon at the centre of the right area.
    auto icon = MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, "icon_attack", false, "VECTOR_SPRITES");
    icon->setAlpha(0.18);
    // Centres the pivot, so that the position given in placeElements is the icon's middle and
    // scaling keeps it there.
    icon->alignPivot();
    icon->setScale(0.7);
    icon->setColor(0x000000);
    // The icon lies on top of the right engine area and would otherwise take the touches meant for
    // rightEngineButton.
    icon->setTouchable(false);
    iconFire = addChild(std::move(icon));
    allElements.push_back(iconFire);
    MapHideElements.push_back(iconFire);

    // 3. Bottom-menu button.
    auto menuBtn = ingameButton(ButtonNames::BUTTON_ACTION_BOTTOM_MENU, buttonSize, "icon_menu", btnScale,
                             landscape ? "MenuInGameBTN" : "", CanvasButton::RoundBTN);
    allElements.push_back(menuBtn.get());
    MapHideElements.push_back(menuBtn.get());
    bottomMenuBtn = addChild(std::move(menuBtn));
    bottomMenuBtn->setAlpha(btnAlpha);

    // 4. Minimap, landscape layout only.
    if (landscape) {
        // In portrait no map is made and miniMap stays null, so code that uses it has to check
        // first, as Destory does.
        auto map = std::make_shared<MiniMap>(2 * d, 2 * d);
        map->setPosition(L + 1, T + 1);
        MapHideElements.push_back(map.get());
        allElements.push_back(map.get());
        miniMap = addChild(std::move(map));
    }

    // 5. Bottom menu: drops downwards in landscape (from the moved button), rises in portrait.
    const int32_t direction = landscape ? 1 : -1;
    // The signed distance of the drop: with a button height of 60 and b at 5 it is 65 downwards in
    // landscape and -65, upwards, in portrait. The same sign is also passed by itself as the
    // direction.
    auto menu = std::make_shared<DropDownMenu>(engine::toInt32((mapBtn->height() + b) * direction), direction);
    MapHideElements.push_back(menu.get());
    bottomMenu = addChild(std::move(menu));
    auto entry = [&](const char* id, int32_t radius, const char* icon, const std::string& label, const char* shape) {
        return std::make_shared<CanvasButton>(id, radius, icon, btnScale, label, shape, true);
    };
    bottomMenu->AddButton(entry(ButtonNames::BUTTON_ACTION_HELP, buttonSize, "icon_help", HudSupport::Text("HelpHeadersHeader"),
                                CanvasButton::RoundBTN));
    bottomMenu->AddButton(entry(ButtonNames::BUTTON_ACTION_SETTINGS, buttonSize, "icon_power_system",
                                HudSupport::Text("BTN_SETTINGS"), CanvasButton::RoundBTN));
    // Stays false when there is no current save or the save has no extra data, so neither pointer
    // is followed when null.
    const bool restoredUnknown = Save::current && Save::current->_extra && Save::current->_extra->restoredUnknownSave;
    // The ratings entry needs cloud saves. Where isQarnversion is set it also needs a save that is
    // not marked restoredUnknownSave; elsewhere that mark makes no difference.
    if (Platform::isCloudSavesEnabled && (!Platform::isQarnversion || !restoredUnknown)) {
        std::string ratings = HudSupport::Text("RatingsBtn");
        // Works byte by byte. The parameter is unsigned because toupper is undefined for negative
        // values, which a plain char can hold for bytes outside ASCII.
        std::transform(ratings.begin(), ratings.end(), ratings.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        bottomMenu->AddButton(entry(ButtonNames::BUTTON_ACTION_ACHIVES, buttonSize, "icon_crown", ratings,
                                    CanvasButton::RoundBTN));
    }
    bottomMenu->AddButton(entry(ButtonNames::BUTTON_ACTION_QUICKSAVE, buttonSize, "icon_quicksave",
                                HudSupport::Text("BTN_QUICKSAVE"), CanvasButton::RoundBTN));

    // 6. Cargo-box row.
    cargoPanel = addChild(std::make_shared<CargoBoxPanel>());
    MapHideElements.push_back(cargoPanel);

    // 7. Spectrum panel, closed below the bottom edge.
    spectrum = addChild(std::make_shared<Spectrum>(landscape ? 90 : 150, false, true));
    spectrum->setY(H - 3);
    // This is the value isSpectrumActive takes for closed. It must equal the screen height
    // exactly, while the drawn y above is 3 less.
    spectrum->spectrumY = H;

    // 8. Radial menus at the screen centre.
    auto radial = [&](RoundMenu*& field, double factor, bool listFirst) {
        // Makes a menu, scales its default radius and stores it in the given field. A default of
        // 50 with factor 1.5 becomes 75. listFirst decides just whether the menu is listed and
        // added before or after the scaling; both happen either way. The entries are added by the
        // caller once the radius is final.
        auto rm = std::make_shared<RoundMenu>();
        RoundMenu* raw = rm.get();
        if (listFirst) {
            MapHideElements.push_back(raw);
            addChild(std::move(rm));
        }
        raw->radius = engine::toInt32(raw->radius * factor);
        if (!listFirst) {
            MapHideElements.push_back(raw);
            addChild(std::move(rm));
        }
        field = raw;
    };
    auto poly = [&](const char* id, const char* icon, const char* label, int32_t radius = -1) {
        // A radius below zero, the default, stands for buttonSize. The landing entry is the one
        // that passes its own, 20.
        return entry(id, radius < 0 ? buttonSize : radius, icon, HudSupport::Text(label), CanvasButton::PolyBTN);
    };
    radial(shipMenu, 2, true);
    for (auto& e : {poly(ButtonNames::BUTTON_SCREEN_MODULES, "icon_modules", "BTN_Modules"),
                    poly(ButtonNames::BUTTON_SCREEN_SYSTEM_OBJECTS, "icon_radar", "BTN_Objects"),
                    poly(ButtonNames::BUTTON_SCREEN_SYSTEM_OBJECTS_MAP, "icon_discovery", "BTN_Planets"),
                    poly(ButtonNames::BUTTON_ACTION_AUTOPILOT, "icon_autopilot2", "BTN_Autopilot"),
                    poly(ButtonNames::BUTTON_SCREEN_CARGO, "icon_cargo", "BTN_Cargo"),
                    poly(ButtonNames::BUTTON_ACTION_WARP_JUMP, "icon_jump", "BTN_Warp"),
                    poly(ButtonNames::BUTTON_SCREEN_MISSIONS_SHIP, "icon_tasks", "BTN_Missions"),
                    poly(ButtonNames::BUTTON_SCREEN_FLEET_SHIP, "icon_fleet", "BTN_onBoardFleet"),
                    poly(ButtonNames::BUTTON_SCREEN_SPECS, "icon_limit", "BTN_INFO")})
        shipMenu->AddButton(e);
    radial(portMenu, 1.5, true);
    for (auto& e : {poly(ButtonNames::BUTTON_SCREEN_PORT_SHIPYARD, "icon_ship", "BTN_Shipyard"),
                    poly(ButtonNames::BUTTON_SCREEN_PORT_MARKET, "icon_market", "BTN_Market"),
                    poly(ButtonNames::BUTTON_SCREEN_PORT_MISSIONS, "icon_tasks", "BTN_Missions"),
                    poly(ButtonNames::BUTTON_SCREEN_PORT_SERVICE, "icon_service", "BTN_Service"),
                    poly(ButtonNames::BUTTON_SCREEN_PORT_DISCOVERIES, "icon_scan", "BTN_Discoveries"),
                    poly(ButtonNames::BUTTON_SCREEN_PORT_BAR, "icon_bar", "BTN_PortBar")})
        portMenu->AddButton(e);
    radial(planetMenu, 1.5, true);
    for (auto& e : {poly(ButtonNames::BUTTON_SCREEN_PLANET_INFO, "icon_scope", "BTN_PlanetInfo"),
                    poly(ButtonNames::BUTTON_ACTION_PLANET_SCAN, "icon_scan", "BTN_PlanetScan"),
                    poly(ButtonNames::BUTTON_ACTION_PLANET_LANDING, "icon_landing", "BTN_PlanetLanding", 20)})
        planetMenu->AddButton(e);
    // The shipyard, service and bar entries reuse the button ids of portMenu. A touch event that
    // carries just the button's name cannot tell which of the two menus it came from.
    radial(ownStationMenu, 1.5, true);
    for (auto& e : {poly(ButtonNames::BUTTON_SCREEN_PORT_SHIPYARD, "icon_ship", "BTN_Shipyard"),
                    poly(ButtonNames::BUTTON_SCREEN_PORT_SERVICE, "icon_service", "BTN_Service"),
                    poly(ButtonNames::BUTTON_SCREEN_OWNSTATION, "icon_station", "SystemObjectsTypeStation"),
                    poly(ButtonNames::BUTTON_SCREEN_PORT_BAR, "icon_bar", "BTN_PortBar")})
        ownStationMenu->AddButton(e);
    radial(externalMenu, 2, false);
    for (auto& e : {poly(ButtonNames::BUTTON_ACTION_CHAFF_LAUNCHER, "icon_chaffLauncher2", "BTN_ChaffLauncher"),
                    poly(ButtonNames::BUTTON_ACTION_SPECTRUM, "icon_signal", "BTN_Spectrum"),
                    poly(ButtonNames::BUTTON_ACTION_HEATSINK, "icon_heatSink", "BTN_Heatsink"),
                    poly(ButtonNames::BUTTON_ACTION_MISSILE_DEF, "icon_missileDefence", "BTN_MissileDefence"),
                    poly(ButtonNames::BUTTON_ACTION_SHIELD_CELL, "icon_shieldcellbank", "BTN_ShieldCell"),
                    poly(ButtonNames::BUTTON_ACTION_FIGHTERS, "icon_fighter", "BTN_Fighters"),
                    poly(ButtonNames::BUTTON_ACTION_SILENT_MODE, "icon_spy", "BTN_SilentMode"),
                    poly(ButtonNames::BUTTON_SCREEN_REPAIR_SHIP, "icon_service", "BTN_REPAIR"),
                    poly(ButtonNames::BUTTON_DRONE_COLLECTORS, "icon_drones", "DroneAutoBtn")})
        externalMenu->AddButton(e);

    // 9. Stick, resting over the left engine area.
    auto stick = std::make_shared<StickControl>(ShipsControls::stickLinks(controls.get()));
    MapHideElements.push_back(stick.get());
    Stick = addChild(std::move(stick));

    // 10. Frame-rate counter.
    fpsCounter = addChild(std::make_shared<Text>("", Platform::ConsoleFontSizePlus + 7, 0xFFFFFFFF, "right",
                                                 Platform::Console2_name, false));
    fpsCounter->setPosition(0, T);

    // Everything in its place for the screen.
    placeElements();
}

// Computes positions and scales afresh from the screen size and the edge insets, so it can run
// again after each resize. The order counts, because later blocks read earlier results: the top
// row sets the bars, the bars set the side panels, the status panel sets the fire cluster, and the
// engine areas set the stick.
void inGameUI::placeElements() {
    const double W = screen::width, H = screen::height;
    const double b = borderOffset, d = canvasButtonD;
    const double L = Platform::_SHIFT_LEFT, R = Platform::_SHIFT_RIGHT, T = Platform::_SHIFT_TOP, B = Platform::_SHIFT_BOTTOM;
    const bool landscape = ingameLandscape();

    // The top row and the galaxy map's column.
    mapBtn->setPosition(20 + b + L, 20 + b + T);
    routeBtn->setPosition(W - 20 - b - R, mapBtn->y());
    routeAddBtn->setPosition(W - 20 - b - R, mapBtn->y() + b + routeBtn->height());
    bookmarksBtn->setPosition(routeAddBtn->x(), routeAddBtn->y() + b + routeAddBtn->height());
    bookmarkAddBtn->setPosition(routeAddBtn->x(), bookmarksBtn->y() + b + bookmarksBtn->height());
    mapFilterBtn->setPosition(W / 2, mapBtn->y());
    // Comes after the positions are set, because the limit, 2 units inside the right inset, is in
    // screen coordinates.
    for (CanvasButton* btn : {mapBtn, routeBtn, routeAddBtn, bookmarksBtn, bookmarkAddBtn, mapFilterBtn})
        btn->KeepLabelLeftOf(W - R - 2);

    // The power buttons, the attack and the external buttons.
    pwrSysBtn->setPosition(W - 20 - b - R, mapBtn->y());
    // The power row runs leftwards in steps of b + d. With W 800, b 5, d 60 and no inset, the
    // system, engine, weapon and attack buttons stand at 775, 710, 645 and 580.
    pwrEngBtn->setPosition(W - 20 - b - (b + d) - R, mapBtn->y());
    pwrWepBtn->setPosition(W - 20 - b - 2 * (b + d) - R, mapBtn->y());
    fireBtn->setPosition(W - 20 - b - 3 * (b + d) - R, mapBtn->y());
    // With no left inset the result is the midpoint between the map and attack buttons: for 25 and
    // 580 with d 60, m is 85 and the external button lands at 302.5. A left inset moves it right
    // by that much again.
    const double m = mapBtn->x() + d;
    externalBtn->setPosition(m + (fireBtn->x() - m) / 2 - d / 2 + L, mapBtn->y());

    // The power bars under their buttons, each with its shadow.
    auto sizeBar = [](HudProgressBar& bar, double w, double h, double x, double y) {
        bar.setWidth(w);
        bar.setHeight(h);
        bar.setPosition(x, y);
    };
    const double priorW = 0.8 * pwrSysBtn->buttonWidth();
    // Buttons are placed by their centre and bars by their left edge, hence the half width taken
    // off. A button 60 wide at x 700 gets a bar 48 wide that starts at 676.
    sizeBar(*pwrSysPriorPrBr, 0.8 * pwrSysBtn->buttonWidth(), 10, pwrSysBtn->x() - 0.8 * pwrSysBtn->buttonWidth() / 2,
            pwrSysBtn->y() + pwrSysBtn->height() / 2 + b);
    sizeBar(*pwrWepPriorPrBr, 0.8 * pwrWepBtn->buttonWidth(), 10, pwrWepBtn->x() - 0.8 * pwrWepBtn->buttonWidth() / 2,
            pwrSysPriorPrBr->y());
    sizeBar(*pwrEngPriorPrBr, 0.8 * pwrEngBtn->buttonWidth(), 10, pwrEngBtn->x() - 0.8 * pwrEngBtn->buttonWidth() / 2,
            pwrSysPriorPrBr->y());
    // One bar height and one gap below the priority bar. For a button at y 25 with height 60 and b
    // at 5, the priority bar is at 60 and this one at 75.
    sizeBar(*pwrSysPrBr, priorW, 10, pwrSysPriorPrBr->x(), pwrSysBtn->y() + pwrSysBtn->height() / 2 + 2 * b + 10);
    sizeBar(*pwrWepPrBr, priorW, 10, pwrWepPriorPrBr->x(), pwrSysPrBr->y());
    sizeBar(*pwrEngPrBr, priorW, 10, pwrEngPriorPrBr->x(), pwrSysPrBr->y());
    const std::pair<HudProgressBar*, HudProgressBar*> shadows[] = {
        {pwrSysPriorPrBrShdw, pwrSysPriorPrBr}, {pwrWepPriorPrBrShdw, pwrWepPriorPrBr},
        {pwrEngPriorPrBrShdw, pwrEngPriorPrBr}, {pwrSysPrBrShdw, pwrSysPrBr},
        {pwrWepPrBrShdw, pwrWepPrBr},           {pwrEngPrBrShdw, pwrEngPrBr}};
    // Copies the bars' coordinates, so it must follow the lines that place them.
    for (const auto& [shadow, bar] : shadows) sizeBar(*shadow, priorW, 10, bar->x(), bar->y());

    // The weapon panel and the list of nearby ships under the bars.
    weaponsInfo->setY(pwrSysPrBr->y() + pwrSysPrBr->height() + b + 10);
    weaponsInfo->fitToScreen();
    // Read after weaponsInfo has been fitted, so the two panels start at the same height even if
    // the fitting moved the first.
    enemyInfo->setY(weaponsInfo->y());

    // The status panel along the bottom, the device panel over it.
    placeStatusPanel();
    sprite_quickPanel->setPosition(8, mapBtn->y() + 46);
    if (landscape) {
        const double s = icon_chaff->buttonWidth() * 0.8;
        // Replaces the portrait position set above. The panel is centred between the side insets
        // by going back half of five steps of 0.8 button widths: with W 800, no insets and 60-wide
        // buttons, a step is 48 and x is 280.
        sprite_quickPanel->setPosition((W + L - R) * 0.5 - 2.5 * s, H - 16 - img_screen_offset - B);
    }

    // Fire, boost and the three function buttons above the panel's right end.
    const double s = additionalShiftRightBTNS;
    // The hull text marks the top of the status panel; without it the cluster is measured from the
    // bottom of the screen.
    const double h = text_hull ? text_hull->y() : H;
    fire2Btn->setPosition(W - 20 - b - (b + 1.5 * d) - R, h - 0.7 * (b + 1.5 * d) - s);
    boostBtn->setPosition(W - 20 - b - 0.3 * (b + d) - R, h - 0.7 * (b + 1.5 * d) - s);
    FN3Btn->setPosition(W - 20 - b - 1.7 * (b + 1.5 * d) - R, h - 0.4 * (b + 1.5 * d) - s);
    // FN1 stands above FN3, and FN2 above fire, so those two are placed first. With b 10, d 60 and
    // a shift of 10, fire is at h - 80 and FN2 at h - 160.
    FN1Btn->setPosition(FN3Btn->x(), FN3Btn->y() - b - d - s);
    FN2Btn->setPosition(fire2Btn->x(), fire2Btn->y() - b - d - s);

    // The signal ring at the centre, the message log, the red-alert edges.
    signalWaves->setPosition(W / 2, H / 2);
    messages->setY(landscape ? pwrSysPrBr->y() : mapBtn->y() + mapBtn->height() + 10);
    messages->fitToScreen();
    redAlertLeft->setPosition(0, H / 2);
    redAlertRight->setPosition(W, redAlertLeft->y());

    // The engine areas: two mirrored halves of the lower screen.
    double sx = (W / 2 - 2) / engineAreaW0_;
    double sy = sx * 1.05;
    if (landscape) {
        // In landscape the texture's proportions are dropped: the area is a quarter of the width
        // and H / 2.4 high, whatever the image's shape.
        sx = (W / 4) / engineAreaW0_;
        sy = (H / 2.4) / engineAreaH0_;
    }
    leftEngineButton->setScaleX(sx);
    leftEngineButton->setScaleY(sy);
    // Mirrored about its left edge, so the area reaches leftwards from its x, which is set to W
    // below.
    rightEngineButton->setScaleX(-sx);
    rightEngineButton->setScaleY(sy);
    const double areaH = engineAreaH0_ * sy, areaW = engineAreaW0_ * sx;
    leftEngineButton->setPosition(0, H - areaH - B);
    rightEngineButton->setPosition(W, leftEngineButton->y());
    iconFire->setPosition(W - areaW / 2, rightEngineButton->y() + areaH / 2);

    // The bottom-menu button; in landscape it stands in the top row, where the menu drops from.
    bottomMenuBtn->setPosition(W / 2, H - d / 2 - b - B);
    if (landscape) SetTopButtons(false);
    bottomMenu->setPosition(bottomMenuBtn->x(), bottomMenuBtn->y());
    if (prevVis) SetTopButtons(true);

    // The cargo-box row.
    cargoPanel->setPosition(35, leftEngineButton->y());
    if (landscape)
        cargoPanel->setPosition(externalBtn->x() + (fireBtn->x() - externalBtn->x()) / 2, externalBtn->y());

    // The spectrum panel keeps its state (closed below the bottom edge, or open) on the new screen.
    spectrum->fitToScreen(H);

    // The radial menus at the screen's centre, where the ship is, at full size.
    for (RoundMenu* m : {shipMenu, portMenu, planetMenu, ownStationMenu, externalMenu}) {
        m->setPosition(W / 2, H / 2);
        m->fitToScreen();
    }

    // The stick, resting over the left engine area.
    if (L > 0 && landscape)
        Stick->setX(leftEngineButton->x() + areaW / 1.5);
    else
        Stick->setX(leftEngineButton->x() + areaW / 2 + L);
    // Higher than the middle in landscape: in an area 290 high the stick rests 100 below the top
    // edge, against 145 in portrait.
    Stick->setY(landscape ? leftEngineButton->y() + areaH / 2.9 : leftEngineButton->y() + areaH / 2);
    // The resting point is copied from the final x and y, so these two lines must follow both
    // setters and run again after each resize.
    Stick->initialY = Stick->y();
    Stick->initialX = Stick->x();

    // Flight: the controls as the settings want them.
    if (visInited && !prevVis) layoutControlCluster();
}

// All listeners are registered with this as their owner, so removeListenersOf(this) drops them
// together. The callbacks capture the HUD by bare pointer, which makes that removal necessary
// before it goes. The frame listener sits on the HUD itself, not on the bus, and needs its own
// removal.
void inGameUI::registerListeners() {
    auto touch = [this](engine::Event& e) {
        // Events of another type are ignored. Both engine areas share this callback, so
        // onTouchEngine has to work out from the event which side was touched.
        if (auto* te = dynamic_cast<engine::TouchEvent*>(&e)) onTouchEngine(*te);
    };
    leftEngineButton->addEventListener(engine::EventType::TOUCH, this, touch);
    rightEngineButton->addEventListener(engine::EventType::TOUCH, this, touch);

    auto& bus = engine::Bus::get();
    auto nameOf = [](engine::Event& e) -> std::string {
        // The pointer form of any_cast gives null for another type instead of throwing. A name may
        // arrive as a string or as a C string; a null C string or any other payload becomes an
        // empty name.
        if (const auto* s = std::any_cast<std::string>(&e.data())) return *s;
        if (const auto* c = std::any_cast<const char*>(&e.data())) return *c ? std::string(*c) : std::string();
        return {};
    };
    // nameOf is captured by copy, since the local is gone by the time the event fires.
    bus.addEventListener(Events::BUTTON_START_TOUCH, this, [this, nameOf](engine::Event& e) { OnButtonStartTouch(nameOf(e)); });
    bus.addEventListener(Events::BUTTON_END_TOUCH, this, [this, nameOf](engine::Event& e) { OnButtonEndTouch(nameOf(e)); });
    bus.addEventListener(Events::SHOW_MESSAGE, this, [this](engine::Event& e) { OnShowMessage(e); });
    bus.addEventListener(Events::CHANGED_WEAPONS_ATTACK, this, [this](engine::Event&) { onChangedWeaponsAttack(); });
    // A new screen size: every widget to its place on the new screen.
    bus.addEventListener(engine::EventType::RESIZE, this, [this](engine::Event&) {
        // After Destory the widget pointers are null and placeElements would follow them, so a
        // late resize is ignored.
        if (!destroyed_) placeElements();
    });
    // The world's news (positions, systems, selections, scans, dialog answers)
    // reach the HUD's handlers, which attach themselves (HudActions::Attach).
    addEventListener(engine::EventType::ENTER_FRAME, this, [this](engine::Event&) { onEnterFrame(); });
}

// ------------------------------------------------------------------ teardown

void inGameUI::Destory() {
    // Makes a second call harmless. The flag is set before anything is taken apart, so the resize
    // listener already sees it during the teardown.
    if (destroyed_) return;
    destroyed_ = true;
    // Must come before the allElements loop, which removes the minimap from the tree and may leave
    // this pointer dangling.
    if (miniMap) miniMap->Destroy();
    // Events are cut off first, so that no handler runs against a HUD that is half taken down.
    engine::Bus::get().removeListenersOf(this);
    if (leftEngineButton) leftEngineButton->removeListenersOf(this);
    if (rightEngineButton) rightEngineButton->removeListenersOf(this);
    if (cargoPanel) {
        cargoPanel->Destroy();
        cargoPanel->removeFromParent(true);
        cargoPanel = nullptr;
    }
    // Ends the per-frame refresh, which is registered on the HUD itself and is not covered by the
    // bus removal above.
    removeListenersOf(this);
    // Taken by reference so that each entry is cleared as it goes. Entries whose parent is not the
    // HUD are not removed here; they are left to the parent that holds them.
    for (engine::DisplayObject*& e : allElements) {
        if (e && e->parent() == this) e->removeFromParent(true);
        e = nullptr;
    }
    allElements.clear();
    allImages.clear();
    if (sprite_hud) {
        sprite_hud->removeFromParent(true);
        sprite_hud = nullptr;
    }
    texts.clear();
    if (spectrum) spectrum->Destroy();
    if (signalWaves) signalWaves->Destroy();
    // _instance still points at this HUD until the destructor runs, so isSpectrumActive relies on
    // this null to answer false in between.
    spectrum = nullptr;
    signalWaves = nullptr;
    if (drawBatch) {
        drawBatch->clear();
        drawBatch->removeFromParent(true);
        drawBatch = nullptr;
    }
    if (messages) messages->Destroy();
    for (PopOutMenu* m : radialMenus())
        if (m) m->Destroy();
    if (weaponsInfo) weaponsInfo->Destroy();
    if (enemyInfo) enemyInfo->Destroy();
    messages = nullptr;
    shipMenu = nullptr;
    bottomMenu = nullptr;
    portMenu = ownStationMenu = planetMenu = externalMenu = nullptr;
    weaponsInfo = nullptr;
    enemyInfo = nullptr;
    // Everything the lists pointed at is gone with its parent.
    selection = nullptr;
    mapBtn = routeBtn = routeAddBtn = mapFilterBtn = bookmarksBtn = bookmarkAddBtn = nullptr;
    pwrSysBtn = pwrWepBtn = pwrEngBtn = fireBtn = externalBtn = fire2Btn = boostBtn = nullptr;
    FN1Btn = FN2Btn = FN3Btn = bottomMenuBtn = nullptr;
    icon_chaff = icon_missileDef = icon_fighters = icon_heatsink = icon_shieldcells = nullptr;
    leftEngineButton = rightEngineButton = iconFire = redAlertLeft = redAlertRight = nullptr;
    miniMap = nullptr;
    // Both map lists hold plain pointers to widgets that have just been removed, so they must be
    // emptied before anyone walks them again.
    MapHideElements.clear();
    MapShowElements.clear();
    // Kept as the last statement: the parent may hold the last reference, in which case the HUD no
    // longer exists when this call returns and no member may be touched after it.
    if (parent()) removeFromParent(true);
}
