#include "root/GameWiring.h"

#include <cmath>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "root/Game.h"
#include "root/EventWiring.h"
#include "root/ObjectWiring.h"
#include "root/WorldWiring.h"
#include "root/globalSettings.h"
#include "objects/Ships/ShipType.h"
#include "render/SpaceBackground.h"
#include "sound/SoundLite.h"
#include "universe/Universe.h"
#include "universe/Managers/ShipsControls.h"
#include "universe/Managers/FleetManager.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Goods/MarketGenerator.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/chances/BarRumor.h"
#include "system/chances/externalRMR.h"
#include "system/modules/BaseModule.h"
#include "system/modules/Engineer.h"
#include "system/modules/ModuleUpgrades.h"
#include "ui/GameMenu.h"
#include "ui/HelpMenu.h"
#include "ui/MapMenu.h"
#include "ui/MarketMenu.h"
#include "ui/SettingsMenu.h"
#include "system/StickControl.h"
#include "ui/inGameUI.h"
#include "ui/hud/weaponControl.h"
#include "ui/enemiesControl.h"
#include "universe/Managers/ShipsManager.h"
#include "ui/screens/MenuScreens.h"

std::vector<BarRumor>& GameWiring::Rumors() {
    static std::vector<BarRumor> rumors;
    return rumors;
}

// Hooks already set (by tests, or by a part that installs its own) are kept.
void GameWiring::install() {
    // The title, save-slot and settings pages in their menus; the title menu itself.
    MenuScreens::install();
    ShipsControls::install();
    ObjectWiring::install();
    WorldWiring::install();
    EventWiring::install();
    if (!Game::onSoundStart) SoundLite::InstallGameHooks();
    if (!Game::onPrepareModules) Game::onPrepareModules = [] {
        BaseModule::Init();
        ShipType::Init();
        CraftMaterial::MakeCategories();
        ModuleUpgrades::MakeUpgrades();
        Engineer::MakeEngineers();
    };
    if (!Game::onLoadDB) Game::onLoadDB = [] { DBs::LoadDB(); };
    if (!Game::onLoadExternalRMR) Game::onLoadExternalRMR = [] {
        std::string code = Game::save_settings ? Game::save_settings->_settings.lang : std::string();
        externalRMR::LoadExternalRMR(&Rumors(), code.empty() ? "en" : code);
    };
    // The sky reads the name of the system the world is in.
    if (!SpaceBackground::currentSystemName) SpaceBackground::currentSystemName = []() -> std::string {
        Universe* u = Universe::getInstance();
        return u ? u->currSystemName : std::string();
    };
    // The in-game menu hosts, bottom to top as the world stacks them.
    if (!Game::makeMenuHosts) Game::makeMenuHosts = [] {
        return std::vector<std::shared_ptr<engine::DisplayObject>>{
            std::make_shared<SettingsMenu>(), std::make_shared<HelpMenu>(), std::make_shared<GameMenu>(),
            std::make_shared<MarketMenu>(), std::make_shared<MapMenu>()};
    };
    // The escort fleet follows the world's arrivals, reloads and respawns.
    if (!Universe::hooks.fleet) Universe::hooks.fleet = [](Universe::FleetStep step) {
        FleetManager::OnWorldStep(static_cast<int32_t>(step));
    };
    // The in-flight HUD, above the world and the galaxy map; the world asks it to
    // drop attack mode after a respawn and to refresh its panels after a reload.
    if (!Game::makeInGameUI) Game::makeInGameUI = [] {
        if (!StickControl::atlas) StickControl::atlas = Game::VECTOR_SPRITES;
        return std::make_shared<inGameUI>();
    };
    if (!Universe::hooks.hudAttackOff) Universe::hooks.hudAttackOff = [] {
        if (inGameUI::_instance) inGameUI::_instance->onSetAttack(false);
    };
    if (!Universe::hooks.hudRefresh) Universe::hooks.hudRefresh = [](Ship*) {
        inGameUI* ui = inGameUI::_instance;
        if (!ui) return;
        if (ui->weaponsInfo) {
            ui->weaponsInfo->Show(ShipsManager::player_ship);
            ui->weaponsInfo->Hide();
        }
        if (ui->enemyInfo) ui->enemyInfo->UpdateInfo(ShipsManager::player_ship);
    };
    // Markets follow the game in play: its market period and trade progress.
    if (!MarketGenerator::periodSource) MarketGenerator::periodSource = []() -> uint32_t {
        const auto& game = Save::current;
        if (!game || !game->_extra) return 0;
        return game->_extra->marketCounter / globalSettings::marketUpdateSec;
    };
}
