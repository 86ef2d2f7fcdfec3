#pragma once
// Shared set-up of the row tests: catalogues, a fresh save and settings, a
// language table with the keys the rows read, a clean bus, and helpers to
// put a row on the stage, touch it and hear what it sends.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Bus.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "root/Game.h"
#include "root/Main.h"
#include "base/lang.h"
#include "support/CatalogueUiFixture.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "universe/Managers/ShipsManager.h"

namespace rows_test {

class RowsFixture : public ui_test::CatalogueUiFixture {
protected:
    void SetUp() override {
        CatalogueUiFixture::SetUp();
        for (const char* k : {"MarketNameHeader", "MarketCargoHeader", "MarketPriceHeader", "MarketActionHeader",
                              "ModLevel", "ModCurrent", "ModNext", "ModReqRes", "MissionRewardCredits",
                              "MissionRewardReputation", "QuestFailureDiscrHeader", "QuestFailureDiscrText",
                              "MissionRewardMaterials", "MissionAcceptReward", "FleetReward", "FleetTimeTravelT",
                              "FleetTimeTravelU", "Unit_dps", "Distance", "WantedStatus", "UnknownShipType",
                              "OwnStationLowDemand", "OwnStationHighDemand", "StationSystemUpdYes",
                              "StationSystemUpdNo", "OkButton", "OwnStationDamaged"})
            lang::dic[k] = std::string("<") + k + ">";
        lang::dic["MarketNameHeader"] = "name";
        lang::dic["MarketActionHeader"] = "demand";
        Save::current = std::make_shared<Save>();
        Game::save_settings = std::make_shared<SettingsSave>();
        screen::width = 800;
        screen::systemScale = 20;
        Main::_SHIFT_LEFT = Main::_SHIFT_RIGHT = 2;
        ShipsManager::player_ship.reset();
    }

    void TearDown() override {
        stage().removeChildren(0, -1, true);
        ShipsManager::player_ship.reset();
        Save::current.reset();
        Game::save_settings.reset();
        lang::reset();
        engine::Bus::reset();
        UiFixture::TearDown();
    }

    // Puts a row on the stage at the origin, as wide as a list gives it and as
    // high as its content makes it (a list leaves rows their own height).
    template <typename T> T* place(std::shared_ptr<T> row, double w = 400) {
        row->setWidth(w);
        T* raw = stage().addChild(std::move(row));
        frame();
        return raw;
    }

    // Records every event of a name sent on the bus.
    struct Heard {
        std::vector<std::any> data;
    };
    std::shared_ptr<Heard> listen(const std::string& name) {
        auto h = std::make_shared<Heard>();
        engine::Bus::get().addEventListener(name, h.get(), [h](engine::Event& e) { h->data.push_back(e.data()); });
        heard_.push_back(h);
        return h;
    }

    static uint32_t colorOf(const engine::Label* l) { return l ? l->fontStyles().color : 0xDEADBEEF; }

private:
    std::vector<std::shared_ptr<Heard>> heard_;
};

} // namespace rows_test
