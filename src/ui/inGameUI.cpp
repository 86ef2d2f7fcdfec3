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
#include "objects/Ships/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/ui/MapTextures.h"
#include "render/LinesBatch.h"
#include "render/Render.h"
#include "render/Text.h"
#include "render/screen.h"
#include "root/Game.h"
#include "root/Main.h"
#include "root/lang.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/BindButtons.h"
#include "system/Events.h"
#include "system/GamePad.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/StickControl.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/Modules.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "ui/ArrowTarget.h"
#include "ui/ButtonNames.h"
#include "ui/CanvasButton.h"
#include "ui/CargoBoxPanel.h"
#include "ui/DropDownMenu.h"
#include "ui/HudProgressBar.h"
#include "ui/MessageInfo.h"
#include "ui/ModuleReadiness.h"
#include "ui/RoundMenu.h"
#include "ui/SignalCircle.h"
#include "ui/Spectrum.h"
#include "ui/TextColor.h"
#include "ui/elements/DialogAnswer.h"
#include "ui/enemiesControl.h"
#include "ui/hud/HudDroneActions.h"
#include "ui/hud/HudFleetActions.h"
#include "ui/hud/HudMapActions.h"
#include "ui/hud/HudSupport.h"
#include "ui/hud/HudMenuActions.h"
#include "ui/hud/HudPlanetActions.h"
#include "ui/hud/HudStationActions.h"
#include "ui/hud/HudTargetArrow.h"
#include "ui/hud/HudWorldHandlers.h"
#include "ui/hud/MessagePanel.h"
#include "ui/hud/MiniMap.h"
#include "ui/hud/PlanetArrowInactive.h"
#include "ui/hud/HudScanning.h"
#include "ui/hud/SelectionSQ.h"
#include "ui/hud/weaponControl.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

inGameUI* inGameUI::_instance = nullptr;
bool inGameUI::isOwnStationSelected = false;
bool inGameUI::prevVis = false;

namespace {

SettingsData* ingameSettings() { return Game::save_settings ? &Game::save_settings->_settings : nullptr; }
SettingsData2* ingameSettings2() { return Game::save_settings ? &Game::save_settings->_settings2 : nullptr; }

bool ingameLandscape() {
    const SettingsData2* s = ingameSettings2();
    return s ? s->landscape : true;
}

// A read-out of the status panel.
std::shared_ptr<engine::TextField> ingameReadout(double width, const std::string& text, engine::Align align,
                                              int32_t sizeOffset, uint32_t argb) {
    engine::TextFormat f;
    f.font = Main::Console2_name;
    f.size = Main::ConsoleFontSizePlus + sizeOffset;
    f.color = argb & 0xFFFFFFu;
    f.horizontalAlign = align;
    auto t = std::make_shared<engine::TextField>(std::max(0, engine::toInt32(width)), 16, text, f);
    t->setTouchable(false);
    return t;
}

int64_t ingameRound(double v) { return static_cast<int64_t>(std::floor(v + 0.5)); }

std::string ingameWhole(double v) {
    if (!std::isfinite(v)) return "0";
    return std::to_string(ingameRound(v));
}

// Resident memory in MiB (the runtime's memory figure); 0 when unknown.
int32_t ingameMemoryMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<int32_t>(resident * 4096 / (1024 * 1024));
}

} // namespace

// ------------------------------------------------------------------ statics

bool inGameUI::isSpectrumActive() {
    if (!_instance || !_instance->spectrum) return false;
    return _instance->spectrum->spectrumY != screen::height;
}

void inGameUI::resetStatics() {
    _instance = nullptr;
    isOwnStationSelected = false;
    prevVis = false;
}

// ------------------------------------------------------------------ construction

inGameUI::inGameUI() {
    _instance = this;
    buildMapPowerWeaponControls();
    buildEngineAreasMenusWidgets();
    if (fpsCounter) fpsCounter->setAlpha(0.7);
    registerListeners();
}

inGameUI::~inGameUI() {
    // The children (and their listeners) may already be gone with a disposal.
    engine::Bus::get().removeListenersOf(this);
    if (_instance == this) _instance = nullptr;
}

namespace {
std::shared_ptr<CanvasButton> ingameButton(const char* id, int32_t radius, const std::string& icon, double iconScale,
                                        const std::string& labelKey, const char* shape) {
    return std::make_shared<CanvasButton>(id, radius, icon, iconScale, labelKey.empty() ? std::string() : HudSupport::Text(labelKey),
                                          shape, true);
}
} // namespace

void inGameUI::buildMapPowerWeaponControls() {
    const double W = screen::width, H = screen::height;
    const double b = borderOffset;
    const double L = Main::_SHIFT_LEFT, R = Main::_SHIFT_RIGHT, T = Main::_SHIFT_TOP, B = Main::_SHIFT_BOTTOM;
    const bool landscape = ingameLandscape();

    // 1. Target frame.
    selection = addChild(std::make_shared<SelectionSQ>());
    selection->setVisible(false);
    MapHideElements.push_back(selection);
    allElements.push_back(selection);

    // 2. Top row and the galaxy map's column.
    auto topButton = [&](const char* id, const char* icon, const char* label, double x, double y,
                         std::vector<engine::DisplayObject*>* mapList) {
        auto btn = ingameButton(id, buttonSize, icon, btnScale, label, CanvasButton::RoundBTN);
        btn->setAlpha(btnAlpha);
        btn->setPosition(x, y);
        btn->KeepLabelLeftOf(W - R - 2);
        allElements.push_back(btn.get());
        if (mapList) mapList->push_back(btn.get());
        return addChild(std::move(btn));
    };
    mapBtn = topButton(ButtonNames::BUTTON_SCREEN_GALAXY_MAP, "icon_map", "BTN_Map", 20 + b + L, 20 + b + T, nullptr);
    routeBtn = topButton(ButtonNames::BUTTON_SCREEN_ACTION_MAP_ROUTE, "icon_route", "BTN_Route", W - 20 - b - R,
                         mapBtn->y(), &MapShowElements);
    canvasButtonD = engine::toInt32(routeBtn->buttonWidth());
    routeAddBtn = topButton(ButtonNames::BUTTON_SCREEN_ACTION_MAP_ADD_POINT, "icon_addPoint", "BTN_AddRoutePoint",
                            W - 20 - b - R, mapBtn->y() + b + routeBtn->height(), &MapShowElements);
    bookmarksBtn = topButton(ButtonNames::BUTTON_SCREEN_MAP_BOOKMARKS, "icon_bookmark", "BTN_Bookmarks",
                             routeAddBtn->x(), routeAddBtn->y() + b + routeAddBtn->height(), &MapShowElements);
    bookmarkAddBtn = topButton(ButtonNames::BUTTON_SCREEN_MAP_BOOKMARK_ADD, "icon_addBookmark", "BTN_BookmarkAdd",
                               routeAddBtn->x(), bookmarksBtn->y() + b + bookmarksBtn->height(), &MapShowElements);
    mapFilterBtn = topButton(ButtonNames::BUTTON_SCREEN_GALAXY_MAP_FILTERS, "icon_scope", "BTN_Filters", W / 2,
                             mapBtn->y(), &MapShowElements);
    const double d = canvasButtonD;

    // 3. Power buttons; the attack and external buttons are shown after the status panel.
    auto powerButton = [&](const char* id, const char* icon, const char* label, double x, bool show) {
        auto btn = ingameButton(id, buttonSize, icon, btnScale, label, CanvasButton::RoundBTN);
        btn->setAlpha(btnAlpha);
        btn->setPosition(x, mapBtn->y());
        allElements.push_back(btn.get());
        MapHideElements.push_back(btn.get());
        CanvasButton* raw = btn.get();
        if (show) addChild(btn);
        return std::make_pair(raw, btn);
    };
    pwrSysBtn = powerButton(ButtonNames::BUTTON_ACTION_POWER_SYS, "cpu_icon", "", W - 20 - b - R, true).first;
    pwrEngBtn = powerButton(ButtonNames::BUTTON_ACTION_POWER_ENG, "icon_power_engines", "", W - 20 - b - (b + d) - R,
                            true).first;
    pwrWepBtn = powerButton(ButtonNames::BUTTON_ACTION_POWER_WEP, "icon_power_weapon", "",
                            W - 20 - b - 2 * (b + d) - R, true).first;
    auto fire = powerButton(ButtonNames::BUTTON_ACTION_ATTACK, "icon_cannon", "BTN_Attack",
                            W - 20 - b - 3 * (b + d) - R, false);
    fireBtn = fire.first;
    const double m = mapBtn->x() + d;
    auto external = powerButton(ButtonNames::BUTTON_ACTION_SHOW_EXTERNAL, "icon_external2", "BTN_External",
                                m + (fireBtn->x() - m) / 2 - d / 2 + L, false);
    externalBtn = external.first;

    // 4. Power bars: a white 4-pip priority bar and a blue 10-segment power bar under each button.
    auto makeBar = [&](int32_t segments) {
        auto bar = std::make_shared<HudProgressBar>(HudProgressBar::_imgProgrBarGlowVer, false, segments, -4);
        allElements.push_back(bar.get());
        return bar;
    };
    auto sizeBar = [](HudProgressBar& bar, double w, double h, double x, double y, uint32_t tint) {
        bar.setWidth(w);
        bar.setHeight(h);
        bar.setPosition(x, y);
        bar.SetTint(tint);
    };
    auto sysPrior = makeBar(4);
    sizeBar(*sysPrior, 0.8 * pwrSysBtn->buttonWidth(), 10, pwrSysBtn->x() - 0.8 * pwrSysBtn->buttonWidth() / 2,
            pwrSysBtn->y() + pwrSysBtn->height() / 2 + b, 0xFFFFFFFF);
    auto wepPrior = makeBar(4);
    sizeBar(*wepPrior, 0.8 * pwrWepBtn->buttonWidth(), 10, pwrWepBtn->x() - 0.8 * pwrWepBtn->buttonWidth() / 2,
            sysPrior->y(), 0xFFFFFFFF);
    auto engPrior = makeBar(4);
    sizeBar(*engPrior, 0.8 * pwrEngBtn->buttonWidth(), 10, pwrEngBtn->x() - 0.8 * pwrEngBtn->buttonWidth() / 2,
            sysPrior->y(), 0xFFFFFFFF);
    const double priorW = 0.8 * pwrSysBtn->buttonWidth();
    auto sysPower = makeBar(barsMaxValue);
    sizeBar(*sysPower, priorW, 10, sysPrior->x(), pwrSysBtn->y() + pwrSysBtn->height() / 2 + 2 * b + 10,
            0xFF57C6FF);
    auto wepPower = makeBar(barsMaxValue);
    sizeBar(*wepPower, priorW, 10, wepPrior->x(), sysPower->y(), 0xFF57C6FF);
    auto engPower = makeBar(barsMaxValue);
    sizeBar(*engPower, priorW, 10, engPrior->x(), sysPower->y(), 0xFF57C6FF);

    // 5. Shadows behind them: full black strips showing the empty segments.
    auto shadowOf = [&](HudProgressBar& bar, int32_t segments) {
        auto s = makeBar(segments);
        sizeBar(*s, priorW, 10, bar.x(), bar.y(), 0xFF000000);
        s->setAlpha(0.8);
        return addChild(std::move(s));
    };
    pwrSysPriorPrBrShdw = shadowOf(*sysPrior, 4);
    pwrWepPriorPrBrShdw = shadowOf(*wepPrior, 4);
    pwrEngPriorPrBrShdw = shadowOf(*engPrior, 4);
    pwrSysPrBrShdw = shadowOf(*sysPower, barsMaxValue);
    pwrWepPrBrShdw = shadowOf(*wepPower, barsMaxValue);
    pwrEngPrBrShdw = shadowOf(*engPower, barsMaxValue);

    // 6. The bars above the shadows, then the map list, then their first values.
    pwrSysPriorPrBr = addChild(sysPrior);
    pwrWepPriorPrBr = addChild(wepPrior);
    pwrEngPriorPrBr = addChild(engPrior);
    pwrSysPrBr = addChild(sysPower);
    pwrWepPrBr = addChild(wepPower);
    pwrEngPrBr = addChild(engPower);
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
    weaponsInfo = addChild(std::make_shared<weaponControl>(panelW));
    weaponsInfo->setY(pwrSysPrBr->y() + pwrSysPrBr->height() + b + 10);
    MapHideElements.push_back(weaponsInfo);
    enemyInfo = addChild(std::make_shared<enemiesControl>(panelW));
    enemyInfo->setY(weaponsInfo->y());
    MapHideElements.push_back(enemyInfo);

    // 8. The line layer.
    drawBatch = addChild(std::make_shared<LinesBatch>());

    // 9. Status panel and quick buttons; then the attack and external buttons above them.
    initInfo();
    InitQuickBtns();
    addChild(fire.second);
    addChild(external.second);

    // 10. The right-hand cluster sits higher in the portrait layout.
    additionalShiftRightBTNS = landscape ? b : 3 * b;
    const double s = additionalShiftRightBTNS;

    // 11. Fire, boost and the three function buttons.
    const double h = text_hull ? text_hull->y() : H;
    auto clusterButton = [&](const char* id, int32_t radius, const char* icon, double scale, double x, double y) {
        auto btn = ingameButton(id, radius, icon, scale, "", CanvasButton::RoundBTN);
        btn->setAlpha(0.7);
        btn->setPosition(x, y);
        allElements.push_back(btn.get());
        MapHideElements.push_back(btn.get());
        return btn;
    };
    auto fire2 = clusterButton(ButtonNames::BUTTON_ACTION_FIRE, engine::toInt32(1.6 * buttonSize), "icon_attack",
                               1.5 * btnScale, W - 20 - b - (b + 1.5 * d) - R, h - 0.7 * (b + 1.5 * d) - s);
    auto boost = clusterButton(ButtonNames::BUTTON_ACTION_BOOST, buttonSize, "icon_boost", btnScale,
                               W - 20 - b - 0.3 * (b + d) - R, h - 0.7 * (b + 1.5 * d) - s);
    auto fn3 = clusterButton(ButtonNames::BUTTON_ACTION_FN3, buttonSize, "icon_function", btnScale,
                             W - 20 - b - 1.7 * (b + 1.5 * d) - R, h - 0.4 * (b + 1.5 * d) - s);
    auto fn1 = clusterButton(ButtonNames::BUTTON_ACTION_FN1, buttonSize, "icon_function", btnScale, fn3->x(),
                             fn3->y() - b - d - s);
    auto fn2 = clusterButton(ButtonNames::BUTTON_ACTION_FN2, buttonSize, "icon_function", btnScale, fire2->x(),
                             fire2->y() - b - d - s);
    fire2Btn = addChild(fire2);
    FN3Btn = addChild(fn3);
    boostBtn = addChild(boost);
    FN1Btn = addChild(fn1);
    FN2Btn = addChild(fn2);

    // 12. Extra room for the screen-edge arrow.
    arrowShift = engine::toInt32(d + std::max(B, R) + b);

    // 13. Signal ring at the screen centre.
    signalToComponents.assign(static_cast<size_t>(360 / signalWaveStep), 0u);
    auto ring = std::make_shared<SignalCircle>(50, 75, signalWaveStep, 0xFFFFFFFF);
    ring->Draw();
    ring->setVisible(false);
    signalWaves = addChild(std::move(ring));
    MapHideElements.push_back(signalWaves);
    signalWaves->setPosition(W / 2, H / 2);

    // 14. Arrow layer.
    arrowsSprite = addChild(std::make_shared<engine::Sprite>());
    MapHideElements.push_back(arrowsSprite);

    // 15. Message log: under the top row, or beside the power bars in the landscape layout.
    auto log = std::make_shared<MessagePanel>();
    log->setTouchable(false);
    log->setY(mapBtn->y() + mapBtn->height() + 10);
    messages = addChild(std::move(log));
    MapHideElements.push_back(messages);
    if (landscape) messages->setY(pwrSysPrBr->y());

    // 16. Red-alert edges, the right one mirrored.
    auto alertTexture = MapTextures::First(Game::VECTOR_INTERFACE, "redAlert", "VECTOR_INTERFACE");
    auto left = std::make_shared<engine::Image>(alertTexture);
    left->setPivotY(left->height() / 2);
    auto right = std::make_shared<engine::Image>(alertTexture);
    right->setPivotY(right->height() / 2);
    right->setScaleX(-left->scaleX());
    right->setScaleY(left->scaleY());
    left->setScaleY(left->scaleY() * 1.2);
    right->setScaleY(right->scaleY() * 1.2);
    left->setTouchable(false);
    right->setTouchable(false);
    left->setPosition(0, H / 2);
    right->setPosition(W, left->y());
    left->setVisible(false);
    right->setVisible(false);
    redAlertLeft = addChild(std::move(left));
    redAlertRight = addChild(std::move(right));
    allElements.push_back(redAlertLeft);
    allElements.push_back(redAlertRight);
    MapHideElements.push_back(redAlertLeft);
    MapHideElements.push_back(redAlertRight);
}

void inGameUI::buildEngineAreasMenusWidgets() {
    const double W = screen::width, H = screen::height;
    const double b = borderOffset, d = canvasButtonD;
    const double L = Main::_SHIFT_LEFT, T = Main::_SHIFT_TOP, B = Main::_SHIFT_BOTTOM;
    const bool landscape = ingameLandscape();

    // 1. Engine areas: two mirrored halves of the lower screen.
    auto engineTexture = MapTextures::First(Game::VECTOR_INTERFACE, "EngineButton", "VECTOR_INTERFACE");
    auto left = std::make_shared<engine::Image>(engineTexture);
    auto right = std::make_shared<engine::Image>(engineTexture);
    const double w0 = left->width() > 0 ? left->width() : 1;
    const double h0 = left->height() > 0 ? left->height() : 1;
    double sx = (W / 2 - 2) / w0;
    double sy = sx * 1.05;
    if (landscape) {
        sx = (W / 4) / w0;
        sy = (H / 2.4) / h0;
    }
    left->setScaleX(sx);
    left->setScaleY(sy);
    right->setScaleX(-sx);
    right->setScaleY(sy);
    const double areaH = h0 * sy;
    left->setPosition(0, H - areaH - B);
    right->setPosition(W, left->y());
    left->setAlpha(0.5);
    right->setAlpha(0.5);
    leftEngineButton = addChild(std::move(left));
    rightEngineButton = addChild(std::move(right));
    allElements.push_back(leftEngineButton);
    allElements.push_back(rightEngineButton);
    MapHideElements.push_back(leftEngineButton);
    MapHideElements.push_back(rightEngineButton);
    const double areaW = w0 * sx;

    // 2. Fire icon at the centre of the right area.
    auto icon = MapTextures::MakeImage(Game::VECTOR_SPRITES, "icon_attack", false, "VECTOR_SPRITES");
    icon->setAlpha(0.18);
    icon->alignPivot();
    icon->setScale(0.7);
    icon->setColor(0x000000);
    icon->setTouchable(false);
    icon->setPosition(W - areaW / 2, rightEngineButton->y() + areaH / 2);
    iconFire = addChild(std::move(icon));
    allElements.push_back(iconFire);
    MapHideElements.push_back(iconFire);

    // 3. Bottom-menu button.
    auto menuBtn = ingameButton(ButtonNames::BUTTON_ACTION_BOTTOM_MENU, buttonSize, "icon_menu", btnScale,
                             landscape ? "MenuInGameBTN" : "", CanvasButton::RoundBTN);
    menuBtn->setPosition(W / 2, H - d / 2 - b - B);
    allElements.push_back(menuBtn.get());
    MapHideElements.push_back(menuBtn.get());
    bottomMenuBtn = addChild(std::move(menuBtn));
    bottomMenuBtn->setAlpha(btnAlpha);

    // 4. Minimap, landscape layout only.
    if (landscape) {
        auto map = std::make_shared<MiniMap>(2 * d, 2 * d);
        map->setPosition(L + 1, T + 1);
        MapHideElements.push_back(map.get());
        allElements.push_back(map.get());
        miniMap = addChild(std::move(map));
    }

    // 5. Bottom menu: drops downwards in landscape (from the moved button), rises in portrait.
    int32_t direction = -1;
    if (landscape) {
        SetTopButtons(false);
        direction = 1;
    }
    auto menu = std::make_shared<DropDownMenu>(engine::toInt32((mapBtn->height() + b) * direction), direction);
    menu->setPosition(bottomMenuBtn->x(), bottomMenuBtn->y());
    MapHideElements.push_back(menu.get());
    bottomMenu = addChild(std::move(menu));
    auto entry = [&](const char* id, int32_t radius, const char* icon, const std::string& label, const char* shape) {
        return std::make_shared<CanvasButton>(id, radius, icon, btnScale, label, shape, true);
    };
    bottomMenu->AddButton(entry(ButtonNames::BUTTON_ACTION_HELP, buttonSize, "icon_help", HudSupport::Text("HelpHeadersHeader"),
                                CanvasButton::RoundBTN));
    bottomMenu->AddButton(entry(ButtonNames::BUTTON_ACTION_SETTINGS, buttonSize, "icon_power_system",
                                HudSupport::Text("BTN_SETTINGS"), CanvasButton::RoundBTN));
    const bool restoredUnknown = Save::current && Save::current->_extra && Save::current->_extra->restoredUnknownSave;
    if (Main::isCloudSavesEnabled && (!Main::isQarnversion || !restoredUnknown)) {
        std::string ratings = HudSupport::Text("RatingsBtn");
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
    cargoPanel->setPosition(35, leftEngineButton->y());
    if (landscape)
        cargoPanel->setPosition(externalBtn->x() + (fireBtn->x() - externalBtn->x()) / 2, externalBtn->y());

    // 7. Spectrum panel, closed below the bottom edge.
    spectrum = addChild(std::make_shared<Spectrum>(landscape ? 90 : 150, false, true));
    spectrum->setY(H - 3);
    spectrum->spectrumY = H;

    // 8. Radial menus at the screen centre.
    auto radial = [&](RoundMenu*& field, double factor, bool listFirst) {
        auto rm = std::make_shared<RoundMenu>();
        RoundMenu* raw = rm.get();
        if (listFirst) {
            MapHideElements.push_back(raw);
            addChild(std::move(rm));
        }
        raw->setPosition(W / 2, H / 2);
        raw->radius = engine::toInt32(raw->radius * factor);
        if (!listFirst) {
            MapHideElements.push_back(raw);
            addChild(std::move(rm));
        }
        field = raw;
    };
    auto poly = [&](const char* id, const char* icon, const char* label, int32_t radius = -1) {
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
    auto stick = std::make_shared<StickControl>();
    if (L > 0 && landscape)
        stick->setX(leftEngineButton->x() + areaW / 1.5);
    else
        stick->setX(leftEngineButton->x() + areaW / 2 + L);
    stick->setY(landscape ? leftEngineButton->y() + areaH / 2.9 : leftEngineButton->y() + areaH / 2);
    stick->initialY = stick->y();
    stick->initialX = stick->x();
    MapHideElements.push_back(stick.get());
    Stick = addChild(std::move(stick));

    // 10. Frame-rate counter.
    fpsCounter = addChild(std::make_shared<Text>("", Main::ConsoleFontSizePlus + 7, 0xFFFFFFFF, "right",
                                                 Main::Console2_name, false));
    fpsCounter->setPosition(0, T);
}

void inGameUI::registerListeners() {
    auto touch = [this](engine::Event& e) {
        if (auto* te = dynamic_cast<engine::TouchEvent*>(&e)) onTouchEngine(*te);
    };
    leftEngineButton->addEventListener(engine::EventType::TOUCH, this, touch);
    rightEngineButton->addEventListener(engine::EventType::TOUCH, this, touch);

    auto& bus = engine::Bus::get();
    auto nameOf = [](engine::Event& e) -> std::string {
        if (const auto* s = std::any_cast<std::string>(&e.data())) return *s;
        if (const auto* c = std::any_cast<const char*>(&e.data())) return *c ? std::string(*c) : std::string();
        return {};
    };
    auto intOf = [](engine::Event& e, int32_t fallback) -> int32_t {
        const std::any& d = e.data();
        if (const auto* i = std::any_cast<int32_t>(&d)) return *i;
        if (const auto* u = std::any_cast<uint32_t>(&d)) return static_cast<int32_t>(*u);
        if (const auto* n = std::any_cast<double>(&d)) return engine::toInt32(*n);
        return fallback;
    };
    bus.addEventListener(Events::BUTTON_START_TOUCH, this, [this, nameOf](engine::Event& e) { OnButtonStartTouch(nameOf(e)); });
    bus.addEventListener(Events::BUTTON_END_TOUCH, this, [this, nameOf](engine::Event& e) { OnButtonEndTouch(nameOf(e)); });
    bus.addEventListener(Events::SHIP_POSITION, this, [this](engine::Event& e) {
        const std::any& d = e.data();
        if (const auto* p = std::any_cast<engine::Point>(&d)) {
            HudWorldHandlers::SHIP_PositionChanged(*this, p->x, p->y);
        } else if (const auto* o = std::any_cast<std::shared_ptr<GameObject>>(&d)) {
            if (*o) HudWorldHandlers::SHIP_PositionChanged(*this, (*o)->x(), (*o)->y());
        } else if (const auto* s = std::any_cast<std::shared_ptr<Ship>>(&d)) {
            if (*s) HudWorldHandlers::SHIP_PositionChanged(*this, (*s)->x(), (*s)->y());
        }
    });
    bus.addEventListener(Events::SYSTEM_CHANGED, this, [this](engine::Event& e) {
        if (const auto* v = std::any_cast<std::vector<std::shared_ptr<PlanetConfig>>>(&e.data()))
            HudWorldHandlers::SystemChanged(*this, *v);
    });
    bus.addEventListener(Events::SYSTEM_ID_CHANGED, this, [this, intOf](engine::Event& e) {
        HudWorldHandlers::SystemIdChanged(*this, static_cast<uint32_t>(intOf(e, 0)));
    });
    bus.addEventListener(Events::COMPONENTS_SELECTED_CHANGED, this, [this](engine::Event& e) {
        if (const auto* v = std::any_cast<std::vector<const CompositionType*>>(&e.data()))
            HudWorldHandlers::ComponentsChanged(*this, *v);
    });
    bus.addEventListener(Events::SHIP_INFO, this, [this](engine::Event& e) {
        const std::any& d = e.data();
        std::shared_ptr<ShipInfo> info;
        if (const auto* p = std::any_cast<std::shared_ptr<ShipInfo>>(&d)) info = *p;
        if (!info) return;
        HudWorldHandlers::ShipInfoChanged(*this, info);
    });
    bus.addEventListener(Events::SYSTEM_OBJECT_DISCOVERED, this, [this, nameOf](engine::Event& e) {
        HudScanning::ObjectDiscovered(*this, nameOf(e));
    });
    bus.addEventListener(Events::PLANET_SELECTED, this, [this, intOf](engine::Event& e) {
        HudWorldHandlers::onPlanetSelected(*this, intOf(e, -1));
    });
    bus.addEventListener(Events::STATION_SELECTED, this, [this, intOf](engine::Event& e) {
        HudWorldHandlers::onStationSelected(*this, intOf(e, -1));
    });
    bus.addEventListener(Events::STATIONS_CHANGED, this, [this](engine::Event& e) {
        if (const auto* v = std::any_cast<std::vector<std::shared_ptr<StationBase>>>(&e.data()))
            HudWorldHandlers::StationsChanged(*this, *v);
    });
    bus.addEventListener(Events::SET_ARROW_TO_OBJECT, this, [this](engine::Event& e) {
        std::shared_ptr<ArrowTarget> target;
        if (const auto* p = std::any_cast<std::shared_ptr<ArrowTarget>>(&e.data())) target = *p;
        HudTargetArrow::onSetArrowToObject(*this, target);
    });
    bus.addEventListener(Events::SHOW_MESSAGE, this, [this](engine::Event& e) { OnShowMessage(e); });
    bus.addEventListener(Events::PLANET_SCAN_COMPLETED_ID, this, [this, intOf](engine::Event& e) {
        const int32_t index = intOf(e, -1);
        if (index >= 0) HudScanning::OnPlanetScanCompleted(*this, index);
    });
    bus.addEventListener(Events::CHANGED_WEAPONS_ATTACK, this, [this](engine::Event&) { onChangedWeaponsAttack(); });
    bus.addEventListener(Events::GATES_SELECTED, this, [this, intOf](engine::Event& e) {
        HudWorldHandlers::onGatesSelected(*this, intOf(e, -1));
    });
    bus.addEventListener(Events::DIALOG_BUTTON_END_TOUCH, this, [this, intOf](engine::Event& e) {
        int32_t step = intOf(e, 0);
        if (const auto* a = std::any_cast<DialogAnswer>(&e.data())) step = a->stepID;
        HudWorldHandlers::onDialogButtonEnd(*this, step, &e);
    });
    addEventListener(engine::EventType::ENTER_FRAME, this, [this](engine::Event&) { onEnterFrame(); });
}

// ------------------------------------------------------------------ input routing

void inGameUI::OnButtonStartTouch(const std::string& name) {
    const SettingsData2* s2 = ingameSettings2();
    if (name == ButtonNames::BUTTON_ACTION_FIRE) {
        AttackManual(engine::TouchPhase::Began);
    } else if (name == ButtonNames::BUTTON_ACTION_BRAKE) {
        ShipsManager::MANUAL_BRAKE = true;
    } else if (name == ButtonNames::BUTTON_ACTION_ATTACK) {
        attackButtonStartTime = engine::Clock::getTimer();
    } else if (name == ButtonNames::BUTTON_ACTION_FN1) {
        if (s2) RunBindActionStart(s2->bindedButton);
    } else if (name == ButtonNames::BUTTON_ACTION_FN2) {
        if (s2) RunBindActionStart(s2->binded2Button);
    } else if (name == ButtonNames::BUTTON_ACTION_FN3) {
        if (s2) RunBindActionStart(s2->binded3Button);
    }
}

void inGameUI::onTouchEngine(engine::TouchEvent& e) {
    Ship* ship = HudSupport::LivePlayer();
    if (!ship || !ship->info) return;
    const SettingsData* s1 = ingameSettings();
    const SettingsData2* s2 = ingameSettings2();
    const bool stickMode = s2 ? s2->stickControl : true;
    if (stickMode) {
        if (Stick) Stick->setVisible((s2 && s2->showUIWithGamepad) || !GamePad::Active);
        const auto& touches = e.touches();
        for (size_t i = 0; i < touches.size(); ++i) {
            TouchTemp = touches[i];
            // Each area hears every touch of the frame: it acts on its own only.
            if (TouchTemp.target != e.currentTarget()) continue;
            if (TouchTemp.target == leftEngineButton) {
                if (!Stick) continue;
                switch (TouchTemp.phase) {
                    case engine::TouchPhase::Began:
                        Stick->SetStart(TouchTemp.globalX, TouchTemp.globalY, 30, TouchTemp.id);
                        Stick->Update(TouchTemp.globalX, TouchTemp.globalY);
                        break;
                    case engine::TouchPhase::Ended: Stick->End(); break;
                    case engine::TouchPhase::Moved:
                    case engine::TouchPhase::Hover: Stick->Update(TouchTemp.globalX, TouchTemp.globalY); break;
                    case engine::TouchPhase::Stationary: break;
                }
            } else if (TouchTemp.target == rightEngineButton) {
                AttackManual(TouchTemp.phase);
            }
        }
        return;
    }
    if (Stick) Stick->setVisible(false);
    const bool invert = s1 && s1->gameplay_control_invert;
    const auto& touches = e.touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        TouchTemp = touches[i];
        if (TouchTemp.target != e.currentTarget()) continue;
        const bool isLeft = TouchTemp.target == leftEngineButton;
        const bool isRight = TouchTemp.target == rightEngineButton;
        if (!isLeft && !isRight) continue;
        bool& held = isLeft ? leftEngine : rightEngine;
        engine::Image* area = isLeft ? leftEngineButton : rightEngineButton;
        const char* notice = isLeft ? ButtonNames::BUTTON_ENGINE_LEFT : ButtonNames::BUTTON_ENGINE_RIGHT;
        held = false;
        switch (TouchTemp.phase) {
            case engine::TouchPhase::Began:
                held = true;
                if (Universe::mainStoryID <= 9)
                    engine::Bus::get().dispatchEventWith(Events::BUTTON_START_TOUCH, true, std::string(notice));
                break;
            case engine::TouchPhase::Ended:
                if (ShipsManager::warpOut) ShipsManager::StopWarp(true);
                if (Universe::mainStoryID <= 9)
                    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(notice));
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Hover: held = true; break;
            case engine::TouchPhase::Stationary: held = Main::isIOS; break;
        }
        area->setAlpha(held ? 1.0 : 0.5);
        if (!Main::isPC) {
            // With the engines swapped the right area drives the left engine.
            if (isLeft != invert)
                ShipsManager::LEFT_ENGINE = held;
            else
                ShipsManager::RIGHT_ENGINE = held;
        }
    }
}

void inGameUI::AttackManual(engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) {
        StickControl::AllowAttack = true;
        ShipsManager::needCheckValid = true;
        Ship* ship = HudSupport::LivePlayer();
        if (!ship || !ship->info) return;
        if (ship->modules && ship->modules->AttackModeWeaponGroup == 0) {
            if (!onSetAttack(true)) return;
        }
        if (arrowTarget) {
            if (auto target = arrowTarget->arrowObject.lock()) ship->targetObject = target;
        }
    } else if (phase == engine::TouchPhase::Ended) {
        StickControl::AllowAttack = false;
        ShipsManager::needCheckValid = false;
    }
}

bool inGameUI::onSetAttack(bool on) {
    Ship* ship = HudSupport::LivePlayer();
    if (!ship || !ship->rendered || ShipsManager::warpOut || ShipsManager::warpIn) return false;
    HudSupport::Play(EffectsSound::gunsInOut, 0);
    const bool weaponOn = ship->modules ? ship->modules->SwitchWeaponsGroup(!on) : false;
    if (!on || !weaponOn) {
        ship->AttackMode = false;
        return false;
    }
    ship->AttackMode = true;
    if (arrowTarget) {
        if (auto target = arrowTarget->arrowObject.lock()) ship->targetObject = target;
    }
    return true;
}

void inGameUI::onChangedWeaponsAttack() {
    Ship* ship = HudSupport::LivePlayer();
    if (!ship || !ship->modules) return;
    const int32_t group = ship->modules->AttackModeWeaponGroup;
    if (group != 0) {
        if (weaponsInfo) {
            weaponsInfo->SetWeaponGroup(group);
            weaponsInfo->Show(ShipsManager::player_ship);
        }
        ship->AttackMode = true;
    } else {
        if (weaponsInfo) weaponsInfo->Hide();
        ship->AttackMode = false;
    }
}

void inGameUI::RunBindActionStart(int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(BindButtons::Enum.size())) return;
    const BindButtons* row = BindButtons::Enum[static_cast<size_t>(index)];
    if (row == &BindButtons::brake)
        engine::Bus::get().dispatchEventWith(Events::BUTTON_START_TOUCH, true, std::string(row->_button));
}

void inGameUI::RunBindActionEnd(int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(BindButtons::Enum.size())) return;
    const BindButtons* row = BindButtons::Enum[static_cast<size_t>(index)];
    SettingsData* s1 = ingameSettings();
    if (row == &BindButtons::flightAssist) {
        if (!s1) return;
        s1->gameplay_assist = !s1->gameplay_assist;
        Game::save_settings->SaveSettings();
        if (s1->gameplay_assist)
            AddMessage(HudSupport::Text("FlightAssistOn"), 2, &TextColor::Green, "flightAss");
        else
            AddMessage(HudSupport::Text("FlightAssistOff"), 2, &TextColor::Red, "flightAss");
        return;
    }
    if (row == &BindButtons::zoom) {
        if (!s1) return;
        s1->gameplay_autoZoom = false;
        const double z = s1->gameplay_zoom;
        double next = z;
        int32_t percent = -1;
        if (z > 0.2 && z <= 0.3) {
            next = 0.2;
            percent = 80;
        } else if (z > 0.1 && z <= 0.2) {
            next = 0.1;
            percent = 60;
        } else if (z > 0 && z <= 0.1) {
            next = 0;
            percent = 40;
        } else if (z > -0.1 && z <= 0) {
            next = -0.1;
            percent = 20;
        } else if (z > -0.2 && z <= -0.1) {
            next = -0.2;
            percent = 0;
        } else if (z <= -0.2) {
            next = 0.3;
            percent = 100;
        }
        if (percent < 0) return;   // above the closest step (or not a number): unchanged
        s1->gameplay_zoom = next;
        AddMessage(HudSupport::Text("ZoomValue") + std::to_string(percent) + "%", 2, &TextColor::Blue, "zoomVal");
        return;
    }
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(row->_button));
}

void inGameUI::OnShowMessage(engine::Event& e) {
    const std::any& d = e.data();
    if (const auto* p = std::any_cast<std::shared_ptr<MessageInfo>>(&d)) {
        if (*p) AddMessage((*p)->msg, (*p)->duration, (*p)->color, (*p)->type);
    } else if (const auto* m = std::any_cast<MessageInfo>(&d)) {
        AddMessage(m->msg, m->duration, m->color, m->type);
    }
}

void inGameUI::AddMessage(const std::string& text, double seconds, const TextColor* color, const std::string& kind) {
    if (messages) messages->AddMessage(text, seconds, color ? *color : TextColor::Blue, kind);
}

// ------------------------------------------------------------------ action dispatch

void inGameUI::OnButtonEndTouch(const std::string& data) {
    work = EndTouchValues{};
    if (data.empty()) return;
    const SettingsData2* s2 = ingameSettings2();
    if (data == ButtonNames::BUTTON_ACTION_BOOST) {
        ShipsManager::BOOST = true;
    } else if (data == ButtonNames::BUTTON_ACTION_BRAKE) {
        ShipsManager::MANUAL_BRAKE = false;
    } else if (data == ButtonNames::BUTTON_ACTION_FIRE) {
        AttackManual(engine::TouchPhase::Ended);
    } else if (data == ButtonNames::BUTTON_ACTION_HEATSINK) {
        ActionHeatsink();
    } else if (data == ButtonNames::BUTTON_ACTION_POWER_SYS) {
        ActionPower(0);
    } else if (data == ButtonNames::BUTTON_ACTION_POWER_ENG) {
        ActionPower(1);
    } else if (data == ButtonNames::BUTTON_ACTION_POWER_WEP) {
        ActionPower(2);
    } else if (data == ButtonNames::BUTTON_ACTION_ATTACK) {
        ActionAttack();
    } else if (data == ButtonNames::BUTTON_ACTION_AUTOPILOT) {
        ActionAutopilot();
    } else if (data == ButtonNames::BUTTON_ACTION_SILENT_MODE) {
        ActionSilentMode();
    } else if (data == ButtonNames::BUTTON_SET_AS_TARGET || data == ButtonNames::BUTTON_SCAN_CARGO ||
               data == ButtonNames::BUTTON_ATTACK_NPC) {
        // Target names: nothing in the game sets selectedNPC, so these change nothing.
    } else if (data == ButtonNames::BUTTON_ACTION_SHIELD_CELL) {
        ActionShieldCell();
    } else if (data == ButtonNames::BUTTON_ACTION_FN1) {
        if (s2) RunBindActionEnd(s2->bindedButton);
    } else if (data == ButtonNames::BUTTON_ACTION_FN2) {
        if (s2) RunBindActionEnd(s2->binded2Button);
    } else if (data == ButtonNames::BUTTON_ACTION_FN3) {
        if (s2) RunBindActionEnd(s2->binded3Button);
    } else {
        // Devices, maps, planets, stations, menus and screens.
        if (HudFleetActions::Handle(*this, data)) return;
        if (HudDroneActions::Handle(*this, data)) return;
        if (HudMapActions::Handle(*this, data)) return;
        if (HudPlanetActions::Handle(*this, data)) return;
        if (HudStationActions::Handle(*this, data)) return;
        HudMenuActions::Handle(*this, data);
    }
}

void inGameUI::ActionAttack() {
    work.holdTime = (engine::Clock::getTimer() - attackButtonStartTime) / 1000.0;
    if (work.holdTime > 0.7)
        onSetAttack(false);
    else
        onSetAttack(true);
}

void inGameUI::ActionPower(int32_t which) {
    Ship* ship = HudSupport::LivePlayer();
    if (!ship || !ship->info) return;
    if (which == 0)
        ship->info->addPowerPrioritySystem();
    else if (which == 1)
        ship->info->addPowerPriorityEngines();
    else
        ship->info->addPowerPriorityWeapons();
}

void inGameUI::ActionAutopilot() {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship || ShipsManager::warpIn || ShipsManager::warpOut) return;
    auto target = arrowTarget ? arrowTarget->arrowObject.lock() : nullptr;
    if (!target || target->killMe) {
        // Nothing to fly to: say so rather than doing nothing.
        HudSupport::Refuse(*this, "AutopilotNoTarget", "autopilot");
        return;
    }
    ship->behaivor = &NPCType::Trader;
    ship->targetObject = target;
    if (shipMenu) shipMenu->Hide();
}

void inGameUI::ActionSilentMode() {
    Ship* ship = HudSupport::LivePlayer();
    if (ship && ship->info) {
        ship->silentMode = !ship->silentMode;
        if (ship->silentMode) {
            // Slot 0 holds the hull: shields are looked for from slot 1 on, as
            // the ship's own shield regeneration does.
            const int32_t id = ship->info->ShieldsId();
            if (id > 0 && ship->modules && id < static_cast<int32_t>(ship->modules->ModulesBlocks.size())) {
                const auto& module = ship->modules->ModulesBlocks[static_cast<size_t>(id)];
                if (module && dynamic_cast<const Shields*>(module->Type())) {
                    ship->info->Shield(0);
                    ship->info->ShieldIsBroken(true);
                }
            }
            HudSupport::Play(EffectsSound::PowerOff, 0);
            AddMessage(HudSupport::Text("SilentModeActive"), 2, &TextColor::Red, "silent");
        } else {
            AddMessage(HudSupport::Text("SilentModeDeactive"), 2, &TextColor::Green, "silent");
            HudSupport::Play(EffectsSound::moduleOn, 0);
        }
    }
    if (externalMenu) externalMenu->Hide();
}

void inGameUI::ActionHeatsink() {
    Ship* ship = ShipsManager::player_ship.get();
    if (ship && ship->info) {
        ModuleReadiness::Row row;
        row.category = &ModuleSubType::Heatsink;
        row.threshold = 0.7;
        row.noAmmo = [](Ship& s) { return s.info->heatCount < 1; };
        row.already = [](Ship& s) { return s.HeatsinkActivated; };
        row.kind = "noHeatsink";
        if (ModuleReadiness::Run(*this, *ship, row)) {
            ship->info->ActivateExternal(&ModuleSubType::Heatsink);
            ship->HeatsinkActivated = true;
        }
    }
    if (externalMenu) externalMenu->Hide();
}

void inGameUI::ActionShieldCell() {
    Ship* ship = HudSupport::LivePlayer();
    if (ship && ship->info) {
        ModuleReadiness::Row row;
        row.category = &ModuleSubType::ShieldCellBank;
        row.threshold = 0.7;
        row.noAmmo = [](Ship& s) { return s.info->cellsCount < 1; };
        row.already = [](Ship& s) { return s.ShieldCellActivatedTime > 0; };
        row.extraFails = [](Ship& s) { return s.info->ShieldIsBroken() || s.info->ShieldMax < 1; };
        row.extraKey = "NoActiveShields";
        row.kind = "noShieldCell";
        if (ModuleReadiness::Run(*this, *ship, row)) {
            const auto& module = ship->modules->ModulesBlocks[static_cast<size_t>(work.module)];
            if (const auto* entry = dynamic_cast<const ShieldCellBank*>(module->Type())) {
                ship->ShieldCellDurationTime = entry->duration;
                ship->ShieldRegPerSec = entry->shieldPerSec;
                ship->ShieldCellActivatedTime = ShipsManager::currentTime;
                ship->info->ActivateExternal(&ModuleSubType::ShieldCellBank);
            }
        }
    }
    if (externalMenu) externalMenu->Hide();
}

// ------------------------------------------------------------------ per-frame refresh

void inGameUI::onEnterFrame() {
    // 1. Time step.
    const double now = engine::Clock::getTimer();
    if (lastTick == 0) lastTick = now;
    const double prev = lastTick;
    lastTick = now;
    ++updateCounterSpectrum;
    ++updateCounterBoxPanel;
    const double dt = (now - prev) / 1000.0;

    // 2. Target frame and arrow.
    std::shared_ptr<GameObject> target = arrowTarget ? arrowTarget->arrowObject.lock() : nullptr;
    Ship* ship = ShipsManager::player_ship.get();
    if (selection) {
        if (target && target->visible() && ship) {
            const double vs = Render::viewScale;
            selection->setX((target->x() - ship->x()) * vs + screen::width * 0.5);
            selection->setY((target->y() - ship->y()) * vs + screen::height * 0.5);
            selection->Update(dt * 8);
            if (auto* targetShip = dynamic_cast<Ship*>(target.get())) {
                const double ax = (target->x() - ship->x()) * vs;
                double ay = (target->y() - ship->y()) * vs;
                ay += selection->y() > screen::height * 0.5 ? -selectionDiam - 5 : selectionDiam + 5;
                if (arrow) arrow->SetPos(ax, ay);
                const NPCType* b = targetShip->behaivor;
                uint32_t color = 0xFF4CB6C9;
                if (b == &NPCType::Ally)
                    color = 0xFF9FC94C;
                else if (b == &NPCType::Enemy)
                    color = 0xFFFF0000;
                else if (b == &NPCType::Pirate)
                    color = 0xFFEB2121;
                else if (b == &NPCType::LawForces)
                    color = 0xFFFFFFFF;
                selection->SetColor(color);
                selection->SetHullShieldsBarSize();
            } else {
                selection->SetColor(0xFF21BEEB);
            }
            selection->destSize = selection->tagSize * vs;
        } else {
            selection->setVisible(false);
        }
    }

    // 3. About ten times a second.
    if (updateCounterSpectrum > screen::calc_fps / 10.0) {
        updateCounterSpectrum = 0;
        if (spectrum && spectrum->visible()) {
            spectrum->DrawSpectr();
            if (signalWaves) signalWaves->Draw();
        }
        if (miniMap && miniMap->visible()) miniMap->Update();
        SetVisibility(GalaxyMap::visibility);
    }

    // 4. About once a second.
    if (updateCounterBoxPanel > static_cast<double>(screen::calc_fps)) {
        updateCounterBoxPanel = 0;
        if (cargoPanel) cargoPanel->Update();
        if (enemyInfo) enemyInfo->UpdateInfo(ShipsManager::player_ship);
        if (fpsCounter) {
            char fps[32];
            std::snprintf(fps, sizeof fps, "%g", std::floor(screen::calc_fps * 10.0) / 10.0);
            fpsCounter->setText(std::string("fps:") + fps + " mem:" + std::to_string(ingameMemoryMiB()) + " free:0");
        }
    }

    // 5. Spectrum slide.
    if (spectrum && spectrum->y() != spectrum->spectrumY) {
        spectrum->setY(spectrum->y() + (spectrum->spectrumY - spectrum->y()) * 0.5);
        const bool shown = !(spectrum->y() > screen::height - 2);
        if (signalWaves) signalWaves->setVisible(shown);
        spectrum->setVisible(shown);
    }

    // 6. Animated widgets.
    if (messages) messages->Update(dt);
    for (PopOutMenu* m : radialMenus())
        if (m) m->Update(dt);
    if (weaponsInfo) weaponsInfo->Update(dt);
    if (enemyInfo) enemyInfo->Update(dt);
}

std::array<PopOutMenu*, 6> inGameUI::radialMenus() const {
    return {shipMenu, portMenu, ownStationMenu, planetMenu, externalMenu, bottomMenu};
}

void inGameUI::SetVisibility(bool vis) {
    const SettingsData* s1 = ingameSettings();
    const SettingsData2* s2 = ingameSettings2();
    const bool stickControl = s2 ? s2->stickControl : true;
    const bool assist = s1 ? s1->gameplay_assist : true;
    const bool showStats = s2 ? s2->showStats : false;
    const bool minimap = s2 ? s2->minimap : true;
    const bool showUI = s2 ? s2->showUIWithGamepad : true;
    const int32_t bind1 = s2 ? static_cast<int32_t>(s2->bindedButton) : 0;
    const int32_t bind2 = s2 ? static_cast<int32_t>(s2->binded2Button) : 0;
    const int32_t bind3 = s2 ? static_cast<int32_t>(s2->binded3Button) : 0;

    // 1. Nothing changed: nothing to do.
    if (prevVis == vis && visInited && stickControl == prevStickVisControl && assist == prevFlAssistVis &&
        showStats == prevShowFPS && minimap == prevMinimapVis && showUI == gamePadShowUI && bind1 == prevBindButton &&
        bind2 == prevBindButton2 && bind3 == prevBindButton3 && GamePad::Active == gamePadActive)
        return;

    // 2. The icons of the bound quick actions.
    auto icon = [](CanvasButton* btn, int32_t bound, int32_t stored) {
        if (!btn || bound == stored || bound < 0 || bound >= static_cast<int32_t>(BindButtons::Enum.size())) return;
        btn->ChangeImage(BindButtons::Enum[static_cast<size_t>(bound)]->_texture);
    };
    icon(FN1Btn, bind1, prevBindButton);
    icon(FN2Btn, bind2, prevBindButton2);
    icon(FN3Btn, bind3, prevBindButton3);

    // 3. Record what is applied.
    prevStickVisControl = stickControl;
    prevFlAssistVis = assist;
    prevShowFPS = showStats;
    prevMinimapVis = minimap;
    gamePadShowUI = showUI;
    prevBindButton = bind1;
    prevBindButton2 = bind2;
    prevBindButton3 = bind3;
    gamePadActive = GamePad::Active;
    visInited = true;
    prevVis = vis;

    // 4. Map or flight.
    if (vis) {
        for (engine::DisplayObject* o : MapShowElements) o->setVisible(true);
        for (engine::DisplayObject* o : MapHideElements) o->setVisible(false);
    } else {
        for (engine::DisplayObject* o : MapShowElements) o->setVisible(false);
        for (engine::DisplayObject* o : MapHideElements) o->setVisible(true);
        layoutControlCluster();
        if (miniMap) miniMap->setVisible(minimap);
    }

    // 7. Both modes.
    SetTopButtons(vis);
    if (fpsCounter) fpsCounter->setVisible(showStats);
    if (spectrum) {
        const bool shown = !(spectrum->y() > screen::height - 2);
        if (signalWaves) signalWaves->setVisible(shown);
        spectrum->setVisible(shown);
    }
}

void inGameUI::layoutControlCluster() {
    const SettingsData2* s2 = ingameSettings2();
    const bool stickControl = s2 ? s2->stickControl : true;
    const bool v = (s2 ? s2->showUIWithGamepad : true) || !GamePad::Active;
    const bool fn1 = s2 && s2->bindedButton != 0;
    const bool fn2 = s2 && s2->binded2Button != 0;
    const bool fn3 = s2 && s2->binded3Button != 0;
    const double W = screen::width, b = borderOffset, d = canvasButtonD;
    const double R = Main::_SHIFT_RIGHT, A = additionalShiftRightBTNS;
    if (stickControl) {
        if (Stick) Stick->setVisible(v);
        leftEngineButton->setAlpha(0);
        rightEngineButton->setAlpha(0);
        rightEngineButton->setVisible(false);
        fire2Btn->setVisible(v);
        boostBtn->setVisible(v);
        iconFire->setVisible(false);
        FN1Btn->setVisible(fn1 && v);
        FN2Btn->setVisible(fn2 && v);
        FN3Btn->setVisible(fn3 && v);
        const double h = text_hull ? text_hull->y() : screen::height;
        boostBtn->setPosition(W - 20 - b - 0.3 * (b + d) - R, h - 0.7 * (b + 1.5 * d) - A);
        FN3Btn->setPosition(W - 20 - b - 1.7 * (b + 1.5 * d) - R, h - 0.4 * (b + 1.5 * d) - A);
        FN1Btn->setPosition(FN3Btn->x(), FN3Btn->y() - b - d - A);
    } else {
        if (Stick) Stick->setVisible(false);
        leftEngineButton->setAlpha(0.3);
        rightEngineButton->setAlpha(0.3);
        rightEngineButton->setVisible(true);
        fire2Btn->setVisible(false);
        boostBtn->setVisible(v);
        iconFire->setVisible(false);
        FN1Btn->setVisible(fn1 && v);
        FN2Btn->setVisible(false);
        FN3Btn->setVisible(fn3 && v);
        const double e = rightEngineButton->y();
        FN3Btn->setPosition(W - 20 - b - R, e - 0.7 * d);
        if (ingameLandscape()) {
            boostBtn->setPosition(FN3Btn->x() - d, FN3Btn->y());
            FN1Btn->setPosition(boostBtn->x() - d, boostBtn->y());
        } else {
            boostBtn->setPosition(FN3Btn->x(), FN3Btn->y() - d);
            FN1Btn->setPosition(FN3Btn->x(), boostBtn->y() - d);
        }
    }
}

void inGameUI::SetTopButtons(bool vis) {
    if (!ingameLandscape()) return;
    const double L = Main::_SHIFT_LEFT, b = borderOffset, d = canvasButtonD;
    if (vis) {
        mapBtn->setX(L + b + 0.5 * d);
        return;
    }
    const SettingsData2* s2 = ingameSettings2();
    const bool minimap = s2 ? s2->minimap : true;
    // Without a minimap (a portrait build switched to landscape) the row starts at the left.
    if (minimap && miniMap)
        mapBtn->setX(miniMap->x() + 2.6 * d + b);
    else
        mapBtn->setX(L + b + 0.5 * d);
    mapBtn->setY(fireBtn->y());
    if (bottomMenuBtn) {
        bottomMenuBtn->setPosition(mapBtn->x() + d + b, fireBtn->y());
        externalBtn->setPosition(bottomMenuBtn->x() + b + d, fireBtn->y());
    }
    if (bottomMenu && bottomMenuBtn) bottomMenu->setX(bottomMenuBtn->x());
}

// ------------------------------------------------------------------ status panel

void inGameUI::initInfo() {
    if (infoInited) return;
    const double W = screen::width, H = screen::height;
    const double o = img_screen_offset;
    const double SL = Main::_SHIFT_LEFT, SR = Main::_SHIFT_RIGHT, SB = Main::_SHIFT_BOTTOM;
    auto panel = std::make_shared<engine::Sprite>();
    panel->setTouchable(false);
    sprite_hud = panel.get();
    MapHideElements.push_back(sprite_hud);

    auto image = [&](const char* name) {
        auto img = std::make_shared<engine::Image>(MapTextures::First(Game::MAIN_SPRITES, name, "MAIN_SPRITES"));
        img->setTouchable(false);
        allImages.push_back(img.get());
        return img;
    };
    auto bg = image("panelBG");
    auto bgFuel = image("barBG");
    auto fuel = image("barGreen");
    auto jump = image("barOrange");
    auto bgHull = image("barBG");
    auto hull = image("barBlue");
    auto shields = image("barWhite");
    for (const auto& img : {bg, bgFuel, fuel, jump, bgHull, hull, shields}) panel->addChild(img);
    img_bg_fuel1 = bgFuel.get();
    img_fuel = fuel.get();
    img_fuel_jump = jump.get();
    img_bg_hull1 = bgHull.get();
    img_hull = hull.get();
    img_shields = shields.get();

    const bool landscape = ingameLandscape();
    const double Lbar = landscape ? W / 2.7 - 0.4 * W / 3 : W * 0.5 - 0.4 * W / 3;
    fuelLenMax = Lbar;
    const double barY = H - o - 10 - SB;
    for (engine::Image* img : {img_bg_fuel1, img_fuel, img_fuel_jump}) {
        img->setWidth(Lbar);
        img->setHeight(12);
        img->setPosition(o + SL, barY);
    }
    for (engine::Image* img : {img_bg_hull1, img_hull, img_shields}) {
        img->setWidth(Lbar);
        img->setHeight(12);
        img->setPosition(W - o - Lbar - SR, barY);
    }
    // The bars stay empty, and the read-outs blank, until the ship's first figures arrive.
    for (engine::Image* img : {img_fuel, img_fuel_jump, img_hull, img_shields}) img->setWidth(0);

    const double y0 = img_bg_fuel1->y();
    auto fuelT = ingameReadout(W * 0.5 - SL, "", engine::Align::Left, 8, TextColor::Green._color);
    fuelT->setPosition(img_bg_fuel1->x(), y0 - 16);
    auto hullT = ingameReadout(W * 0.5 - o - SR, "", engine::Align::Right, 7, TextColor::Blue._color);
    hullT->setPosition(W * 0.5, y0 - 16);
    auto shieldsT = ingameReadout(W * 0.5 - o - SR, "", engine::Align::Left, 7, TextColor::BlueLight._color);
    shieldsT->setPosition(img_bg_hull1->x(), y0 - 16);
    auto tempT = ingameReadout(W * 0.5, "", engine::Align::Left, 8, TextColor::BlueLight._color);
    tempT->setPosition(img_bg_fuel1->x(), y0 - 32);
    auto speedT = ingameReadout(W * 0.5 - o - SR, "", engine::Align::Right, 8, TextColor::BlueLight._color);
    speedT->setPosition(W * 0.5, y0 - 32);
    text_fuel = fuelT.get();
    text_hull = hullT.get();
    text_shields = shieldsT.get();
    text_temperature = tempT.get();
    text_speed = speedT.get();

    bg->setPosition(0, text_temperature->y());
    bg->setWidth(W);
    bg->setHeight(H - text_temperature->y());
    bg->setAlpha(0.7);

    panel->addChild(fuelT);
    panel->addChild(hullT);
    panel->addChild(speedT);
    panel->addChild(tempT);
    panel->addChild(shieldsT);
    addChild(std::move(panel));
    infoInited = true;
}

void inGameUI::InitQuickBtns() {
    const double W = screen::width, H = screen::height;
    const double o = img_screen_offset;
    const double SL = Main::_SHIFT_LEFT, SR = Main::_SHIFT_RIGHT, SB = Main::_SHIFT_BOTTOM;
    const bool landscape = ingameLandscape();
    sprite_quickPanel = addChild(std::make_shared<engine::Sprite>());
    MapHideElements.push_back(sprite_quickPanel);

    double w = 0;
    {
        auto probe = MapTextures::MakeImage(Game::VECTOR_SPRITES, "icon_chaffLauncher2", false, "VECTOR_SPRITES");
        w = probe->width();
        probe->dispose();
    }
    if (w <= 0) w = 16;
    const int32_t r = landscape ? 20 : 16;
    auto quick = [&](const char* id, const char* icon) {
        auto btn = std::make_shared<CanvasButton>(id, r, icon, 16 / w, "", CanvasButton::smallBTN, true);
        allElements.push_back(btn.get());
        return btn;
    };
    auto chaff = quick(ButtonNames::BUTTON_ACTION_CHAFF_LAUNCHER, "icon_chaffLauncher2");
    auto missile = quick(ButtonNames::BUTTON_ACTION_MISSILE_DEF, "icon_missileDefence");
    auto fighters = quick(ButtonNames::BUTTON_ACTION_FIGHTERS, "icon_fighter");
    auto heat = quick(ButtonNames::BUTTON_ACTION_HEATSINK, "icon_heatSink");
    auto cells = quick(ButtonNames::BUTTON_ACTION_SHIELD_CELL, "icon_shieldcellbank");
    for (const auto& b : {chaff, missile, fighters, heat, cells}) {
        b->setAlpha(1);
        sprite_quickPanel->addChild(b);
    }
    icon_chaff = chaff.get();
    icon_missileDef = missile.get();
    icon_fighters = fighters.get();
    icon_heatsink = heat.get();
    icon_shieldcells = cells.get();

    const double s = icon_chaff->buttonWidth() * 0.8;
    icon_chaff->setX(r);
    CanvasButton* previous = icon_chaff;
    for (CanvasButton* b : {icon_missileDef, icon_fighters, icon_shieldcells, icon_heatsink}) {
        b->setPosition(previous->x() + s, previous->y());
        previous = b;
    }

    auto counter = [&](CanvasButton* btn) {
        engine::TextFormat f;
        f.font = Main::Console2_name;
        f.size = Main::ConsoleFontSizePlus + 7;
        f.color = 0xFFFFFF;
        f.horizontalAlign = engine::Align::Center;
        auto t = std::make_shared<engine::TextField>(engine::toInt32(s), 16, "", f);
        t->setPivotX(s * 0.5);
        t->setPosition(btn->x(), icon_chaff->y() + 8 + 1);
        t->setAlpha(0.8);
        t->setTouchable(false);
        engine::TextField* raw = sprite_quickPanel->addChild(std::move(t));
        texts.push_back(raw);
        return raw;
    };
    text_chaff = counter(icon_chaff);
    text_turret = counter(icon_missileDef);
    text_fighters = counter(icon_fighters);
    text_heatsink = counter(icon_heatsink);
    text_shieldcells = counter(icon_shieldcells);
    for (engine::TextField* t : {text_fuel, text_hull, text_temperature, text_speed, text_shields})
        if (t) texts.push_back(t);

    sprite_quickPanel->setPosition(8, mapBtn->y() + 46);
    if (landscape) sprite_quickPanel->setPosition((W + SL - SR) * 0.5 - 2.5 * s, H - 16 - o - SB);
    allElements.push_back(sprite_quickPanel);
}

void inGameUI::DrawInfo() {
    initInfo();
    if (!shipInfo) return;
    const ShipInfo& info = *shipInfo;
    const double W = screen::width;
    const double o = img_screen_offset, SR = Main::_SHIFT_RIGHT;
    const double L = fuelLenMax;
    Ship* ship = HudSupport::LivePlayer();

    // 2. Quick buttons, one call in four.
    if (ship && ship->info) {
        if (skippedShipExternalIconUpdate < skipShipExternalIconUpdate) {
            ++skippedShipExternalIconUpdate;
        } else {
            skippedShipExternalIconUpdate = 0;
            const ShipInfo& si = *ship->info;
            text_chaff->setText(std::to_string(si.chaffCountT + si.chaffCount));
            text_turret->setText(std::to_string(si.turretCountT + si.turretCount));
            text_fighters->setText(std::to_string(si.fightersCountT));
            text_heatsink->setText(std::to_string(si.heatCountT + si.heatCount));
            text_shieldcells->setText(std::to_string(si.cellsCountT + si.cellsCount));
            bool fightersOut = false;
            for (const auto& f : ship->SlaveShips) fightersOut = fightersOut || !f.expired();
            auto tint = [this](CanvasButton* b, bool active) {
                if (b) b->SetIconColor(active ? iconActiveColor : iconNonActiveColor);
            };
            tint(icon_chaff, ship->ChaffActivatedTime > 0);
            tint(icon_missileDef, ship->MissileDefenceActivated);
            tint(icon_fighters, fightersOut);
            tint(icon_heatsink, ship->HeatsinkActivated);
            tint(icon_shieldcells, ship->ShieldCellActivatedTime > 0);
        }
    }

    // 3. Bars (a ship without tank or hull shows them empty).
    const double fuelMax = info.FuelMax();
    const double f = fuelMax > 0 ? info.Fuel() / fuelMax : 0;
    const double j = fuelMax > 0 ? info.FuelJump / fuelMax : 0;
    img_fuel->setWidth(std::max(0.0, f * L));
    img_fuel_jump->setWidth(j > f ? 0 : std::max(0.0, j * L));
    img_fuel_jump->setX(img_fuel->x() + img_fuel->width() - img_fuel_jump->width());
    const double hullMax = info.HullMax, shieldMax = info.ShieldMax;
    const double h = hullMax > 0 ? info.Hull() / hullMax : 0;
    const double sh = shieldMax > 0 ? info.Shield() / shieldMax : 0;
    const double total = hullMax + shieldMax;
    const double hullLen = total > 0 ? hullMax / total * h * (L + 1) : 0;
    const double shieldLen = total > 0 ? shieldMax / total * sh * (L + 1) : 0;
    img_hull->setWidth(std::max(0.0, hullLen));
    img_shields->setWidth(std::max(0.0, shieldLen));
    img_hull->setX(W - img_hull->width() - o - SR);
    img_shields->setX(img_hull->x() - img_shields->width());

    // 4. Read-outs.
    text_fuel->setText(HudSupport::Text("HUD_Fuel") + " " + ingameWhole(f * 100) + " %");
    text_hull->setText(ingameWhole(h * 100) + "% " + HudSupport::Text("HUD_Hull"));
    text_shields->setText(HudSupport::Text("HUD_Shields") + " " +
                          std::to_string(static_cast<int64_t>(std::floor(std::min(sh, 1.0) * 100))) + "%");
    text_temperature->setText(HudSupport::Text("HUD_Temperature") + " " + ingameWhole(info.Temperature) + " C");
    text_speed->setText(ingameWhole(info.Speed) + " Ls " + HudSupport::Text("HUD_Speed"));

    // 5. Over-temperature alert.
    if (info.Temperature > 96) {
        AddMessage(HudSupport::Text("HighTemperatureAlert"), 2, &TextColor::Red, "TEMPERATURE");
        if (SoundLite* s = SoundLite::get()) s->playOrContinue_effect(EffectsSound::damagedShip, 0);
        redAlertVisibleTime += 0.16666666666666666;
        if (redAlertVisibleTime < 2) {
            redAlertLeft->setVisible(true);
            redAlertRight->setVisible(true);
            redAlertLeft->setAlpha(1);
            redAlertRight->setAlpha(1);
        } else if (redAlertVisibleTime < 4) {
            redAlertLeft->setAlpha(0.4);
            redAlertRight->setAlpha(0.4);
        } else {
            redAlertVisibleTime = 0;
        }
    } else {
        redAlertLeft->setVisible(false);
        redAlertRight->setVisible(false);
        redAlertLeft->setAlpha(0);
        redAlertRight->setAlpha(0);
    }

    // 6. Fuel scoop.
    if (info.FuelScoping > 0)
        AddMessage(HudSupport::Text("HUD_FuelScoop") + " " + ingameWhole(info.FuelScoping * 1000) + " /s", 0.5, &TextColor::Green,
                   "fuel");

    // 7. Mass lock.
    Ship* player = ShipsManager::player_ship.get();
    if (info.Speed >= 0.95 * info.SpeedMaxWithPriority) {
        if (player && player->AttackMode)
            AddMessage(HudSupport::Text("MASS_LOCK_ATTACKMODE"), 0.5, &TextColor::Red, "masslock");
        else if (info.MASS_LOCK_enabled)
            AddMessage(HudSupport::Text("MASS_LOCK"), 0.5, &TextColor::Red, "masslock");
    }

    // 8. Autopilot.
    if (player && player->behaivor == &NPCType::Trader && player->target())
        AddMessage(HudSupport::Text("BTN_Autopilot"), 0.5, &TextColor::Blue, "autopilot");

    // 9. Weapons.
    if (weaponsInfo) {
        weaponsInfo->UpdateInfo(false);
        if (weaponsInfo->WeaponError) AddMessage(HudSupport::Text("HUD_WeaponsError"), 0.5, &TextColor::Red, "wpnerr");
    }

    // 10. Shields.
    if (shieldMax > 0 && ship && ship->rendered && ship->info && ship->info->ShieldIsBroken()) {
        AddMessage(HudSupport::Text("SHIELDSOFFLINE"), 0.5, &TextColor::Red, "shield");
        img_shields->setAlpha(0.5);
    } else {
        if (img_shields->alpha() < 1) {
            AddMessage(HudSupport::Text("SHIELDSONLINE"), 2, &TextColor::BlueLight, "shieldOnLine");
            HudSupport::Play(EffectsSound::infoSound, 0);
        }
        img_shields->setAlpha(1);
    }

    // 11. Power.
    pwrSysPriorPrBr->SetValue(info.PowerPrioritySystem(), false);
    pwrEngPriorPrBr->SetValue(info.PowerPriorityEngines(), false);
    pwrWepPriorPrBr->SetValue(info.PowerPriorityWeapons(), false);
    pwrSysPrBr->SetValue(std::floor(info.PowerSystem() * barsMaxValue), false);
    pwrEngPrBr->SetValue(std::floor(info.PowerEngines() * barsMaxValue), false);
    pwrWepPrBr->SetValue(std::floor(info.PowerWeapons() * barsMaxValue), false);
}

// ------------------------------------------------------------------ teardown

void inGameUI::Destory() {
    if (destroyed_) return;
    destroyed_ = true;
    if (miniMap) miniMap->Destroy();
    engine::Bus::get().removeListenersOf(this);
    if (leftEngineButton) leftEngineButton->removeListenersOf(this);
    if (rightEngineButton) rightEngineButton->removeListenersOf(this);
    if (cargoPanel) {
        cargoPanel->Destroy();
        cargoPanel->removeFromParent(true);
        cargoPanel = nullptr;
    }
    removeListenersOf(this);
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
    MapHideElements.clear();
    MapShowElements.clear();
    if (parent()) removeFromParent(true);
}
