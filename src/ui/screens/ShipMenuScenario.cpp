/*
 * Lets scripted scenarios observe and drive the ship, map and help menus. At the end, install
 * hands ScenarioHooks three tables of functions: probes that return a number or nothing, actions
 * that return an error text or an empty string on success, and places that also write a stage
 * point. Their data come from the menus' static instances, the player's ship, the running save and
 * the event handed to install. The one state kept here is the finger put down by touch-on, which
 * touch-off needs in order to lift it again.
 */
#include "ui/screens/ShipMenuScenario.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/ui/TextInput.h"
#include "ui/screens/GameServicesScreen.h"
#include "ui/screens/MAP_FILTER_SCREEN.h"
#include "system/modules/ModuleSubType.h"
#include "engine/geom/Rectangle.h"
#include "engine/input/TouchProcessor.h"
#include "engine/ui/StackScreenNavigator.h"
#include "objects/CargoBox.h"
#include "objects/Ships/Ship.h"
#include "system/Fleet.h"
#include "data/GoodsType.h"
#include "system/MapBookmark.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Fitting/Modules.h"
#include "system/modules/RepairModule.h"
#include "ui/GameMenu.h"
#include "ui/HelpMenu.h"
#include "ui/MapMenu.h"
#include "ui/elements/CargoPanel.h"
#include "ui/elements/ModulesPanlelItem.h"
#include "ui/elements/ShipFleetPanel.h"
#include "objects/GameObject.h"
#include "ui/elements/SystemObjectPanel.h"
#include "ui/elements/WeaponInGroupPanel.h"
#include "ui/hud/HudScreenData.h"
#include "ui/hud/HudScreens.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "ui/screens/CargoScreen.h"
#include "ui/screens/FleetScreen.h"
#include "ui/screens/MAP_BookmarksScreen.h"
#include "ui/screens/MissionsShipScreen.h"
#include "ui/screens/ModulesScreen.h"
#include "ui/screens/RepairModuleScreen.h"
#include "ui/screens/SystemObjectsScreen.h"
#include "ui/elements/BookmarkItem.h"
#include "ui/elements/MissionCardPanel.h"
#include "engine/ui/Button.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "universe/Managers/EventManager.h"
#include "universe/EventScenarioSteps.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

using engine::ScenarioHooks;

namespace {

// Press and release carry the same id, so the touch processor takes them for one finger.
constexpr int kMenuTouchId = 41;
// The stage point of the finger now down, empty while there is none. The release reuses it, so it
// ends where the press began even if the row has moved or gone in the meantime.
std::optional<std::pair<double, double>> shipMenuTouch;

// Finds the active page by its id and gives its position in the host's page list, 0 for the first.
// Nothing comes back when the host or its navigator does not exist yet, and -1 when the active id
// is not in the list, so a script can tell a missing menu from an unlisted page.
template <typename Host> std::optional<double> shipMenuPageIndex(Host* host, const std::vector<MenuPage>& pages) {
    if (!host || !host->navigator()) return std::nullopt;
    const std::string& id = host->navigator()->activeScreenID();
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].id == id) return static_cast<double>(i);
    return -1.0;
}

// The ship menu's active page as a Page, or null when there is no menu or a page of another type
// is active. The dynamic_cast is the page test, so callers need not compare ids. Whether the menu
// is visible is not looked at.
template <typename Page> Page* shipMenuActive() {
    if (!GameMenu::_instance || !GameMenu::_instance->navigator()) return nullptr;
    return dynamic_cast<Page*>(GameMenu::_instance->navigator()->activeScreen());
}

// A borrowed pointer: Save::current stays the owner, so each step fetches it anew and checks it
// for null, as there may be no game.
Save* shipMenuSave() { return Save::current.get(); }

// The Objects page's row, on the stage, of the object of that name.
SystemObjectPanel* shipMenuObjectRow(SystemObjectsScreen& page, const std::string& name) {
    // A row may be null or have lost its object, and it may be off the stage, so all three are
    // tested. When two objects share the name, the first row on the stage wins.
    for (SystemObjectPanel* row : page.panels) {
        auto object = row ? row->targetObject() : nullptr;
        if (object && object->Name == name && row->stage()) return row;
    }
    return nullptr;
}

// The row to touch on the page on show.
engine::DisplayObject* shipMenuTarget(const std::string& what, size_t n) {
    // Picks entry n with a bounds check: a number past the end gives null, which the callers
    // report as nothing on show. It is generic because the pages hold lists of different row
    // types.
    auto at = [n](const auto& list) -> engine::DisplayObject* { return n < list.size() ? list[n] : nullptr; };
    if (what == "cargo-row") {
        if (auto* p = shipMenuActive<CargoScreen>()) return at(p->panelsCargo);
    } else if (what == "module-row" || what == "module-check") {
        if (auto* p = shipMenuActive<ModulesScreen>()) {
            // Scripts count module rows from 0 without the titles, so n is shifted by one. With
            // five rows, n = 0 reads rows[1], n = 3 reads rows[4], and n = 4 finds nothing.
            ModulesPanlelItem* row = n + 1 < p->rows.size() ? p->rows[n + 1] : nullptr;   // row 0: the titles
            // Narrows the target from the row to its check box, so that the touch lands at the
            // centre of the box and not at the centre of the row.
            if (row && what == "module-check") return row->isOnCheckbox;
            return row;
        }
    } else if (what == "weapon-cell") {
        if (auto* p = shipMenuActive<ModulesScreen>()) return at(p->PanelsWeapons);
    } else if (what == "object-row") {
        if (auto* p = shipMenuActive<SystemObjectsScreen>()) return at(p->panels);
    } else if (what == "escort") {
        if (auto* p = shipMenuActive<FleetScreen>()) return at(p->FleetPanels);
    } else if (what == "mission") {
        if (auto* p = shipMenuActive<MissionsShipScreen>()) return at(p->cards);
    } else if (what == "repair-row") {
        if (auto* p = shipMenuActive<RepairModuleScreen>()) return at(p->rowButtons);
    } else if (what == "bookmark") {
        auto* host = MapMenu::_instance;
        // Bookmarks belong to the map menu's navigator, so shipMenuActive, which asks the ship
        // menu, cannot find this page.
        auto* p = host && host->navigator() ? dynamic_cast<MAP_BookmarksScreen*>(host->navigator()->activeScreen()) : nullptr;
        if (p) return at(p->bookmarksItems);
    }
    // An unknown word, a page of another type and a row number out of range all end in the same
    // null.
    return nullptr;
}

// Turns the name a script uses into the goods' own type name, the key the hold counts by. Empty
// when no goods have that name.
std::string shipMenuGoods(const std::string& name) {
    const GoodsType* g = GoodsType::getByName(name);
    return g ? g->_typeName : std::string();
}

// The three page probes differ only in the host they ask. The number is an index into that host's
// own page list, so the same number means different pages in different menus.
std::optional<double> shipMenuShipPage() { return shipMenuPageIndex(GameMenu::_instance, GameMenu::pages()); }

std::optional<double> shipMenuMapPage() { return shipMenuPageIndex(MapMenu::_instance, MapMenu::pages()); }

std::optional<double> shipMenuHelpPage() { return shipMenuPageIndex(HelpMenu::_instance, HelpMenu::pages()); }

// Nothing before the menu is created, 0 while it exists but is hidden, 1 while it is visible. The
// map and help probes follow the same scheme.
std::optional<double> shipMenuShipMenuVisible() {
    return GameMenu::_instance ? std::optional<double>(GameMenu::_instance->visible() ? 1 : 0) : std::nullopt;
}

std::optional<double> shipMenuMapMenuVisible() {
    return MapMenu::_instance ? std::optional<double>(MapMenu::_instance->visible() ? 1 : 0) : std::nullopt;
}

// The achievements listed on the game services' page while it shows (0 for a leaderboard).
std::optional<double> shipMenuServicesAchievements() {
    if (!HelpMenu::_instance || !HelpMenu::_instance->navigator()) return std::nullopt;
    auto* page = dynamic_cast<GameServicesScreen*>(HelpMenu::_instance->navigator()->activeScreen());
    // Another active page gives nothing instead of 0, because 0 is a real count on this page.
    if (!page) return std::nullopt;
    return static_cast<double>(page->shown.size());
}

std::optional<double> shipMenuHelpMenuVisible() {
    return HelpMenu::_instance ? std::optional<double>(HelpMenu::_instance->visible() ? 1 : 0) : std::nullopt;
}

// Reads the save's cargo record and not the panels of the Cargo page, so it works whichever page
// is open.
std::optional<double> shipMenuHoldUnits() {
    Save* s = shipMenuSave();
    return s && s->_cargo ? std::optional<double>(s->_cargo->cargoTotal()) : std::nullopt;
}

// Counts by type name, the same key that give-cargo adds under, so the two can be used together in
// a script.
std::optional<double> shipMenuHoldGold() {
    Save* s = shipMenuSave();
    return s && s->_cargo ? std::optional<double>(s->_cargo->GetCargoTypeCountByName(GoodsType::Gold->_typeName))
                          : std::nullopt;
}

// 0 means a ship without a target; a missing ship gives nothing, so the two cannot be confused.
std::optional<double> shipMenuTargetSet() {
    Ship* p = ShipsManager::player_ship.get();
    return p ? std::optional<double>(p->target() ? 1 : 0) : std::nullopt;
}

// The first switchable module of the power table: on by hand, and its priority.
std::optional<double> shipMenuModuleOn() {
    auto* p = shipMenuActive<ModulesScreen>();
    // Row 0 holds the titles, so rows[1] is the first module and a list shorter than two has none.
    // A row without a linked module gives nothing either.
    if (!p || p->rows.size() < 2 || !p->rows[1]->moduleLink) return std::nullopt;
    return p->rows[1]->moduleLink->IsOnManual() ? 1.0 : 0.0;
}

// Reads the same row as module_on, so both probes speak of one module, and like it answers only
// while the Modules page is the active one.
std::optional<double> shipMenuModulePriority() {
    auto* p = shipMenuActive<ModulesScreen>();
    if (!p || p->rows.size() < 2 || !p->rows[1]->moduleLink) return std::nullopt;
    return static_cast<double>(p->rows[1]->moduleLink->priority());
}

// Folds the weapon groups of the fitted modules into one number: group one weighs 1, group two 2,
// group three 4. A module with the flags 1, 0, 1 adds 5 and one with 0, 1, 0 adds 2, which makes
// 7. It is a sum over modules and not a mask, so different set-ups can share a value; compare it
// with the value of a known set-up.
std::optional<double> shipMenuWeaponGroups() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p || !p->modules) return std::nullopt;
    double bits = 0;
    for (const auto& m : p->modules->ModulesBlocks)
        if (m) bits += m->weaponGroupOne() + 2 * m->weaponGroupTwo() + 4 * m->weaponGroupThird();
    return bits;
}

std::optional<double> shipMenuRepairRunning() {
    Ship* p = ShipsManager::player_ship.get();
    return p ? std::optional<double>(p->RepairProcessActivated ? 1 : 0) : std::nullopt;
}

std::optional<double> shipMenuFleetMode() {
    Save* s = shipMenuSave();
    return s && s->_extra ? std::optional<double>(s->_extra->fleetMode) : std::nullopt;
}

std::optional<double> shipMenuMissions() {
    Save* s = shipMenuSave();
    return s && s->_progress ? std::optional<double>(s->_progress->missions.size()) : std::nullopt;
}

// The accepted missions whose time has run out.
std::optional<double> shipMenuMissionsFailed() {
    Save* s = shipMenuSave();
    if (!s || !s->_progress) return std::nullopt;
    // Entries of the mission list that are not a MissionCard are passed over, so the result can be
    // lower than the missions probe even if every card has failed.
    double failed = 0;
    for (const auto& m : s->_progress->missions)
        if (auto card = std::dynamic_pointer_cast<MissionCard>(m); card && card->Failed()) ++failed;
    return failed;
}

// The quest rows of the pilot log on show (the main story's and each side quest's).
std::optional<double> shipMenuLogQuestRows() {
    auto* p = shipMenuActive<MissionsShipScreen>();
    return p ? std::optional<double>(static_cast<double>(p->questPanels.size())) : std::nullopt;
}

// Counts the bookmarks that GetBookMarks returns, not the size of the stored field itself.
std::optional<double> shipMenuBookmarks() {
    Save* s = shipMenuSave();
    return s && s->_extra ? std::optional<double>(MapBookmark::GetBookMarks(s->_extra->MapBookmarks).size())
                          : std::nullopt;
}

std::optional<double> shipMenuMaterials() {
    Save* s = shipMenuSave();
    if (!s || !s->_extra) return std::nullopt;
    // All materials go into one total: counts of 3 and 2 give 5, without telling the kinds apart.
    // A double is used so that the sum does not wrap at the 32-bit limit of the single entries.
    double sum = 0;
    for (uint32_t v : s->_extra->materials) sum += v;
    return sum;
}

// touch-on WHAT [N]: a finger put down on row N (default 0) of the page on show.
std::string shipMenuTouchOn(const std::vector<std::string>& args) {
    if (args.empty()) return "touch-on needs what to touch";
    auto* app = engine::Application::current();
    if (!app) return "no application";
    // The row number is optional, but when given it has to be a number, as std::stoul throws on
    // text it cannot read.
    const size_t n = args.size() > 1 ? static_cast<size_t>(std::stoul(args[1])) : 0;
    engine::DisplayObject* target = shipMenuTarget(args[0], n);
    // A row that exists but is not on the stage has no place to touch, so it is reported like a
    // missing one.
    if (!target || !target->stage()) return "no " + args[0] + " " + std::to_string(n) + " on show";
    const engine::Rectangle r = target->getBounds(nullptr);
    // The finger goes to the centre of the bounds: x 100 and width 60 give 130, y 40 and height 20
    // give 50.
    shipMenuTouch = std::make_pair(r.x + r.width / 2, r.y + r.height / 2);
    // The touch is queued for the processor and not handled here, so the press has to be worked
    // through before the release follows. That is why the two are separate steps.
    app->touches().enqueue(kMenuTouchId, engine::TouchPhase::Began, shipMenuTouch->first, shipMenuTouch->second);
    return "";
}

std::string shipMenuTouchOff(const std::vector<std::string>&) {
    auto* app = engine::Application::current();
    // A release needs the point of an earlier touch-on. A second touch-off in a row fails here
    // too, because the first one cleared the point.
    if (!app || !shipMenuTouch) return "no finger down";
    app->touches().enqueue(kMenuTouchId, engine::TouchPhase::Ended, shipMenuTouch->first, shipMenuTouch->second);
    shipMenuTouch.reset();
    return "";
}

// show-menu ship|map|help: the host shown on the page it is on (the ship menu's root, say).
std::string shipMenuShowMenu(const std::vector<std::string>& args) {
    // Without an argument the ship menu is meant. A word that is none of the three is refused and
    // nothing is shown.
    const std::string which = args.empty() ? "ship" : args[0];
    if (which == "ship") HudScreens::ShowHost(HudScreens::Host::Game);
    else if (which == "map") HudScreens::ShowHost(HudScreens::Host::Map);
    else if (which == "help") HudScreens::ShowHost(HudScreens::Host::Help);
    else return "show-menu takes ship, map or help";
    return "";
}

// planet-sheet INDEX [SCANNED]: the sheet of body INDEX of the system, as the HUD opens it.
std::string shipMenuPlanetSheet(const std::vector<std::string>& args) {
    Universe* u = Universe::getInstance();
    if (args.empty() || !u || !u->planetManager) return "planet-sheet needs a body and a world";
    const size_t i = static_cast<size_t>(std::stoul(args[0]));
    // INDEX counts the entries of this list from 0. A null entry is refused in the same way as a
    // number past the end.
    const auto& bodies = u->planetManager->systemObjects;
    if (i >= bodies.size() || !bodies[i]) return "no body " + args[0];
    if (!GameMenu::_instance) return "planet-sheet needs the ship menu";
    // The body and the scan state are set before Open, so that they are in place when the sheet
    // comes up.
    GameMenu::_instance->planetInfoObject = bodies[i];
    // Only the exact text 1 counts as scanned; another word, or no second argument, gives an
    // unscanned body.
    GameMenu::_instance->planetInfoScanned = args.size() > 1 && args[1] == "1";
    HudScreens::Open(HudScreens::Host::Game, GameMenu::SCREEN_MAIN_ID, GameMenu::SCREEN_PLANET_INFO_ID);
    return "";
}

// give-material INDEX COUNT: craft material units put into the store.
std::string shipMenuGiveMaterial(const std::vector<std::string>& args) {
    Save* s = shipMenuSave();
    if (args.size() < 2 || !s || !s->_extra) return "give-material needs a material, a count and a game";
    const uint32_t k = static_cast<uint32_t>(std::stoul(args[0]));
    // The number is an index into the material table, where an entry can be null, so both cases
    // are refused before the type name is read.
    if (k >= CraftMaterial::Enum.size() || !CraftMaterial::Enum[k]) return "no material " + args[0];
    // The index and the type name come from the same table entry, so they cannot disagree.
    s->_extra->AddMaterial(k, CraftMaterial::Enum[k]->_typeName, std::stoi(args[1]));
    return "";
}

// give-cargo NAME COUNT: goods put into the hold.
std::string shipMenuGiveCargo(const std::vector<std::string>& args) {
    Save* s = shipMenuSave();
    if (args.size() < 2 || !s || !s->_cargo) return "give-cargo needs goods, a count and a game";
    // The name is resolved first, so an unknown one is reported and no entry is added to the hold
    // under a key that belongs to no goods.
    const std::string name = shipMenuGoods(args[0]);
    if (name.empty()) return "no goods " + args[0];
    s->_cargo->AddCargoByName(name, std::stoi(args[1]));
    return "";
}

// story-delivery NAME COUNT: an accepted story mission that needs these goods delivered.
std::string shipMenuStoryDelivery(const std::vector<std::string>& args) {
    Save* s = shipMenuSave();
    if (args.size() < 2 || !s || !s->_progress) return "story-delivery needs goods, a count and a game";
    // The card goes straight into the accepted missions, past any offer or acceptance, so it has
    // just the fields set here beyond its defaults.
    auto card = std::make_shared<MissionCard>();
    card->Type = &MissionType::TransferGoods;
    card->Story = true;
    card->TargetGoods = GoodsType::getByName(args[0]);
    card->TargetGoodsCount = std::stoi(args[1]);
    card->HomeStation = "Story";
    s->_progress->missions.push_back(card);
    return "";
}

// failing-mission: an accepted courier mission whose time has run out.
std::string shipMenuFailingMission(const std::vector<std::string>&) {
    Save* s = shipMenuSave();
    if (!s || !s->_progress) return "no game";
    auto card = std::make_shared<MissionCard>();
    card->Type = &MissionType::Courier;
    card->Reputation = 5;
    card->TimeStart = 0;
    // The card starts at 0 and the game clock is raised to at least 1e7, which makes the card as
    // old as the whole game. The max keeps a long game from being set back: a clock of 500 becomes
    // 1e7, one of 2e7 stays as it is. The change of the clock lasts after this step.
    s->_progress->timeSpentInGame = std::max(s->_progress->timeSpentInGame, 1e7);
    s->_progress->missions.push_back(card);
    return "";
}

// field-repair-kit: a repair module fitted in a free slot, with parts, and the hull module worn.
std::string shipMenuFieldRepairKit(const std::vector<std::string>&) {
    Ship* p = ShipsManager::player_ship.get();
    if (!p || !p->modules) return "no player ship";
    Modules& m = *p->modules;
    // A repair module that is already fitted is reused, so running the step twice does not take up
    // a second slot. A negative index means there is none.
    if (m.GetModulesIndexByCategory(&ModuleSubType::RepairModule) < 0) {
        const int32_t slot = m.AddToRandomSlot(RepairModule::FirstD);
        if (slot < 0) return "no slot takes a repair module";
    }
    // Asked again, because a module added just now has an index only from here on.
    const int32_t r = m.GetModulesIndexByCategory(&ModuleSubType::RepairModule);
    if (Module* rm = m.at(r)) rm->totalAmmo = 200;
    // Halves the integrity of the first other module that has any to lose, then stops: a maximum
    // of 80 leaves 40. The repair module is passed over, so the damage is on something it can be
    // set to work on.
    for (int32_t i = 0; i < m.size(); ++i)
        if (Module* mod = m.at(i); mod && i != r && mod->integrityMax > 0) {
            mod->integrity = mod->integrityMax * 0.5;
            break;
        }
    return "";
}

// escort: a hired escort on its way to the player.
std::string shipMenuEscort(const std::vector<std::string>&) {
    auto f = Fleet::GetPilot(77);
    if (!f) return "no pilot";
    f->awayFromPlayer = 30;
    // The pilot is added straight to the fleet list. No credits are taken here, and running the
    // step twice adds two entries.
    FleetManager::fleet.push_back(f);
    return "";
}

// bookmark-point NAME X Y: the point the galaxy map proposes for a bookmark.
std::string shipMenuBookmarkPoint(const std::vector<std::string>& args) {
    if (args.size() < 3) return "bookmark-point needs a name and a place";
    // The point is kept in static HUD data, so it outlasts this step until something overwrites
    // it. The name has to be a single argument, since the second and third are read as the
    // coordinates.
    HudScreenData::newBookmarkStarName = args[0];
    HudScreenData::newBookmarkStarX = std::stod(args[1]);
    HudScreenData::newBookmarkStarY = std::stod(args[2]);
    return "";
}

// search-text TEXT: what the player types into the map filter's search field.
std::string shipMenuSearchText(const std::vector<std::string>& args) {
    auto* host = MapMenu::_instance;
    auto* p = host && host->navigator() ? dynamic_cast<MAP_FILTER_SCREEN*>(host->navigator()->activeScreen()) : nullptr;
    if (!p || !p->StarSearchInput) return "no search field on show";
    std::string text;
    // The text arrives split into words and is joined again with single spaces: red and giant
    // become "red giant". With no words the field is emptied.
    for (const auto& w : args) text += (text.empty() ? "" : " ") + w;
    p->StarSearchInput->setText(text);
    return "";
}

// bookmark-note TEXT: what the player types into the bookmark's note.
std::string shipMenuBookmarkNote(const std::vector<std::string>& args) {
    auto* host = MapMenu::_instance;
    auto* p =
        host && host->navigator() ? dynamic_cast<MAP_BookmarksScreen*>(host->navigator()->activeScreen()) : nullptr;
    // The bookmarks page has to be active and its note field built. The words are then joined as
    // in search-text.
    if (!p || !p->bookmarkNameNewInput) return "no bookmark field on show";
    std::string text;
    for (const auto& w : args) text += (text.empty() ? "" : " ") + w;
    p->bookmarkNameNewInput->setText(text);
    return "";
}

// object-ship NAME...: the row of the ship of that name on the ship menu's Objects page.
std::string shipMenuObjectShip(const std::vector<std::string>& args, double& x, double& y) {
    auto* p = shipMenuActive<SystemObjectsScreen>();
    if (!p) return "the Objects page is not on show";
    // Ship names may contain spaces, so all the arguments together form one name.
    const std::string name = ScenarioHooks::joined(args);
    for (SystemObjectPanel* row : p->panels) {
        auto* ship = row ? dynamic_cast<Ship*>(row->targetObject().get()) : nullptr;
        if (!ship || ship->Name != name) continue;
        // The first ship of that name decides: if its row has no place on the stage, the step
        // fails at once and does not go on to a namesake.
        if (!ScenarioHooks::centreOf(row, x, y)) return "its row is not on the stage";
        return "";
    }
    return "no row for a ship named " + name;
}

// The row of the Objects page on show, drawn on the stage, whose object passes
// `keep` and lies nearest the player's ship; null when none does.
template <typename Keep> SystemObjectPanel* shipMenuNearestRow(SystemObjectsScreen& page, Ship& player, Keep keep) {
    SystemObjectPanel* nearest = nullptr;
    double best = 0;
    for (SystemObjectPanel* row : page.panels) {
        const auto object = row ? row->targetObject() : nullptr;
        // keep is called only for a row that has an object, so the predicates can take a
        // reference. Rows off the stage are left out because their place could not be touched.
        if (!object || !keep(*object) || !row->stage()) continue;
        // The distance is measured between the objects in space, not between the rows on the page.
        const double d = std::hypot(object->x() - player.x(), object->y() - player.y());
        // The first candidate is taken whatever its distance, so best needs no large starting
        // value. The strict comparison keeps the earlier row on a tie: distances of 50, 30 and 30
        // give the second row.
        if (!nearest || d < best) {
            nearest = row;
            best = d;
        }
    }
    return nearest;
}

// attacker-row: the stage point of the Objects-page row of the nearest live ship that
// targets the player's ship (the next attacker a player picks in a fight, by the
// distance each row shows).
std::string shipMenuAttackerRow(const std::vector<std::string>&, double& x, double& y) {
    auto* page = shipMenuActive<SystemObjectsScreen>();
    Ship* player = ShipsManager::player_ship.get();
    if (!page || !player) return "the Objects page is not on show";
    SystemObjectPanel* row = shipMenuNearestRow(*page, *player, [player](GameObject& object) {
        auto* ship = dynamic_cast<Ship*>(&object);
        // Ships marked killMe are left out although their row may still stand, and so are ships
        // that target somebody else or nothing.
        return ship && !ship->killMe && ship->target() == player;
    });
    if (!row) return "no row of a ship that attacks the player";
    ScenarioHooks::centreOf(row, x, y);
    return "";
}

// event-ship-row [civilians [escort]]: the Objects-page row of the nearest
// live ship of the picked event's hostile side (or of its other side; with
// "escort", not its first ship), the next one a player picks in its fight.
std::string shipMenuEventShipRow(EventScenarioSteps::Picked& picked, const std::vector<std::string>& args, double& x,
                                 double& y) {
    auto* page = shipMenuActive<SystemObjectsScreen>();
    Ship* player = ShipsManager::player_ship.get();
    // picked is asked on each run, so the step follows the event picked at that moment and not the
    // one at the time of install.
    auto ev = picked();
    if (!page || !player) return "the Objects page is not on show";
    if (!ev) return "no picked event";
    const bool civilians = !args.empty() && args[0] == "civilians";
    const bool escort = args.size() > 1 && args[1] == "escort";
    // Only the exact word civilians in first place selects the other side. The word escort counts
    // only in second place, so another first word followed by escort means the hostile side
    // without its first ship.
    const auto& side = civilians ? ev->npcLink : ev->pirateLink;
    SystemObjectPanel* row = shipMenuNearestRow(*page, *player, [&side, escort](GameObject& object) {
        auto* ship = dynamic_cast<Ship*>(&object);
        if (!ship || !EventManager::Live(ship)) return false;
        // Entry 0 is the side's first ship, which escort leaves out: with three ships the loop
        // compares entries 1 and 2 instead of 0, 1 and 2.
        for (size_t k = escort ? 1 : 0; k < StarSystemEvent::Size(side); ++k)
            if (StarSystemEvent::At(side, k) == ship) return true;
        return false;
    });
    if (!row) return "no row of a live ship of the picked event";
    ScenarioHooks::centreOf(row, x, y);
    return "";
}

// box-row: the Objects-page row of the nearest cargo box in space.
std::string shipMenuBoxRow(const std::vector<std::string>&, double& x, double& y) {
    auto* page = shipMenuActive<SystemObjectsScreen>();
    Ship* player = ShipsManager::player_ship.get();
    if (!page || !player) return "the Objects page is not on show";
    SystemObjectPanel* row = shipMenuNearestRow(*page, *player, [](GameObject& object) {
        auto* box = dynamic_cast<CargoBox*>(&object);
        // Other objects fail the cast, and a box already marked killMe is left out even if it is
        // still listed.
        return box && !box->killMe;
    });
    if (!row) return "no cargo box in the list";
    ScenarioHooks::centreOf(row, x, y);
    return "";
}

// ship-row WHAT [N]: where row N (default 0) of the ship menu's page on show
// is drawn, WHAT as for touch-on (module-check: the on/off box of module row N).
std::string shipMenuShipRow(const std::vector<std::string>& args, double& x, double& y) {
    if (args.empty()) return "ship-row needs what to find";
    const size_t n = args.size() > 1 ? static_cast<size_t>(std::stoul(args[1])) : 0;
    engine::DisplayObject* target = shipMenuTarget(args[0], n);
    // The target is passed on even when it is null, so a missing row and one without a place on
    // the stage end in the same message.
    if (!ScenarioHooks::centreOf(target, x, y)) return "no " + args[0] + " " + std::to_string(n) + " on show";
    return "";
}

// hunted-ship-row: the Objects page's row of the ship an accepted pirate hunt names.
std::string shipMenuHuntedShipRow(const std::vector<std::string>&, double& x, double& y) {
    auto* page = shipMenuActive<SystemObjectsScreen>();
    Save* save = shipMenuSave();
    if (!page) return "not on the Objects page";
    if (!save || !save->_progress) return "no game";
    for (const auto& m : save->_progress->missions) {
        auto card = std::dynamic_pointer_cast<MissionCard>(m);
        // Mission types are compared by address, as each type is a single static object.
        if (!card || card->Type != &MissionType::PirateHunt) continue;
        // With several hunts accepted, the first one whose ship has a row wins. A hunted ship that
        // is not in the list does not end the search; the next mission is tried.
        if (ScenarioHooks::centreOf(shipMenuObjectRow(*page, card->TargetShipName), x, y)) return "";
    }
    return "no hunted ship in the list";
}

} // namespace

// The names in these tables are what scenario scripts call, so renaming one breaks the scripts
// that use it. A new step goes into the table that fits its signature.
void ShipMenuScenario::install(const EventScenarioSteps::Picked& picked) {
    ScenarioHooks::addProbes({
        {"ship_page", shipMenuShipPage},
        {"map_page", shipMenuMapPage},
        {"help_page", shipMenuHelpPage},
        {"ship_menu_visible", shipMenuShipMenuVisible},
        {"map_menu_visible", shipMenuMapMenuVisible},
        {"services_achievements", shipMenuServicesAchievements},
        {"help_menu_visible", shipMenuHelpMenuVisible},
        {"hold_units", shipMenuHoldUnits},
        {"hold_gold", shipMenuHoldGold},
        {"target_set", shipMenuTargetSet},
        {"module_on", shipMenuModuleOn},
        {"module_priority", shipMenuModulePriority},
        {"weapon_groups", shipMenuWeaponGroups},
        {"repair_running", shipMenuRepairRunning},
        {"fleet_mode", shipMenuFleetMode},
        {"missions", shipMenuMissions},
        {"missions_failed", shipMenuMissionsFailed},
        {"log_quest_rows", shipMenuLogQuestRows},
        {"bookmarks", shipMenuBookmarks},
        {"materials", shipMenuMaterials},
    });
    ScenarioHooks::addActions({
        {"touch-on", shipMenuTouchOn},
        {"touch-off", shipMenuTouchOff},
        {"show-menu", shipMenuShowMenu},
        {"planet-sheet", shipMenuPlanetSheet},
        {"give-material", shipMenuGiveMaterial},
        {"give-cargo", shipMenuGiveCargo},
        {"story-delivery", shipMenuStoryDelivery},
        {"failing-mission", shipMenuFailingMission},
        {"field-repair-kit", shipMenuFieldRepairKit},
        {"escort", shipMenuEscort},
        {"bookmark-point", shipMenuBookmarkPoint},
        {"search-text", shipMenuSearchText},
        {"bookmark-note", shipMenuBookmarkNote},
    });
    ScenarioHooks::addPlaces({
        {"object-ship", shipMenuObjectShip},
        {"attacker-row", shipMenuAttackerRow},
        {"box-row", shipMenuBoxRow},
        {"ship-row", shipMenuShipRow},
        {"hunted-ship-row", shipMenuHuntedShipRow},
    });
    // This place needs the picked event as well, so it is registered on its own with a shared copy
    // of picked. The copy is needed because the parameter is only a reference, which must not be
    // relied on after install returns.
    ScenarioHooks::addPlaces(std::make_shared<EventScenarioSteps::Picked>(picked), {
        {"event-ship-row", shipMenuEventShipRow},
    });
}
