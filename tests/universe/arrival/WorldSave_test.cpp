// A full save of the game in flight, through the refresh the game's wiring
// gives its store: the player's ship goes into the save as its own record,
// and a ship on its way out is not saved at all.
#include "support/WorldStatics.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "ArrivalEnv.h"
#include "engine/io/LocalStore.h"
#include "objects/Ships/ShipInfo.h"
#include "system/Fitting/Modules.h"
#include "objects/Stations/StationBase.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData2.h"
#include "universe/Managers/StationsManager.h"
#include "system/Save/ShipData.h"
#include "universe/ShipsControls.h"

namespace {

namespace fs = std::filesystem;

class WorldSave : public arrival::World {
protected:
    void SetUp() override {
        World::SetUp();
        dir = fs::temp_directory_path() / ("orvandel_world_save_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = Save::current->store;
        store->folder = dir.string();
        // The store's refresh as the game's composition installs it.
        store->refreshFromWorld = nullptr;
        ShipsControls::linkSaves(*store);
        Save::registerAliases();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
        World::TearDown();
    }
    bool slotWritten(int32_t slot) const {
        return fs::exists(dir / (Save::SlotStoreName(slot) + engine::LocalStore::fileExtension()));
    }

    fs::path dir;
    std::shared_ptr<SaveStore> store;
};

TEST_F(WorldSave, AnAutosaveWithoutALivePlayerShipWritesNothing) {
    struct Case {
        const char* what;
        bool ship;
        bool dying;
        bool written;
    };
    for (const Case& c : {Case{"no ship", false, false, false}, Case{"ship being destroyed", true, true, false},
                          Case{"ship in flight", true, false, true}}) {
        SCOPED_TRACE(c.what);
        ShipsManager::player_ship.reset();
        if (c.ship) ShipsManager::MakePlayerShip(ShipType::ION)->killMe = c.dying;
        Save::CurrSession = 0;
        EXPECT_EQ(Save::current->SaveGame(-1, true), c.written);
        EXPECT_EQ(Save::current->saveErrorKey, c.written ? "" : "SaveErrNoShip");
        EXPECT_EQ(Save::CurrSession, c.written ? 1 : 0) << "the ring stays where it was";
        EXPECT_EQ(slotWritten(1), c.written);
    }
}

TEST_F(WorldSave, TheSavedShipIsTheShipsOwnRecord) {
    auto p = ShipsManager::MakePlayerShip(ShipType::HAWK);
    ASSERT_TRUE(p && p->modules && p->info);
    // The record the new ship left in the game, and what a fitting and a
    // stay at a station leave behind in it.
    auto made = Save::current->_shipCurrent;
    ASSERT_TRUE(made);
    const auto own = p->Save();
    EXPECT_EQ(made->Type, own->Type);
    EXPECT_EQ(made->Station, "");
    EXPECT_EQ(made->color, own->color);
    EXPECT_EQ(made->Modules, own->Modules);
    made->Station = "Left Behind";
    made->color = 0x12345678u;
    if (p->modules->at(3)) p->modules->Remove(3);

    ASSERT_TRUE(Save::current->SaveGame(4, true));
    const auto& saved = Save::current->_shipCurrent;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Type, ShipType::HAWK->_typeName);
    EXPECT_EQ(saved->Station, "");
    EXPECT_EQ(saved->color, p->Save()->color);
    EXPECT_EQ(saved->Modules, p->modules->ModulesBlocks);
    EXPECT_TRUE(saved->ModulesFixed);
    EXPECT_EQ(Save::current->_cargo, p->info->cargo) << "the game and the ship share one hold";

    auto loaded = Save::LoadGame(4, store);
    ASSERT_TRUE(loaded && loaded->_shipCurrent);
    EXPECT_EQ(loaded->_shipCurrent->Type, ShipType::HAWK->_typeName);
    EXPECT_EQ(loaded->_shipCurrent->Station, "");
    EXPECT_EQ(loaded->_shipCurrent->color, p->Save()->color);
    ASSERT_EQ(loaded->_shipCurrent->Modules.size(), p->modules->ModulesBlocks.size());
    EXPECT_FALSE(loaded->_shipCurrent->Modules[3]) << "the emptied slot";
}

// A game saved docked keeps no place: the save holds the system, not where
// in it the ship was. Loaded in flight, or by a world made for it (a load from
// the title), the ship enters 500 units from the star, at a random angle, far
// from the station it rested at; the extra record's reserved text stays "-".
TEST_F(WorldSave, AGameSavedDockedEntersItsSystemByTheStar) {
    using arrival::point;
    DBs::STARS({arrival::star("Home", 0, 0, 1025, 1591), arrival::star("Away", 9, 0, 1100, 1500)});
    DBs::STATIONS({arrival::dbStation("Home Port", "Home")});
    ShipsControls::linkWorld(testsupport::worldHooks());
    auto home = point("Home", 1025, 1591);
    testsupport::worldHooks().mapPointAt = [&](double, double) { return home; };
    auto p = ShipsManager::MakePlayerShip(ShipType::ION);
    ASSERT_TRUE(p);
    warp(point("Away", 1100, 1500), home);
    auto port = [&]() -> std::shared_ptr<StationBase> {
        for (const auto& st : world->stationsManager->stations)
            if (st && st->Name == "Home Port") return st;
        return nullptr;
    };
    ASSERT_TRUE(port());
    // Docked: at rest beside the station, out in its orbit far from the star.
    port()->setPosition(2000, 0);
    const double dockX = 2010, dockY = 0;
    p->setPosition(dockX, dockY);
    p->speedX = p->speedY = p->speed = 0;
    ASSERT_TRUE(Save::current->SaveGame(3, true));
    auto loaded = Save::LoadGame(3, store);
    ASSERT_TRUE(loaded && loaded->_extra2);
    EXPECT_EQ(loaded->_extra2->reserved3, "-");

    auto byTheStar = [&](const char* how) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(ShipsManager::player_ship);
        const Ship& s = *ShipsManager::player_ship;
        EXPECT_NEAR(std::hypot(s.x(), s.y()), 500, 1e-6);
        EXPECT_GT(std::hypot(s.x() - dockX, s.y() - dockY), 1000);
    };
    // Loaded in flight.
    Save::current = Save::LoadGame(3, store);
    Save::current->store = store;
    world->ReLoadGame();
    EXPECT_NE(ShipsManager::player_ship, p);
    byTheStar("loaded in flight");

    // A world made for the game.
    world.reset();
    world = std::make_unique<Universe>(testsupport::sharedWorldHooks(), nullptr, shipServices);
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, point("Home", 1025, 1591));
    byTheStar("a world made for the game");
}

}  // namespace
