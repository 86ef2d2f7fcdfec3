#pragma once
// The port pages in their host, as the game makes them: the market menu
// on a phone-sized stage with the save, the settings and the station menu
// the HUD opens, and a few market lines for the trading pages.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/menuExtraAsset.h"
#include "base/GameAtlases.h"
#include "engine/assets/AssetManager.h"
#include "engine/events/Bus.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/TabBar.h"
#include "universe/Managers/FleetManager.h"
#include "system/StringSupport.h"
#include "ui/elements/MissionRewardGroup.h"
#include "data/ShipLevel.h"
#include "system/Fleet.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Header.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/Label.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/StackScreenNavigator.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/display/Image.h"
#include "data/StationPurposeType.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "base/GameGlobals.h"
#include "base/lang.h"
#include "base/screen.h"
#include "support/HiredEscorts.h"
#include "support/CatalogueUiFixture.h"
#include "engine/sound/SoundGroup.h"
#include "sound/SoundLite.h"
#include "system/Events.h"
#include "system/Missions/DailyEvent.h"
#include "data/ButtonNames.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/ScanData.h"
#include "system/Save/SettingsSave.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/Fitting/Modules.h"
#include "ui/MarketMenu.h"
#include "ui/PlaceholderScreen.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/MarketPanel_Item.h"
#include "ui/elements/MenuBackgroundWithImage.h"
#include "ui/elements/MissionCardPanel.h"
#include "ui/elements/ModuleAvailablePanel.h"
#include "ui/elements/Tools.h"
#include "ui/hud/HudScreenData.h"
#include "ui/screens/BarScreen.h"
#include "ui/screens/BuySellScreen.h"
#include "ui/screens/FinesBountiesPort.h"
#include "ui/screens/MarketScreen.h"
#include "ui/screens/MenuScreens.h"
#include "ui/screens/MissionsScreen.h"
#include "ui/screens/ModuleInfoScreen.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/FuelScoop.h"
#include "system/modules/VehicleHangar.h"
#include "ui/screens/BuySellModuleScreen.h"
#include "ui/screens/PortScreen.h"
#include "ui/screens/ModulesAvailableScreen.h"
#include "system/Quests/StoryPart.h"
#include "system/modules/ModuleType.h"
#include "render/Render.h"
#include "universe/Managers/StoryManager.h"
#include "universe/Universe.h"
#include "universe/WorldHooks.h"
#include "ui/screens/ModulesShopScreen.h"
#include "ui/screens/OwnStationScreen.h"
#include "ui/elements/AddGuardPanel.h"
#include "engine/ui/PickerList.h"
#include "system/Save/ShipData.h"
#include "ui/elements/OwnStationSubSystemPanel.h"
#include "ui/screens/RepairScreen.h"
#include "ui/screens/RescueAndBlackMarketScreen.h"
#include "ui/screens/DockRules.h"
#include "ui/screens/ShipShopDetailsScreen.h"
#include "ui/screens/StationMenu.h"
#include "ui/skin/MetalWorksMobileTheme.h"
#include "universe/Managers/ShipsManager.h"
#include "support/EnglishTexts.h"

namespace port_test {

using namespace engine;

// Three market lines: water and grain the station sells, gold it only buys.
inline std::vector<MarketSource> portLines() {
    std::vector<MarketSource> lines;
    for (const GoodsType* g : {GoodsType::Water, GoodsType::Grain, GoodsType::Gold}) {
        MarketSource l(g, 50);
        l.price = 100;
        l.sellbuyKoef = g == GoodsType::Gold ? 1.2 : 0.9;
        l.demand = g == GoodsType::Gold ? -2 : 2;
        lines.push_back(l);
    }
    return lines;
}

class PortPages : public ui_test::CatalogueUiFixture {
protected:
    void SetUp() override {
        CatalogueUiFixture::SetUp();
        for (const char* k : {"MissionAcceptYes", "MissionAcceptNo", "ShowOnMap", "MenuClose", "MenuReturn"})
            lang::dic[k] = std::string("<") + k + ">";
        Save::current = std::make_shared<Save>();
        // The board's autosaves go to the test run's store folder.
        Save::current->store = std::make_shared<SaveStore>();
        Save::current->_cargo = std::make_shared<CargoData>();
        Save::current->_progress = std::make_shared<ProgressData>();
        Save::current->_extra = std::make_shared<ExtraData>();
        Save::current->_quests = std::make_shared<QuestsSave>();
        Save::current->_scan = std::make_shared<ScanData>();
        Save::current->_ownStation = std::make_shared<OwnStationData>();
        Save::current->_cargo->balance = 10000;
        GameGlobals::save_settings = std::make_shared<SettingsSave>();
        screen::width = kStageW;
        HudScreenData::reset();
        MarketScreen::marketData.reset();
        MarketScreen::selectedGoods.reset();
        BuySellScreen::prevStationName.clear();
        MenuScreens::install();
        host_ = std::make_shared<MarketMenu>(MenuScreens::portPages());
        stage().addChild(host_);
        settle();
    }
    // The player's Ion, flying with the save's hold, as a new game has it.
    static std::shared_ptr<Ship> playerIon() {
        auto ship = std::make_shared<Ship>(ShipType::ION, false);
        ship->info->cargo = Save::current->_cargo;
        ShipsManager::player_ship = ship;
        return ship;
    }
    // An untimed courier run offered on Alpha's board.
    static std::shared_ptr<MissionCard> courierOffer(int32_t reward) {
        auto offer = std::make_shared<MissionCard>();
        offer->Type = &MissionType::Courier;
        offer->Reward = reward;
        offer->Reputation = 2;
        offer->HomeStation = "Alpha";
        offer->Level = &ReputationLevel::LowLevel;
        offer->TimeStart = MissionCard::kNoTimeLimit;
        return offer;
    }
    // Alpha's mission board, open as the station menu opens it.
    MissionsScreen* alphaBoard() {
        host_->handOver.missionsStation = "Alpha";
        open(MarketMenu::SCREEN_MISSIONS_ID);
        return page<MissionsScreen>();
    }
    // Alpha's mission board, open with that one offer on it.
    MissionsScreen* alphaBoardOffering(const std::shared_ptr<MissionCard>& offer) {
        auto* board = alphaBoard();
        if (!board) return nullptr;
        Bus::get().dispatchEventWith(Events::SET_MISSIONS, true, MissionsScreen::Cards{offer});
        frame();
        return board;
    }
    void TearDown() override {
        FleetManager::fleet.clear();
        stage().removeChildren(0, -1, true);
        host_.reset();
        Save::current.reset();
        GameGlobals::save_settings.reset();
        ShipsManager::player_ship.reset();
        lang::reset();
        Bus::reset();
        UiFixture::TearDown();
        MetalWorksMobileTheme::releaseShared();
    }
    StackScreenNavigator* nav() { return host_->navigator(); }
    // The station menu moves to a page, as the HUD's port buttons make it do.
    void open(const std::string& id) {
        ASSERT_NE(StationMenu::_instance, nullptr);
        StationMenu::_instance->dispatchEventWith(id);
        settle();
    }
    // Lets the cross-fade end and draws the page on show, as a frame would.
    void settle() {
        for (int i = 0; i < 4; ++i) advance(0.2);
        frame();
        if (host_ && nav() && nav()->activeScreen()) FeathersControl::validateObject(nav()->activeScreen());
    }
    template <typename T> T* page() { return dynamic_cast<T*>(nav()->activeScreen()); }
    // The market open with the port's lines on it, as the station sends them.
    MarketScreen* marketWithPortLines() {
        open(MarketMenu::SCREEN_MARKET_SHOP_ID);
        Bus::get().dispatchEventWith(Events::SET_MARKET, true, portLines());
        frame();
        return page<MarketScreen>();
    }
    // The trade page of the market's first line (water), as a tap on the line opens it.
    BuySellScreen* tradePageOfFirstLine() {
        MarketScreen* market = marketWithPortLines();
        EXPECT_NE(market, nullptr) << "the market is open";
        if (!market) return nullptr;
        market->onItemSelected(0);
        settle();
        return page<BuySellScreen>();
    }

    std::shared_ptr<MarketMenu> host_;
};

} // namespace port_test
