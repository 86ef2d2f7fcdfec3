#include "root/GameWiring.h"

#include <algorithm>

#include <cmath>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "root/Game.h"
#include "root/EventWiring.h"
#include "root/ObjectWiring.h"
#include "root/StoryWiring.h"
#include "root/WorldWiring.h"
#include "system/ShipType.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Arena/ArenaLevels.h"
#include "universe/Universe.h"
#include "universe/ShipsControls.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "universe/Managers/FleetManager.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Goods/MarketGenerator.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/chances/BarRumor.h"
#include "system/chances/externalRMR.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/Engineer.h"
#include "system/Fitting/ModuleUpgrades.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionGenerator.h"
#include "system/Save/ProgressData.h"
#include "system/Missions/DailyEvent.h"
#include "system/Tasks/DailyTask.h"
#include "system/Tasks/DailyTaskProcessor.h"
#include "system/Missions/DailyTaskType.h"
#include "system/Tasks/ExpeditionEvent.h"
#include "system/Tasks/ExpeditionProcessor.h"
#include "system/Tasks/ExpeditionTasksItem.h"
#include "system/Tasks/ExpeditionType.h"
#include "system/Tasks/TimeServer.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Quests/StoryPart.h"
#include "system/Missions/MissionType.h"
#include "objects/ui/MapLinks.h"
#include "ui/screens/CargoJettison.h"
#include "ui/screens/LeadersAndAchivsScreen.h"
#include "ui/screens/MAP_FILTER_SCREEN.h"
#include "universe/Managers/StoryManager.h"
#include "system/Missions/DialogText.h"
#include "data/CharacterType.h"
#include "system/Quests/StoryPart.h"
#include "ui/MapMenu.h"
#include "data/GoodsType.h"
#include "system/Save/GoogleGameServices.h"
#include "engine/services/GameServices.h"
#include "assets/RoutePoint.h"
#include "data/RealStar.h"
#include "engine/Log.h"
#include <nlohmann/json.hpp>
#include "objects/Ships/ShipServices.h"
#include "engine/app/PlayerNotices.h"
#include "engine/events/Bus.h"
#include "system/Events.h"
#include "base/lang.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "system/Save/SaveStore.h"
#include "root/LandingWiring.h"
#include "ui/HudLinks.h"
#include "ui/hud/HudActions.h"
#include "ui/inGameUI.h"
#include "render/CanvasButton.h"
#include "ui/weaponControl.h"
#include "ui/enemiesControl.h"
#include "objects/Ships/Ship.h"
#include "universe/Managers/ShipsManager.h"
#include "ui/screens/MenuScreens.h"

// Hooks already set (by tests, or by a part that installs its own) are kept.
void GameWiring::install() {
    // The save holds the accepted missions through their record interface:
    // their alias is known before any save is read or written.
    MissionCard::registerAlias();
    // What the menus' pages keep past themselves.
    MenuScreens::install();
    ShipsControls::install();
    // A hull variant is priced as a share of the player's current hull type while the player's ship exists.
    if (!BaseModule::hasHullCostBase()) ShipType::setPlayerShipTypeSource([]() -> const ShipType* {
        const auto& p = ShipsManager::player_ship;
        return p ? p->type : nullptr;
    });
}

void GameWiring::linkKeys(Platform::KeyHooks& keys, std::shared_ptr<PlayerControls> controls) {
    ShipsControls::linkKeys(keys, std::move(controls));
    ObjectWiring::linkKeys(keys);
    StoryWiring::linkKeys(keys);
}

void GameWiring::linkWorld(WorldHooks& h) {
    ShipsControls::linkWorld(h);
    ObjectWiring::linkWorld(h);
    WorldWiring::linkWorld(h);
    LandingWiring::linkWorld(h);
    EventWiring::linkWorld(h);
    // The escort fleet follows the world's arrivals, reloads and respawns.
    if (!h.fleet) h.fleet = [](Universe::FleetStep step) {
        FleetManager::OnWorldStep(static_cast<int32_t>(step));
    };
    // The world asks the HUD to drop attack mode after a respawn and to refresh
    // its panels after a reload.
    if (!h.hudAttackOff) h.hudAttackOff = [] {
        if (inGameUI::_instance) inGameUI::_instance->onSetAttack(false);
    };
    if (!h.hudRefresh) h.hudRefresh = [](Ship*) {
        inGameUI* ui = inGameUI::_instance;
        if (!ui) return;
        if (ui->weaponsInfo) {
            ui->weaponsInfo->Show(ShipsManager::player_ship);
            ui->weaponsInfo->Hide();
        }
        if (ui->enemyInfo) ui->enemyInfo->UpdateInfo(ShipsManager::player_ship);
    };
    // A new market period: every station's market and the market list's lines.
    if (!h.updateMarkets) h.updateMarkets = [] { Game::UpdateMarkets(); };
    if (!h.expeditionEvent)
        h.expeditionEvent = [](Universe::ExpeditionKind kind, const std::string& info) {
            const ExpeditionType* t = kind == Universe::ExpeditionKind::NebulaExploration
                                          ? &ExpeditionType::NebulaExploration
                                          : &ExpeditionType::FamousStarExploration;
            engine::Bus::get().dispatchEventWith(Events::EXPEDITION_TASK_EVENT, true,
                                                 std::make_shared<ExpeditionEvent>(t, 1, info));
        };
    if (!h.askNetworkTime) h.askNetworkTime = [] { TimeServer::GetTime(); };
    if (!h.pumpNetworkTime) h.pumpNetworkTime = [] { TimeServer::Pump(); };
    if (!h.reloadTimeServices) h.reloadTimeServices = [] {
        DailyTaskProcessor::CurrentTask = nullptr;
        ExpeditionProcessor::CurrentExpeditions = nullptr;
        TimeServer::GetTime();
    };
    // After the player's death every mission but the story's fails and is reopened.
    if (!h.resetMissionsOnDeath) h.resetMissionsOnDeath = [] {
        if (!Save::current || !Save::current->_progress) return;
        for (const auto& m : Save::current->_progress->missions) {
            auto card = std::dynamic_pointer_cast<MissionCard>(m);
            if (!card || card->Story) continue;
            card->TimeStart = MissionCard::kFailNow;
            card->Complete = false;
        }
    };
    StoryWiring::linkWorld(h);
}

GameParts GameWiring::gameParts() {
    GameParts parts;
    // The sound manager: made at start-up, the title music, muted while the
    // application is in the background, the pad's menu click.
    parts.onSoundStart = [] { SoundLite::Start(); };
    parts.onTitleMusic = [] {
        if (SoundLite* s = SoundLite::get()) s->PlayMenuMusic();
    };
    parts.onSoundOff = [] {
        if (SoundLite* s = SoundLite::get()) s->TurnOffSound();
    };
    parts.onSoundOn = [] {
        if (SoundLite* s = SoundLite::get()) s->TurnOnSound();
    };
    parts.playMenuClick = [] {
        if (SoundLite* s = SoundLite::get()) s->play_effect(EffectsSound::menuClick);
    };
    parts.playKeyboardClick = [] {
        if (SoundLite* s = SoundLite::get()) s->play_effect(EffectsSound::keyboardClick, 0);
    };
    parts.makeTitleMenu = [](const std::shared_ptr<ScreenFit>& fits, const std::function<void()>& lightingOn,
                             const std::shared_ptr<SaveStore>& saves) {
        return MenuScreens::makeTitleMenu(fits, lightingOn, saves);
    };
    parts.onPrepareModules = [] {
        ModuleCatalogue::Init();
        ShipType::Init();
        CraftMaterial::MakeCategories();
        ModuleUpgrades::MakeUpgrades();
        Engineer::MakeEngineers();
    };
    parts.onLoadDB = [] { DBs::LoadDB(); };
    parts.onLoadStoryMod = [](const std::string& name, const nlohmann::json& quest) {
        std::string why;
        if (!StoryMod::LoadStoryMod(quest, false, &why)) engine::Log::warning("quests: " + name + " not added: " + why);
    };
    parts.onLoadExternalRMR = [] {
        std::string code = Game::save_settings ? Game::save_settings->_settings.lang : std::string();
        externalRMR::LoadExternalRMR(&StoryMod::Rumors, code.empty() ? "en" : code);
    };
    parts.questCount = [] { return static_cast<int32_t>(StoryMod::eQuests.size()); };
    parts.onArenaLevels = [] { ArenaLevels::Build(); };
    // The in-game menu hosts, bottom to top as the world stacks them.
    parts.makeMenuHosts = [](const std::shared_ptr<ScreenFit>& fits, const std::function<void()>& lightingOn,
                             const std::shared_ptr<SaveStore>& saves) {
        auto hosts = MenuScreens::makeMenuHosts(fits, lightingOn, saves);
        for (auto& host : hosts)
            if (auto* map = dynamic_cast<MapMenu*>(host.get())) map->keyboard = [] { return Game::keyboard.get(); };
        return hosts;
    };
    // The in-flight HUD, above the world and the galaxy map.
    parts.makeInGameUI = [](const std::shared_ptr<PlayerControls>& controls, const GameParts::LandingAtlas& landing) {
        auto ui = std::make_shared<inGameUI>(controls);
        linkHud(ui->links, landing);
        HudActions::Attach(*ui);
        return ui;
    };
    return parts;
}

void GameWiring::linkHud(HudLinks& links, const GameParts::LandingAtlas& landing) {
    // The mission board of the docked station: the generated offers, with the
    // systems the galaxy map shows, then the story's cards.
    links.makeMissions = [](const std::vector<MarketSource>& goods, const std::string& system,
                            const std::string& station, int32_t stationSeed) -> std::any {
        return MissionGenerator::Generate(goods, system, station, static_cast<uint32_t>(stationSeed),
                                          GalaxyStars::_instance);
    };
    StoryWiring::linkHud(links);
    LandingWiring::linkHud(links, landing);
}

void GameWiring::linkSaves(SaveStore& saves) {
    ShipsControls::linkSaves(saves);
    // A write the game made by itself that wrote nothing: in flight the HUD
    // says so, with the reason; elsewhere the next page that shows notices does.
    if (!saves.writeFailed)
        saves.writeFailed = [](const std::string& whatKey, const std::string& reasonKey, const std::string& detail) {
            std::string why = lang::textOr(reasonKey, reasonKey);
            if (!detail.empty()) why += " (" + detail + ")";
            if (ShipsManager::player_ship && Universe::getInstance()) {
                engine::Bus::get().dispatchEventWith(
                    Events::SHOW_MESSAGE, true,
                    std::make_shared<MessageInfo>(lang::textOr(whatKey, whatKey) + why, 6, &TextColor::Red, "saveFailed"));
            } else {
                engine::PlayerNotices::add(whatKey, why);
            }
        };
}

void GameWiring::linkShips(ShipServices& ships) {
    WorldWiring::linkShips(ships);
    ShipsControls::linkShips(ships);
    // A kill, a delivery, a rare weapon's use: the day's task hears of it.
    ships.dailyTask = [](const std::string& kind, uint32_t count, const std::string& info) {
        if (const DailyTaskType* t = DailyTaskType::GetTypeByName(kind))
            engine::Bus::get().dispatchEventWith(Events::DAILY_TASK_EVENT, true,
                                                 std::make_shared<DailyEvent>(t, count, info));
    };
    // The ship services start with a stand-in answer: it is replaced like an unset hook.
    const auto unlinked = ships.unlinked();
    if (std::find(unlinked.begin(), unlinked.end(), std::string("storyDeliveryGoods")) != unlinked.end())
        ships.storyDeliveryGoods = []() -> std::pair<std::string, int32_t> {
        if (!Save::current || !Save::current->_progress) return {};
        const auto r = CargoJettison::StoryReservation(Save::current->_progress->missions);
        if (!r.goods || r.count <= 0) return {};
        return {r.goods->_typeName, r.count};
    };
}

void GameWiring::linkMaps(MapLinks& links) {
    WorldWiring::linkMaps(links);
    EventWiring::linkMaps(links);
    StoryWiring::linkMaps(links);
    links.questStartsIn = [](const std::string& system) {
        return QuestSettings::isQuestMarkedInSystem(system, StoryMod::eQuestsSettings);
    };
    links.missions = [] {
        std::vector<MapLinks::Mission> out;
        if (!Save::current || !Save::current->_progress) return out;
        const double escortsShare = FleetManager::GetFleetReward();
        for (const auto& m : Save::current->_progress->missions) {
            auto card = std::dynamic_pointer_cast<MissionCard>(m);
            if (!card) continue;
            MapLinks::Mission row;
            row.Complete = card->Complete;
            row.isRescue = card->Type == &MissionType::RescueMission;
            if (card->TargetSystem) row.TargetSystem = card->TargetSystem->Name;
            if (auto home = card->HomeSystem()) row.HomeSystem = home->Name;
            if (card->Type && card->Type->_description()) row.description = *card->Type->_description();
            row.Reward = card->Reward;
            // The escorts take their share of a reward paid; a donation the player pays in full.
            row.escortsPercent = card->EscortsPercent(escortsShare);
            out.push_back(row);
        }
        return out;
    };
    // The map's buttons of the HUD, shown over the galaxy map, with their captions.
    links.coveredAreas = [] {
        std::vector<engine::Rectangle> out;
        inGameUI* ui = inGameUI::_instance;
        // In the points the game lays itself out by: the HUD's parent holds the map too.
        engine::DisplayObject* space = ui ? ui->parent() : nullptr;
        if (!space) return out;
        std::vector<engine::DisplayObject*> shown = ui->MapShowElements;
        shown.push_back(ui->mapBtn);
        for (engine::DisplayObject* o : shown) {
            if (!o || !o->visible() || o->parent() != ui) continue;
            const engine::Rectangle r = o->getBounds(space);
            if (!r.isEmpty()) out.push_back(r);
        }
        return out;
    };
    // The journey view of the map filter page.
    links.showJourney = [] { return MAP_FILTER_SCREEN::ShowJourney; };
    links.journey = [] {
        std::vector<std::pair<double, double>> line;
        line.reserve(MAP_FILTER_SCREEN::Journey.size());
        for (const RoutePoint& p : MAP_FILTER_SCREEN::Journey) line.emplace_back(p.secXf, p.secYf);
        return line;
    };
}
