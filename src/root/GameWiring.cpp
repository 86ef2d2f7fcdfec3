#include "root/GameWiring.h"

#include <cmath>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "root/Game.h"
#include "root/globalSettings.h"
#include "objects/Ships/ShipType.h"
#include "render/SpaceBackground.h"
#include "sound/SoundLite.h"
#include "universe/Universe.h"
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

std::vector<BarRumor>& GameWiring::Rumors() {
    static std::vector<BarRumor> rumors;
    return rumors;
}

// Hooks already set (by tests, or by a part that installs its own) are kept.
void GameWiring::install() {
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
    // Markets follow the game in play: its market period and trade progress.
    if (!MarketGenerator::periodSource) MarketGenerator::periodSource = []() -> uint32_t {
        const auto& game = Save::current;
        if (!game || !game->_extra) return 0;
        return game->_extra->marketCounter / globalSettings::marketUpdateSec;
    };
}
