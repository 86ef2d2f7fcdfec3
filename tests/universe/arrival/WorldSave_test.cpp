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

// Docked: the ship at rest within the near-station distance of a station. A
// game saved so keeps the station's name and enters its system with the ship
// at rest at that station, when a world is made for it (a load from the title)
// and when it is loaded in flight; a game saved on the move or out in space
// keeps none and starts by the star as before.
TEST_F(WorldSave, AGameSavedDockedLoadsAtItsStation) {
    using arrival::point;
    DBs::STARS({arrival::star("Home", 0, 0, 1025, 1591), arrival::star("Away", 9, 0, 1100, 1500)});
    DBs::STATIONS({arrival::dbStation("Home Port", "Home")});
    ShipsControls::linkWorld(testsupport::worldHooks());
    auto home = point("Home", 1025, 1591);
    testsupport::worldHooks().mapPointAt = [&](double, double) { return home; };
    auto p = ShipsManager::MakePlayerShip(ShipType::ION);
    ASSERT_TRUE(p);
    warp(point("Away", 1100, 1500), home);
    auto stationNamed = [&](const std::string& name) -> std::shared_ptr<StationBase> {
        for (const auto& st : world->stationsManager->stations)
            if (st && st->Name == name) return st;
        return nullptr;
    };
    auto port = stationNamed("Home Port");
    ASSERT_TRUE(port);
    // systemScale is 1 here: offsets are in system units (Ls).
    struct Case {
        const char* what;
        double offset, speed;
        const char* docked;
    };
    for (const Case& c : {Case{"on the move by the station", 10, 3, "-"}, Case{"at rest far out", 500, 0, "-"},
                          Case{"at rest by the station", 10, 0, "Home Port"}}) {
        SCOPED_TRACE(c.what);
        p->setPosition(port->x() + c.offset, port->y());
        p->speedX = p->speed = c.speed;
        p->speedY = 0;
        ASSERT_TRUE(Save::current->SaveGame(3, true));
        auto loaded = Save::LoadGame(3, store);
        ASSERT_TRUE(loaded && loaded->_extra2);
        EXPECT_EQ(loaded->_extra2->dockedStation, c.docked);
    }

    // Loaded in flight: the new ship enters at the station, at rest.
    Save::current = Save::LoadGame(3, store);
    Save::current->store = store;
    world->ReLoadGame();
    ASSERT_TRUE(ShipsManager::player_ship);
    EXPECT_NE(ShipsManager::player_ship, p);
    port = stationNamed("Home Port");
    ASSERT_TRUE(port);
    EXPECT_DOUBLE_EQ(ShipsManager::player_ship->x(), port->x());
    EXPECT_DOUBLE_EQ(ShipsManager::player_ship->y(), port->y());
    EXPECT_DOUBLE_EQ(std::hypot(ShipsManager::player_ship->speedX, ShipsManager::player_ship->speedY), 0);

    // A world made for the game (the load from the title): the ship starts at the station.
    world.reset();
    world = std::make_unique<Universe>(testsupport::sharedWorldHooks(), nullptr, shipServices);
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, point("Home", 1025, 1591));
    ASSERT_TRUE(ShipsManager::player_ship);
    port = stationNamed("Home Port");
    ASSERT_TRUE(port);
    EXPECT_DOUBLE_EQ(ShipsManager::player_ship->x(), port->x());
    EXPECT_DOUBLE_EQ(ShipsManager::player_ship->y(), port->y());
    EXPECT_DOUBLE_EQ(std::hypot(ShipsManager::player_ship->speedX, ShipsManager::player_ship->speedY), 0);

    // Saved out in space: the ship starts by the star, far from the station.
    Save::current->_extra2->dockedStation = "-";
    world.reset();
    world = std::make_unique<Universe>(testsupport::sharedWorldHooks(), nullptr, shipServices);
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, point("Home", 1025, 1591));
    port = stationNamed("Home Port");
    ASSERT_TRUE(port && ShipsManager::player_ship);
    EXPECT_GT(std::hypot(ShipsManager::player_ship->x() - port->x(), ShipsManager::player_ship->y() - port->y()), 40);
}

}  // namespace
