#include "root/ScenarioCommands.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/net/NtpClient.h"
#include "objects/Planets/AsteroidSpace.h"
#include "objects/Ships/Ship.h"
#include "objects/Stations/StationBase.h"
#include "render/SpaceParticalsSystem.h"
#include "root/Game.h"
#include "root/Main.h"
#include "root/WiringCheck.h"
#include "engine/console/Console.h"
#include "engine/sound/SoundGroup.h"
#include "sound/SoundLite.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/Tasks/DailyTaskProcessor.h"
#include "ui/inGameUI.h"
#include "system/Tasks/TimeServer.h"
#include "system/Tasks/UtcDate.h"
#include "system/Events.h"
#include "engine/events/Bus.h"
#include "universe/Landing/LandingScenarioSteps.h"
#include "ui/BoardScenarioSteps.h"
#include "ui/HudScenarioSteps.h"
#include "ui/HudPlaceScenarioSteps.h"
#include "ui/LayoutScenarioSteps.h"
#include "ui/screens/DockScenario.h"
#include "ui/screens/MenuScenario.h"
#include "ui/screens/PortScenario.h"
#include "ui/screens/ShipMenuScenario.h"
#include "base/Text.h"
#include "base/lang.h"
#include "engine/text/TextField.h"
#include "engine/display/Image.h"
#include "universe/GalaxyMap.h"
#include "engine/display/Stage.h"
#include "objects/ui/MapSelection.h"
#include "objects/ui/StarMarker.h"
#include "render/CanvasButton.h"
#include "universe/InfoPanel.h"
#include "universe/Managers/ManagerBase.h"
#include "universe/MissionScenarioSteps.h"
#include "universe/StoryScenarioSteps.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/EventScenarioSteps.h"
#include "universe/RouteScenarioSteps.h"
#include "universe/StarScenarioSteps.h"
#include "universe/ShipsScenarioSteps.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Universe.h"
#include "ui/screens/SaveSlotsScreen.h"

using engine::ScenarioHooks;

namespace {

// network-time YEAR MONTH DAY [HOUR]: a network date arrives (month 1 to 12, UTC).
std::string cmdScnNetworkTime(const std::vector<std::string>& args) {
    if (args.size() < 3) return "network-time takes a year, a month and a day";
    const UtcDate d = UtcDate::FromUtc(std::stoi(args[0]), std::stoi(args[1]) - 1, std::stoi(args[2]),
                                       args.size() > 3 ? std::stoi(args[3]) : 12);
    engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, d.time);
    return "";
}

// 1 once the day's task is known (a network date has arrived in the world).
std::optional<double> cmdScnDailyTask() { return std::optional<double>(DailyTaskProcessor::CurrentTask ? 1 : 0); }

// 1 once the start-up has reached the title state.
std::optional<double> cmdScnTitle() {
    if (!Game::instance) return std::nullopt;
    return Game::instance->titleReached() ? 1.0 : 0.0;
}

// Every hook of the composed game filled, or waiting for its part of the game.
std::string cmdScnCheckWiring(const std::vector<std::string>&) {
    std::string why;
    for (const std::string& line : WiringCheck::problems()) why += (why.empty() ? "" : "; ") + line;
    return why;
}

// The application in the background: the global pause (1 set), the loop's
// frame rate (0 stopped) and the music group's master level (0 muted).
std::optional<double> cmdScnGlobalPause() { return std::optional<double>(Main::PAUSE_GLOBAL ? 1 : 0); }

std::optional<double> cmdScnFrameRate() {
    auto* app = engine::Application::current();
    if (!app) return std::nullopt;
    return app->frameRate();
}

std::optional<double> cmdScnMusicLevel() {
    SoundLite* s = SoundLite::get();
    if (!s || !s->musicGroup) return std::nullopt;
    return s->musicGroup->masterVolume();
}

// 1 while the debug console's panel is open over the game.
std::optional<double> cmdScnConsoleOpen() {
    return std::optional<double>(Main::console && Main::console->visible() ? 1 : 0);
}

std::optional<double> cmdScnFrame() {
    auto* app = engine::Application::current();
    if (!app) return std::nullopt;
    return static_cast<double>(app->frameCount());
}

// A new game from the title: a fresh save taken into the world.
std::string cmdScnNewGame(const std::vector<std::string>&) {
    if (!Game::instance) return "no game root";
    if (!Game::instance->titleReached()) return "the title has not been reached";
    SaveSlotsScreen::selectedSave = std::make_shared<Save>();
    Game::instance->LoadUniverse();
    return Game::instance->universe ? "" : "no world was made";
}

// Loading frames shown so far (frames a game being made shows between its parts).
std::optional<double> cmdScnLoadingFrames() {
    auto* app = engine::Application::current();
    if (!app) return std::nullopt;
    return static_cast<double>(app->loadingFrameCount());
}

std::optional<double> cmdScnWorld() {
    return Universe::getInstance() ? 1.0 : 0.0;
}

std::optional<double> cmdScnSystemComplete() {
    return PlanetManager::initialized && StationsManager::initialized && ShipsManager::initialized ? 1.0 : 0.0;
}

// npc_ships, bodies, stations: how many the list of a manager of the system
// in play holds (its ships other than the player's, its bodies, its stations).
template <auto manager, auto list> std::optional<double> cmdScnCount() {
    Universe* u = Universe::getInstance();
    if (!u || !(u->*manager)) return std::nullopt;
    return static_cast<double>(((*(u->*manager)).*list).size());
}

std::optional<double> cmdScnPlayerShip() {
    return ShipsManager::player_ship ? 1.0 : 0.0;
}

// lighting QUALITY [BRIGHTNESS]: the settings page's "Dynamic lighting" (0 off,
// 1 low, 2 high) and its brightness slider (0 to 1) set, the ships' light
// pictures made as the page has them made; ships drawn from then on take it.
std::string cmdScnLighting(const std::vector<std::string>& args) {
    if (args.empty() || !Game::save_settings || !Game::instance) return "lighting QUALITY [BRIGHTNESS] (with settings)";
    const int quality = std::stoi(args[0]);
    if (quality < 0 || quality > 2) return "the lighting quality is 0, 1 or 2";
    Game::save_settings->_settings4.settingsLightingQuality = quality;
    if (args.size() > 1)
        Game::save_settings->_settings4.settingsLightingContrast = std::clamp(std::stod(args[1]), 0.0, 1.0);
    Game::instance->MakeLightAtlases();
    return "";
}

// 1 when the player's hull is drawn lit (it has a light picture and its style).
std::optional<double> cmdScnPlayerLit() {
    const auto& p = ShipsManager::player_ship;
    if (!p) return std::nullopt;
    return p->_img && p->_img->style() && p->normalTextures ? 1.0 : 0.0;
}

// The planet surface's atlas is on the GPU (made ahead while the planet menu is open).
std::optional<double> cmdScnLandAtlas() {
    return Game::VECTOR_SPRITES_LANDING ? 1.0 : 0.0;
}

std::optional<double> cmdScnGalaxyMap() {
    if (!GalaxyMap::_instance) return std::nullopt;
    return GalaxyMap::_instance->visible() ? 1.0 : 0.0;
}

// The galaxy map's zoom: screen points per map pixel (0.5 zoomed out as far as it goes).
std::optional<double> cmdScnGalaxyMapScale() {
    if (!GalaxyMap::_instance) return std::nullopt;
    return GalaxyMap::_instance->scale();
}

// 1 when the picked star's box on the galaxy map names a mission there.
std::optional<double> cmdScnGalaxyBoxMission() {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map) return std::nullopt;
    const std::string caption = lang::textOr("MissionRewardHeader", "MissionRewardHeader");
    std::string upper = caption;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return map->infoPlain.find(upper + ": ") != std::string::npos ? 1.0 : 0.0;
}

// The whole percent of its mission's reward the picked star's box on the
// galaxy map says the player's escorts take (0: it names no share).
std::optional<double> cmdScnGalaxyBoxEscortsShare() {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map) return std::nullopt;
    const std::string caption = lang::textOr("MissionAcceptEscortShare", "MissionAcceptEscortShare");
    const size_t at = caption.empty() ? std::string::npos : map->infoPlain.find(caption);
    if (at == std::string::npos) return 0.0;
    return std::strtod(map->infoPlain.c_str() + at + caption.size(), nullptr);
}

// The picked star's box on the galaxy map shows, its text kept to the box
// measured for it (not the whole screen, which draws nothing), whole on the
// screen and, as drawn, over none of the HUD's map buttons and captions,
// the map's jump lines, or the star's pin and name.
std::optional<double> cmdScnGalaxyStarBox() {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map || !map->infoPanel) return std::nullopt;
    const InfoPanel& box = *map->infoPanel;
    const bool fits = box.txt && box.txt->text_field && box.bgImage &&
                      box.txt->text_field->boxWidth() <= box.bgImage->width();
    engine::Stage* stage = map->stage();
    if (!map->visible() || !box.visible() || !fits || !stage) return 0.0;
    const engine::Rectangle drawn = box.bgImage->getBounds(stage);
    if (drawn.x < -0.5 || drawn.y < -0.5 || drawn.right() > stage->stageWidth() + 0.5 ||
        drawn.bottom() > stage->stageHeight() + 0.5) {
        ScenarioHooks::setProbeNote("the box runs past the screen");
        return 0.0;
    }
    std::vector<std::pair<std::string, engine::DisplayObject*>> others;
    if (inGameUI* ui = inGameUI::_instance) {
        for (engine::DisplayObject* o : ui->MapShowElements) others.emplace_back("a map button of the HUD", o);
        others.emplace_back("the HUD's Map button", ui->mapBtn);
    }
    others.emplace_back("the jump count", map->infoText1);
    others.emplace_back("the next jump", map->infoText2);
    others.emplace_back("the star's pin", map->selection);
    if (map->PointMarker) others.emplace_back("the star's name", map->PointMarker->txt);
    for (const auto& [what, o] : others) {
        if (!o || !o->visible() || !o->stage()) continue;
        const engine::Rectangle i = drawn.intersection(o->getBounds(stage));
        if (i.width > 0.5 && i.height > 0.5) {
            ScenarioHooks::setProbeNote("the box lies over " + what);
            return 0.0;
        }
    }
    return 1.0;
}

// Rocks of the space particle field that have their picture.
std::optional<double> cmdScnAsteroidImages() {
    SpaceParticalsSystem* field = SpaceParticalsSystem::_instance;
    if (!field) return std::nullopt;
    double n = 0;
    for (const auto& part : field->partInfo)
        if (part.ast && part.ast->_image) n += 1;
    return n;
}

// move-near-body INDEX [distance] | NAME: puts the player's ship, at rest, beside a body of the
// system (300 units away when no distance is given).
std::string cmdScnMoveNearBody(const std::vector<std::string>& args) {
    Ship* ship = ShipsManager::player_ship.get();
    if (args.empty()) return "move-near-body needs the body's index or name";
    if (!ship) return "no player ship";
    auto number = [](const std::string& w) {
        return !w.empty() && w.find_first_not_of("0123456789.") == std::string::npos;
    };
    const bool withDistance = args.size() == 2 && number(args[0]) && number(args[1]);
    std::string why;
    auto body = HudScenarioSteps::BodyArg(withDistance ? std::vector<std::string>{args[0]} : args, 0, why);
    if (!body) return why;
    const double distance = withDistance ? std::stod(args[1]) : 300;
    ship->setPosition(body->x() + distance, body->y());
    ship->speedX = ship->speedY = ship->speed = 0;
    return "";
}

// move-near-station [distance [INDEX|NAME]]: puts the player's ship beside a station of the
// system (the first by default).
std::string cmdScnMoveNearStation(const std::vector<std::string>& args) {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship) return "no player ship";
    std::string why;
    auto station = HudScenarioSteps::StationArg(args, 1, why);
    if (!station) return why;
    const double distance = args.empty() ? 300 : std::stod(args[0]);
    ship->setPosition(station->x() + distance, station->y());
    return "";
}

std::optional<double> cmdScnDrawCalls() {
    auto* app = engine::Application::current();
    if (!app) return std::nullopt;
    return static_cast<double>(app->lastDrawCalls());
}

} // namespace

void ScenarioCommands::install() {
    ShipsScenarioSteps::install();
    MissionScenarioSteps::install();
    StoryScenarioSteps::install();
    // Scripted runs never ask public time servers: the query goes to a local
    // port where nothing answers, and network-time gives the date instead.
    auto timeClient = std::make_shared<engine::NtpClient>();
    timeClient->setServers({"127.0.0.1:9"});
    timeClient->setTimeout(200);
    TimeServer::UseClient(std::move(timeClient));
    const EventScenarioSteps::Picked pickedEvent = EventScenarioSteps::install();
    RouteScenarioSteps::install();
    StarScenarioSteps::install(Main::_instance ? Main::_instance->saves() : nullptr);
    // The title, save-slot and settings pages (title -> slots -> loading -> world; saves in flight).
    MenuScenario::install(Main::_instance ? Main::_instance->saves() : nullptr);
    // The station port pages: trading, the board, fines, the bar.
    PortScenario::install();
    // The shipyard, module and service pages.
    DockScenario::install();
    // The in-flight HUD: button releases, fingers on the engine areas.
    HudScenarioSteps::install();
    // The dialog board as a player sees it: what it lies over, and where it rests.
    BoardScenarioSteps::install();
    // The layout check of every page, alert and menu on the screen.
    LayoutScenarioSteps::install();
    // Where the HUD's menus and panels stand, and what their entries lie over.
    HudPlaceScenarioSteps::install();
    ShipMenuScenario::install(pickedEvent);
    LandingScenarioSteps::install();
    ScenarioHooks::addProbes({
        {"daily_task", cmdScnDailyTask},
        {"title", cmdScnTitle},
        {"global_pause", cmdScnGlobalPause},
        {"frame_rate", cmdScnFrameRate},
        {"music_level", cmdScnMusicLevel},
        {"console_open", cmdScnConsoleOpen},
        {"frame", cmdScnFrame},
        {"loading_frames", cmdScnLoadingFrames},
        {"world", cmdScnWorld},
        {"system_complete", cmdScnSystemComplete},
        {"npc_ships", cmdScnCount<&Universe::shipsManager, &ShipsManager::shipsNPC>},
        {"player_ship", cmdScnPlayerShip},
        {"player_lit", cmdScnPlayerLit},
        {"bodies", cmdScnCount<&Universe::planetManager, &PlanetManager::systemObjects>},
        {"stations", cmdScnCount<&Universe::stationsManager, &StationsManager::stations>},
        {"land_atlas", cmdScnLandAtlas},
        {"galaxy_map", cmdScnGalaxyMap},
        {"galaxy_map_scale", cmdScnGalaxyMapScale},
        {"galaxy_star_box", cmdScnGalaxyStarBox},
        {"galaxy_box_mission", cmdScnGalaxyBoxMission},
        {"galaxy_box_escorts_share", cmdScnGalaxyBoxEscortsShare},
        {"asteroid_images", cmdScnAsteroidImages},
        {"draw_calls", cmdScnDrawCalls, true},
    });
    ScenarioHooks::addActions({
        {"network-time", cmdScnNetworkTime},
        {"check-wiring", cmdScnCheckWiring},
        {"new-game", cmdScnNewGame},
        {"lighting", cmdScnLighting},
        {"move-near-body", cmdScnMoveNearBody},
        {"move-near-station", cmdScnMoveNearStation},
    });
}
