#include "ui/HudScenarioSteps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Convert.h"
#include "engine/app/Application.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/input/TouchProcessor.h"
#include "objects/Ships/Ship.h"
#include "data/ArrowTarget.h"
#include "objects/Stations/Gates.h"
#include "objects/Stations/StationBase.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/Save.h"
#include "system/chances/PlanetConfig.h"
#include "system/Save/SettingsSave.h"
#include "system/Fitting/Modules.h"
#include "engine/display/DisplayObjectContainer.h"
#include "render/CanvasButton.h"
#include "ui/DialogBoard.h"
#include "ui/DropDownMenu.h"
#include "ui/elements/DialogButton.h"
#include "ui/elements/SideButton.h"
#include "ui/RoundMenu.h"
#include "ui/enemiesControl.h"
#include "engine/text/TextField.h"
#include "data/NPCType.h"
#include "render/MessagePanel.h"
#include "ui/inGameUI.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Universe.h"

namespace {

// Fingers held on the engine areas by the scripted run (left, right).
bool hudScnHeld[2] = {false, false};
constexpr int kHudScnTouchId[2] = {9101, 9102};

// The power the player's ship gives its systems (0), engines (1) or weapons (2).
template <int which> std::optional<double> hudScnPip() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p || !p->modules) return std::nullopt;
    const Modules& m = *p->modules;
    return which == 0 ? m.powerSysPrior : which == 1 ? m.powerEngPrior : m.powerWepPrior;
}

// A finger put down and lifted on a world object, through the
// same touch path as a player's; why not, when the object is not on the screen.
std::string hudScnTap(engine::DisplayObject* object) {
    auto* app = engine::Application::current();
    if (!app || !object) return "no application";
    if (!object->stage()) return "not on the stage";
    // Its own origin: a body's or a station's centre (their bounds take in glows and rings).
    const engine::Point at = object->localToGlobal(engine::Point{0, 0});
    const double cx = at.x, cy = at.y;
    if (cx < 0 || cy < 0 || cx >= object->stage()->stageWidth() || cy >= object->stage()->stageHeight())
        return "off the screen, at " + std::to_string(engine::toInt32(cx)) + ", " + std::to_string(engine::toInt32(cy));
    constexpr int kTapId = 9103;
    app->touches().enqueue(kTapId, engine::TouchPhase::Began, cx, cy);
    app->touches().enqueue(kTapId, engine::TouchPhase::Ended, cx, cy);
    return "";
}

// The words from `from` on, joined by spaces; whether they are one index.
std::string hudScnWords(const std::vector<std::string>& args, size_t from, bool& isIndex) {
    std::string s;
    for (size_t i = from; i < args.size(); ++i) s += (s.empty() ? "" : " ") + args[i];
    isIndex = !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    return s;
}

// 1 while the HUD's menu is open or opening, 0 while it is closed or
// closing; none without it.
template <auto menu> std::optional<double> hudScnMenuOpen() {
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !(ui->*menu)) return std::nullopt;
    return (ui->*menu)->isOpen() ? 1.0 : 0.0;
}

// Whether a touch at the stage point reaches the object (or a part of it).
bool hudScnReaches(engine::DisplayObject* object, double x, double y) {
    engine::DisplayObject* hit = object->stage()->hitTest(engine::Point{x, y});
    if (hit == object) return true;
    auto* c = dynamic_cast<engine::DisplayObjectContainer*>(object);
    return hit && c && c->contains(hit);
}

// A point of the object as near its origin (x, y) as a finger can reach it:
// the origin itself unless something drawn over it (a menu's entry) takes the
// touch; the point is left as it is when no part of the object is reachable.
void hudScnUncovered(engine::DisplayObject* object, double& x, double& y) {
    engine::DisplayObject* over = object->stage()->hitTest(engine::Point{x, y});
    if (!over || over == object->stage() || hudScnReaches(object, x, y)) return;
    const engine::Rectangle b = object->getBounds(object->stage());
    // Up to 240 points away, in rings 6 points apart.
    constexpr double kStep = 6;
    const int rings = std::min(40, engine::toInt32(std::max(b.width, b.height) / kStep) + 1);
    for (int r = 1; r <= rings; ++r) {
        for (int i = -r; i <= r; ++i) {
            // The ring's four sides, as offsets from the origin.
            const int ring[4][2] = {{i, -r}, {i, r}, {-r, i}, {r, i}};
            for (const auto& d : ring) {
                const double px = x + d[0] * kStep, py = y + d[1] * kStep;
                if (px < b.x || py < b.y || px > b.right() || py > b.bottom()) continue;
                if (hudScnReaches(object, px, py)) {
                    x = px;
                    y = py;
                    return;
                }
            }
        }
    }
}

// Where a world object is drawn: its own origin (a body's or a station's
// centre) as a stage point; why not, when it is not on the stage or hidden.
std::string hudScnPlace(engine::DisplayObject* object, double& x, double& y) {
    if (!object || !object->stage()) return "not on the stage";
    if (!engine::ScenarioHooks::shownNow(object)) return "not drawn now";
    const engine::Point at = object->localToGlobal(engine::Point{0, 0});
    x = at.x;
    y = at.y;
    hudScnUncovered(object, x, y);
    return "";
}

// The topmost drawn HUD button of that action name under `root` (round menus,
// side buttons), or null.
engine::DisplayObject* hudScnButton(engine::DisplayObject* root, const std::string& name) {
    if (!root || !root->visible() || root->alpha() <= 0) return nullptr;
    if (auto* b = dynamic_cast<CanvasButton*>(root); b && b->_btnName == name) return b;
    if (auto* b = dynamic_cast<SideButton*>(root); b && b->_btnName == name) return b;
    auto* c = dynamic_cast<engine::DisplayObjectContainer*>(root);
    for (int i = c ? c->numChildren() - 1 : -1; i >= 0; --i)
        if (auto* found = hudScnButton(c->getChildAt(i), name)) return found;
    return nullptr;
}

} // namespace

std::shared_ptr<GameObject> HudScenarioSteps::StationArg(const std::vector<std::string>& args, size_t from,
                                                         std::string& why) {
    Universe* u = Universe::getInstance();
    if (!u || !u->stationsManager) {
        why = "no world";
        return nullptr;
    }
    bool isIndex = false;
    const std::string words = hudScnWords(args, from, isIndex);
    const auto& list = u->stationsManager->stations;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        if (words.empty() ? i == 0 : isIndex ? std::to_string(i) == words : list[i]->Name == words) return list[i];
    }
    why = "no station " + (words.empty() ? std::string("0") : words);
    return nullptr;
}

std::shared_ptr<GameObject> HudScenarioSteps::BodyArg(const std::vector<std::string>& args, size_t from,
                                                      std::string& why) {
    Universe* u = Universe::getInstance();
    if (!u || !u->planetManager) {
        why = "no world";
        return nullptr;
    }
    bool isIndex = false;
    const std::string words = hudScnWords(args, from, isIndex);
    const auto& list = u->planetManager->systemObjects;
    for (size_t i = 0; i < list.size() && !words.empty(); ++i) {
        if (!list[i]) continue;
        if (isIndex ? std::to_string(i) == words : list[i]->fullName == words) {
            if (auto body = u->planetManager->bodyObject(i)) return body;
            break;
        }
    }
    why = "no body " + words;
    return nullptr;
}

using engine::ScenarioHooks;

namespace {

// What a step on the station or body it names is told: `why` when none was
// found, else what went wrong with it, said of `what` ("the station is off
// the screen ..."); empty when all went well.
template <typename Act>
std::string hudScnOn(const std::shared_ptr<GameObject>& object, const std::string& why, const char* what, Act act) {
    if (!object) return why;
    const std::string failed = act(object.get());
    return failed.empty() ? failed : what + failed;
}

std::optional<double> hudScnHud() { return std::optional<double>(inGameUI::_instance ? 1.0 : 0.0); }

std::optional<double> hudScnAttackMode() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p) return std::nullopt;
    return p->AttackMode ? 1.0 : 0.0;
}

std::optional<double> hudScnHudMessages() {
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !ui->messages) return std::nullopt;
    return static_cast<double>(ui->messages->shownCount());
}

// hud-press NAME: a touch on the button of that action name begins and ends.
std::string hudScnHudPress(const std::vector<std::string>& args) {
    if (args.empty()) return "hud-press needs an action name";
    if (!inGameUI::_instance) return "no HUD";
    auto& bus = engine::Bus::get();
    bus.dispatchEventWith(Events::BUTTON_START_TOUCH, true, std::string(args[0]));
    bus.dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(args[0]));
    return "";
}

// tap-station [INDEX|NAME]: the player touches a station of the system (the first by default).
std::string hudScnTapStation(const std::vector<std::string>& args) {
    std::string why;
    auto station = HudScenarioSteps::StationArg(args, 0, why);
    return hudScnOn(station, why, "the station is ", hudScnTap);
}

// tap-body INDEX|NAME: the player touches a body of the system.
std::string hudScnTapBody(const std::vector<std::string>& args) {
    if (args.empty()) return "tap-body needs the body's index or name";
    std::string why;
    auto body = HudScenarioSteps::BodyArg(args, 0, why);
    return hudScnOn(body, why, "the body is ", hudScnTap);
}

// hud-stick 0|1: steer with the engine areas (0) or the on-screen stick (1).
std::string hudScnHudStick(const std::vector<std::string>& args) {
    if (args.empty() || !GameGlobals::save_settings) return "hud-stick needs 0 or 1 and the settings";
    GameGlobals::save_settings->_settings2.stickControl = args[0] == "1";
    return "";
}

// touch-device: play as on a phone or tablet (on the desktop the keyboard,
// not a finger on the engine areas, drives the engines).
std::string hudScnTouchDevice(const std::vector<std::string>&) {
    Platform::isPC = false;
    return "";
}

// hud-engines L R: a finger put down on (1) or lifted from (0) each engine area.
std::string hudScnHudEngines(const std::vector<std::string>& args) {
    inGameUI* ui = inGameUI::_instance;
    auto* app = engine::Application::current();
    if (args.size() < 2) return "hud-engines needs two values (0 or 1)";
    if (!ui || !app || !ui->leftEngineButton || !ui->rightEngineButton) return "no HUD";
    engine::Image* areas[2] = {ui->leftEngineButton, ui->rightEngineButton};
    for (int i = 0; i < 2; ++i) {
        const bool want = args[static_cast<size_t>(i)] == "1";
        if (want == hudScnHeld[i]) continue;
        const engine::Rectangle r = areas[i]->getBounds(nullptr);
        app->touches().enqueue(kHudScnTouchId[i], want ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
                               r.x + r.width / 2, r.y + r.height / 2);
        hudScnHeld[i] = want;
    }
    return "";
}

// station [INDEX|NAME]: where a station of the system is drawn (the first by default).
std::string hudScnStation(const std::vector<std::string>& args, double& x, double& y) {
    std::string why;
    auto station = HudScenarioSteps::StationArg(args, 0, why);
    return hudScnOn(station, why, "the station is ", [&x, &y](GameObject* o) { return hudScnPlace(o, x, y); });
}

// gate: where the system's jump gate is drawn.
std::string hudScnGate(const std::vector<std::string>&, double& x, double& y) {
    const std::shared_ptr<Gates> gate = Universe::systemGate();
    if (!gate) return "the system has no jump gate";
    const std::string why = hudScnPlace(gate.get(), x, y);
    return why.empty() ? why : "the gate is " + why;
}

// 1 while the system's jump gate works, 0 while it is broken; none without a gate.
std::optional<double> hudScnGateWorking() {
    const std::shared_ptr<Gates> gate = Universe::systemGate();
    if (!gate) return std::nullopt;
    return gate->currState ? 1.0 : 0.0;
}

// Zentarks diamonds in the player's hold (the paid gate repair takes one).
std::optional<double> hudScnHoldDiamonds() {
    const auto& save = Save::current;
    if (!save || !save->_cargo) return std::nullopt;
    return static_cast<double>(save->_cargo->GetCargoTypeCountByName(GoodsType::ZentarksDiamond->_typeName));
}

// body INDEX|NAME: where a body of the system is drawn.
std::string hudScnBody(const std::vector<std::string>& args, double& x, double& y) {
    if (args.empty()) return "body needs the body's index or name";
    std::string why;
    auto body = HudScenarioSteps::BodyArg(args, 0, why);
    return hudScnOn(body, why, "the body is ", [&x, &y](GameObject* o) { return hudScnPlace(o, x, y); });
}

// The distance from the player's ship to the object the HUD's arrow points
// at (the target picked in the Objects list or on the system map).
std::optional<double> hudScnTargetDistance() {
    inGameUI* ui = inGameUI::_instance;
    Ship* p = ShipsManager::player_ship.get();
    auto target = ui && ui->arrowTarget ? ui->arrowTarget->arrowObject.lock() : nullptr;
    if (!p || !target) return std::nullopt;
    return std::hypot(target->x() - p->x(), target->y() - p->y());
}

// dialog-board: a point on the part of the open dialog board that stands on
// the screen, off its answer buttons (where a player taps a line on): a
// third of the way down, across the middle of that part or else near its ends;
// else by its top or bottom edge, beside or past the answers' column.
std::string hudScnDialogBoard(const std::vector<std::string>&, double& x, double& y) {
    auto* board = dynamic_cast<DialogBoard*>(DialogManager::board);
    if (!board || !DialogBoard::_isOpened || !board->stage()) return "the dialog board is not open";
    engine::Stage* stage = board->stage();
    const engine::Rectangle r = board->getBounds(stage);
    const double left = std::max(0.0, r.x), right = std::min(static_cast<double>(stage->stageWidth()), r.right());
    const double top = std::max(0.0, r.y), bottom = std::min(static_cast<double>(stage->stageHeight()), r.bottom());
    if (right - left < 4 || bottom - top < 4) return "the dialog board is not on the screen yet";
    for (const double down : {0.3, 0.04, 0.96}) {
        y = top + (bottom - top) * down;
        for (const double across : {0.5, 0.1, 0.9}) {
            x = left + (right - left) * across;
            bool onBoard = false, onAnswer = false;
            for (engine::DisplayObject* o = stage->hitTest(engine::Point{x, y}); o; o = o->parent()) {
                if (dynamic_cast<DialogButton*>(o)) onAnswer = true;
                if (o == board) onBoard = true;
            }
            if (onBoard && !onAnswer) return "";
        }
    }
    return "no part of the dialog board off its answers is on the screen";
}

// dialog-answer CODE: the answer button of the open dialog board that
// gives that answer (99998, say), whatever its text says this time.
std::string hudScnDialogAnswer(const std::vector<std::string>& args, double& x, double& y) {
    auto* board = dynamic_cast<DialogBoard*>(DialogManager::board);
    if (args.empty()) return "dialog-answer needs an answer code";
    if (!board || !DialogBoard::_isOpened) return "the dialog board is not open";
    const int32_t code = std::stoi(args[0]);
    for (DialogButton* b : board->buttons())
        if (b && b->stepID == code && ScenarioHooks::shownNow(b))
            return ScenarioHooks::centreOf(b, x, y) ? "" : "the answer's button is not on the stage";
    return "the board offers no answer " + args[0];
}

// hud-button NAME: where the HUD draws the button of that action name now
// (a station menu's entry, a side button), its centre.
std::string hudScnHudButton(const std::vector<std::string>& args, double& x, double& y) {
    if (args.empty()) return "hud-button needs an action name";
    inGameUI* ui = inGameUI::_instance;
    engine::DisplayObject* button = ui ? hudScnButton(ui, args[0]) : nullptr;
    if (!ScenarioHooks::centreOf(button, x, y)) return "no button " + args[0] + " is drawn on the HUD";
    return "";
}

// nearby_lines: how many ships the HUD's nearby-ship list shows.
std::optional<double> hudScnNearbyLines() {
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !ui->enemyInfo) return std::nullopt;
    return static_cast<double>(ui->enemyInfo->lines.size());
}

// nearby_escorts_named: the lines of the nearby-ship list that show one of
// the player's escorts under its pilot's full name ("Cmdr" and all, as hired).
std::optional<double> hudScnNearbyEscortsNamed() {
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !ui->enemyInfo) return std::nullopt;
    double n = 0;
    for (size_t i = 0; i < ui->enemyInfo->lines.size(); ++i) {
        auto s = ui->enemyInfo->shipOnLine(i);
        if (!s || !s->behaivor || !s->behaivor->FollowPlayer) continue;
        const std::string& line = ui->enemyInfo->lines[i];
        if (line.rfind("Cmdr ", 0) == 0 && line.rfind(s->Name + " ", 0) == 0) n += 1;
    }
    return n;
}

// arrow_on_target: 1 while the HUD's arrow points at the player's target.
std::optional<double> hudScnArrowOnTarget() {
    inGameUI* ui = inGameUI::_instance;
    Ship* p = ShipsManager::player_ship.get();
    auto pointed = ui && ui->arrowTarget ? ui->arrowTarget->arrowObject.lock() : nullptr;
    if (!p) return std::nullopt;
    return pointed && pointed.get() == p->target() ? 1.0 : 0.0;
}

// nearby_pirate_line: the line (from 0) of the ship named "Scripted pirate"
// (spawn-pirate's) on the nearby-ship list; -1 when it has none.
std::optional<double> hudScnNearbyPirateLine() {
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !ui->enemyInfo) return std::nullopt;
    for (size_t i = 0; i < ui->enemyInfo->lines.size(); ++i)
        if (auto s = ui->enemyInfo->shipOnLine(i); s && s->Name == "Scripted pirate") return static_cast<double>(i);
    return -1.0;
}

// The top of the nearby-ship list where it rests, in window points; none
// when the HUD has no list.
std::optional<double> hudScnNearbyListTop() {
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !ui->enemyInfo || !ui->enemyInfo->stage()) return std::nullopt;
    return ui->localToGlobal(engine::Point(0, ui->enemyInfo->y())).y;
}

// nearby-list-remember: keeps where the nearby-ship list's top stands now.
std::string hudScnNearbyListRemember(std::optional<double>& kept, const std::vector<std::string>&) {
    kept = hudScnNearbyListTop();
    return kept ? "" : "the HUD has no nearby-ship list";
}

// nearby_list_moved: how far, in window points, the nearby-ship list's top
// stands from where nearby-list-remember saw it.
std::optional<double> hudScnNearbyListMoved(std::optional<double>& kept) {
    const std::optional<double> now = hudScnNearbyListTop();
    if (!kept || !now) return std::nullopt;
    return std::fabs(*now - *kept);
}

// The nearby-ship list's line of a ship: "escort" for the first of the
// player's escorts, else the ship's name; null when no line shows it.
engine::TextField* hudScnNearbyLine(const std::vector<std::string>& args) {
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !ui->enemyInfo || args.empty()) return nullptr;
    const bool escort = args.size() == 1 && args[0] == "escort";
    const std::string name = ScenarioHooks::joined(args);
    const auto& fields = ui->enemyInfo->fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        auto ship = ui->enemyInfo->shipOnLine(i);
        if (!ship) continue;
        if (escort ? ship->behaivor && ship->behaivor->FollowPlayer : ship->Name == name) return fields[i];
    }
    return nullptr;
}

// nearby-line escort|NAME: where the nearby-ship list draws that ship's line.
std::string hudScnNearbyLinePlace(const std::vector<std::string>& args, double& x, double& y) {
    if (!ScenarioHooks::centreOf(hudScnNearbyLine(args), x, y)) return "no line of the nearby-ship list shows it";
    return "";
}

// A finger the scripted run rests on the nearby-ship list.
struct HudScnNearbyFinger {
    static constexpr int kId = 9104;
    bool down = false;
    double x = 0, y = 0;
};

// nearby-press escort|NAME: a finger put down on that ship's line, and left there.
std::string hudScnNearbyPress(HudScnNearbyFinger& finger, const std::vector<std::string>& args) {
    auto* app = engine::Application::current();
    if (!app) return "no application";
    if (finger.down) return "a finger rests on the list already";
    if (!ScenarioHooks::centreOf(hudScnNearbyLine(args), finger.x, finger.y))
        return "no line of the nearby-ship list shows it";
    app->touches().enqueue(HudScnNearbyFinger::kId, engine::TouchPhase::Began, finger.x, finger.y);
    finger.down = true;
    return "";
}

// nearby-release: the finger lifted where it came down.
std::string hudScnNearbyRelease(HudScnNearbyFinger& finger, const std::vector<std::string>&) {
    auto* app = engine::Application::current();
    if (!app || !finger.down) return "no finger rests on the list";
    app->touches().enqueue(HudScnNearbyFinger::kId, engine::TouchPhase::Ended, finger.x, finger.y);
    finger.down = false;
    return "";
}

} // namespace

void HudScenarioSteps::install() {
    // Where nearby-list-remember saw the nearby-ship list's top.
    auto listTop = std::make_shared<std::optional<double>>();
    ScenarioHooks::addProbes(listTop, {
        {"nearby_list_moved", hudScnNearbyListMoved},
    });
    ScenarioHooks::addActions(listTop, {
        {"nearby-list-remember", hudScnNearbyListRemember},
    });
    ScenarioHooks::addProbes({
        {"hud", hudScnHud},
        {"power_sys", hudScnPip<0>},
        {"power_eng", hudScnPip<1>},
        {"power_wep", hudScnPip<2>},
        {"attack_mode", hudScnAttackMode},
        {"hud_messages", hudScnHudMessages},
        {"nearby_lines", hudScnNearbyLines},
        {"nearby_pirate_line", hudScnNearbyPirateLine},
        {"nearby_escorts_named", hudScnNearbyEscortsNamed},
        {"arrow_on_target", hudScnArrowOnTarget},
        {"port_menu", hudScnMenuOpen<&inGameUI::portMenu>},
        {"planet_menu", hudScnMenuOpen<&inGameUI::planetMenu>},
        {"own_station_menu", hudScnMenuOpen<&inGameUI::ownStationMenu>},
        {"hud_ship_menu", hudScnMenuOpen<&inGameUI::shipMenu>},
        {"hud_devices_menu", hudScnMenuOpen<&inGameUI::externalMenu>},
        {"hud_bottom_menu", hudScnMenuOpen<&inGameUI::bottomMenu>},
        {"gate_working", hudScnGateWorking},
        {"hold_diamonds", hudScnHoldDiamonds},
        {"target_distance", hudScnTargetDistance},
    });
    ScenarioHooks::addActions({
        {"hud-press", hudScnHudPress},
        {"tap-station", hudScnTapStation},
        {"tap-body", hudScnTapBody},
        {"hud-stick", hudScnHudStick},
        {"touch-device", hudScnTouchDevice},
        {"hud-engines", hudScnHudEngines},
    });
    ScenarioHooks::addPlaces({
        {"station", hudScnStation},
        {"gate", hudScnGate},
        {"body", hudScnBody},
        {"dialog-board", hudScnDialogBoard},
        {"dialog-answer", hudScnDialogAnswer},
        {"hud-button", hudScnHudButton},
        {"nearby-line", hudScnNearbyLinePlace},
    });
    auto finger = std::make_shared<HudScnNearbyFinger>();
    ScenarioHooks::addActions(finger, {
        {"nearby-press", hudScnNearbyPress},
        {"nearby-release", hudScnNearbyRelease},
    });
}
