// The player's ship: a new game's ship, a game read back without one, the
// rebuild from the save's record, the respawn's restock, placing, and the
// values the shipyard reads.
#include "ShipsTestSupport.h"

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/io/AmfValue.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ByteArray.h"
#include "engine/io/Folders.h"
#include "engine/io/LocalStore.h"
#include "engine/services/GameServices.h"
#include "base/Platform.h"
#include "data/ShipLevel.h"
#include "system/Events.h"
#include "system/Save/BackupSave.h"
#include "system/Save/CloudSave.h"
#include "system/Save/GameServiceFlags.h"
#include "system/Save/Module.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ModulesData.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/ScanData.h"
#include "system/Save/SaveStore.h"
#include "system/Save/ShipData.h"
#include "system/modules/FuelScoop.h"
#include "system/modules/LaserWeapon.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "universe/ShipsControls.h"

using namespace shipsmgr;

using PlayerShip = ShipsManagerTest;

TEST_F(PlayerShip, NewGameShipIsTheFittedStartShipPlacedFromTheCentre) {
    manager->MakeStartPlayerShip();
    auto p = ShipsManager::player_ship;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->type, ShipType::ION);
    EXPECT_EQ(p->Level, &ShipLevel::Level1);
    EXPECT_EQ(p->behaivor, &NPCType::Player);
    EXPECT_EQ(p->Name, "player");
    EXPECT_GE(p->modules->GetModulesIndexByCategory(&ModuleSubType::FuelScoop), 0) << "the extra fuel scoop";
    EXPECT_DOUBLE_EQ(p->info->Hull(), p->info->HullMax);
    EXPECT_DOUBLE_EQ(p->info->Fuel(), p->info->FuelMax());
    EXPECT_DOUBLE_EQ(p->info->Shield(), p->info->ShieldMax);
    for (int32_t i = 0; i < p->modules->size(); ++i) {
        if (p->modules->ModulesRestriction[static_cast<size_t>(i)] == &ModuleType::Weapon && p->modules->at(i)) {
            EXPECT_FALSE(p->modules->at(i)->IsOnManual()) << "weapons start off, slot " << i;
        }
    }
    EXPECT_DOUBLE_EQ(p->AFKTime, 2);
    EXPECT_TRUE(p->LeftEngineOn && p->RightEngineOn);
    EXPECT_NEAR(std::hypot(p->x(), p->y()), 500, 1e-6);
    EXPECT_NEAR(std::hypot(p->speedX, p->speedY), 2, 1e-9);
    // Moving away from the centre.
    EXPECT_GT(p->x() * p->speedX + p->y() * p->speedY, 0);
    // The save's record is the new ship.
    auto& rec = Save::current->_shipCurrent;
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->Type, ShipType::ION->_typeName);
    EXPECT_EQ(rec->Modules, p->modules->ModulesBlocks);
    EXPECT_EQ(p->info->cargo, Save::current->_cargo);
    // Placed once: a second request for a placed ship changes nothing.
    const size_t listed = manager->obj.size();
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PLAYER_SHIP, true);
    EXPECT_EQ(manager->obj.size(), listed);
}

TEST_F(PlayerShip, SpawnRequestWithAPointPlacesTheShipThereKeepingItsSpeed) {
    auto p = ShipsManager::MakePlayerShip(ShipType::HAWK);
    ASSERT_TRUE(p);
    p->speedX = 7;
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PLAYER_SHIP, true, engine::Point(120, -40));
    EXPECT_DOUBLE_EQ(p->x(), 120);
    EXPECT_DOUBLE_EQ(p->y(), -40);
    EXPECT_DOUBLE_EQ(p->speedX, 7);
}

TEST_F(PlayerShip, RebuiltFromTheSaveRecordWithAWreckedHullRepairedToTheTypeBase) {
    ShipsManager::MakePlayerShip(ShipType::HAWK);
    auto rec = Save::current->_shipCurrent;
    ASSERT_TRUE(rec);
    // The record is the ship's own save record (its paint's colour word).
    EXPECT_EQ(rec->color, ShipsManager::player_ship->Save()->color);
    EXPECT_EQ(rec->Type, ShipType::HAWK->_typeName);
    const int32_t h = ShipsManager::player_ship->modules->GetModulesIndexByCategory(&ModuleSubType::Hull);
    ASSERT_GE(h, 0);
    rec->Modules[h]->integrity = 0;
    rec->Station = "Somewhere";
    const auto old = ShipsManager::player_ship;

    ShipsManager::LoadShip(false);
    auto p = ShipsManager::player_ship;
    ASSERT_TRUE(p);
    EXPECT_NE(p, old);
    EXPECT_TRUE(old->killMe);
    EXPECT_EQ(p->type, ShipType::HAWK);
    EXPECT_EQ(p->Name, "player");
    EXPECT_DOUBLE_EQ(p->autoPilotAccuracy, 0.13);
    EXPECT_EQ(rec->Station, "");
    EXPECT_EQ(p->modules->ModulesBlocks, rec->Modules) << "the saved modules themselves";
    EXPECT_DOUBLE_EQ(p->modules->at(h)->integrity, ShipType::HAWK->hull);
}

TEST_F(PlayerShip, EveryModuleKeepsItsSlotThroughASaveAndALoad) {
    ShipsManager::MakePlayerShip(ShipType::HAWK);
    Modules& mods = *ShipsManager::player_ship->modules;
    const int32_t slots = mods.size();
    ASSERT_GT(slots, 12);
    // Empty slots between fitted ones, and the last fitted slot kept.
    std::vector<const BaseModule*> before;
    for (int32_t i : {3, 9, 10})
        if (mods.at(i)) mods.Remove(i);
    for (int32_t i = 0; i < slots; ++i) before.push_back(mods.at(i) ? mods.at(i)->Type() : nullptr);
    ASSERT_EQ(before[9], nullptr);
    ASSERT_TRUE(ShipsControls::RefreshSaveShip());
    EXPECT_TRUE(Save::current->_shipCurrent->ModulesFixed) << "the live ship's row is written as a fixed list";

    Save::registerAliases();
    auto bytes = Save::CreateByteSave(*Save::current);
    ASSERT_TRUE(bytes);
    bytes->setPosition(0);
    auto loaded = Save::GetSaveFromBytes(bytes.get());
    ASSERT_TRUE(loaded && !loaded->damaged);
    ASSERT_EQ(loaded->_shipCurrent->Modules.size(), static_cast<size_t>(slots)) << "the empty slots are read too";
    EXPECT_TRUE(loaded->_shipCurrent->ModulesFixed);

    Save::current = loaded;
    ShipsManager::LoadShip(false);
    Modules& now = *ShipsManager::player_ship->modules;
    ASSERT_EQ(now.size(), slots);
    for (int32_t i = 0; i < slots; ++i) {
        const BaseModule* type = now.at(i) ? now.at(i)->Type() : nullptr;
        EXPECT_EQ(type, before[static_cast<size_t>(i)]) << "slot " << i;
    }
}

TEST_F(PlayerShip, RespawnRestocksEveryModuleAndNeverLeavesStockAtZero) {
    ShipsManager::MakePlayerShip(ShipType::HAWK);
    auto rec = Save::current->_shipCurrent;
    Modules& mods = *ShipsManager::player_ship->modules;
    // A laser: its catalogue entry gives no ammunition, a fresh laser holds a charge.
    int32_t laser = -1;
    for (int32_t i = 0; i < mods.size(); ++i)
        if (mods.ModulesRestriction[static_cast<size_t>(i)] == &ModuleType::Weapon) {
            mods.AddToSlotNew(LaserWeapon::FirstE, i, false);
            laser = i;
            break;
        }
    ASSERT_GE(laser, 0);
    Module* life = mods.at(5);
    ASSERT_TRUE(life && life->Type());
    const int32_t air = life->Type()->fullAmmo;
    ASSERT_GT(air, 0);
    life->totalAmmo = 0;
    life->integrity = 1;
    rec->Modules = mods.ModulesBlocks;

    ShipsManager::LoadShip(true);
    Modules& now = *ShipsManager::player_ship->modules;
    EXPECT_EQ(now.at(5)->totalAmmo, air);
    EXPECT_EQ(now.at(5)->ammo, now.at(5)->ammoPack) << "a short module is also loaded";
    EXPECT_DOUBLE_EQ(now.at(5)->integrity, now.at(5)->integrityMax);
    EXPECT_GT(now.at(laser)->totalAmmo, 0) << "a charge weapon keeps its charge";
    EXPECT_DOUBLE_EQ(now.at(0)->integrity, ShipsManager::player_ship->info->HullMax);
}

TEST_F(PlayerShip, ARecordWithoutModulesOrWithAnUnknownTypeGivesAStartShip) {
    struct Case {
        std::string type;
        const ShipType* expected;
    };
    for (const Case& c : {Case{"ION", ShipType::ION}, Case{"NoSuchHull", ShipType::ION}}) {
        Save::current->_shipCurrent = std::make_shared<ShipData>();
        Save::current->_shipCurrent->Type = c.type;
        ShipsManager::LoadShip(false);
        ASSERT_TRUE(ShipsManager::player_ship) << c.type;
        EXPECT_EQ(ShipsManager::player_ship->type, c.expected) << c.type;
        EXPECT_FALSE(Save::current->_shipCurrent->Modules.empty()) << c.type;
    }
}

namespace {

// A ship record as it is written into a save.
std::string recordBytes(ShipData& record) {
    engine::ByteArray b;
    engine::AmfWriter w(b);
    record.writeExternal(w);
    return std::string(b.data().begin(), b.data().end());
}

// A save stream of the first eight records of a new game, `current` for the ship.
std::shared_ptr<Save> readWithShip(const engine::AmfValue& current, const std::shared_ptr<SaveStore>& store) {
    Save game;
    engine::ByteArray b;
    engine::AmfWriter w(b);
    for (const engine::AmfValue& v :
         {engine::AmfValue(game._player), engine::AmfValue(game._scan), engine::AmfValue(game._cargo),
          engine::AmfValue::recordVector("ShipData", game._ships), engine::AmfValue(game._modulesStorage),
          engine::AmfValue(game._progress), engine::AmfValue(game._extra), current})
        w.writeObject(v);
    b.setPosition(0);
    return Save::GetSaveFromBytes(&b, store);
}

} // namespace

// A game read back without its ship (a stream too short to hold it, a ship
// record of no type or of another class, a slot never written, one that
// cannot be read, the cloud's snapshot or a backup file of a game saved
// without one), from the store as the game links it, holds a new start
// ship: the record a new ION hull saves, with the modules it is built with.
// Flown, it is that ship: no module besides (a new game's extra fuel scoop is
// a new game's alone), the tank full, the shields charged. The start ship
// draws from no random source.
TEST_F(PlayerShip, AGameReadWithoutItsShipFliesANewStartShip) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orvandel_shipless_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto store = std::make_shared<SaveStore>();
    store->folder = dir.string();
    ShipsControls::linkSaves(*store);
    // The same folder without the world's start ship.
    auto plain = std::make_shared<SaveStore>();
    plain->folder = dir.string();
    Save::registerAliases();
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    Ship built(ShipType::ION, false);
    const std::string newShip = recordBytes(*built.Save());
    auto untyped = std::make_shared<ShipData>();
    untyped->Modules.push_back(Module::setModule(LaserWeapon::grid.at(1, 'E')));
    // A game played a while and saved with no current ship, as the cloud and
    // the backup files carry it.
    auto shipless = std::make_shared<Save>();
    shipless->_shipCurrent = nullptr;
    shipless->_progress->timeSpentInGame = 60;
    // The desktop game service, signed in, in a folder of the test's own.
    auto service = std::make_shared<engine::GameServices>((dir / "service").string());
    service->initialize();
    for (int i = 0; i < 4; ++i) service->pump();
    GameServiceFlags::GameServiceReady = true;
    const bool wasPC = Platform::isPC;
    Platform::isPC = true;
    const struct {
        const char* what;
        std::function<std::shared_ptr<Save>(const std::shared_ptr<SaveStore>&)> load;
    } cases[] = {
        {"an empty stream",
         [](const std::shared_ptr<SaveStore>& from) {
             engine::ByteArray b;
             return Save::GetSaveFromBytes(&b, from);
         }},
        {"a ship of no type",
         [&](const std::shared_ptr<SaveStore>& from) { return readWithShip(engine::AmfValue(untyped), from); }},
        {"another record in its place",
         [](const std::shared_ptr<SaveStore>& from) {
             return readWithShip(engine::AmfValue(std::make_shared<PlayerInfo>()), from);
         }},
        {"a slot never written", [](const std::shared_ptr<SaveStore>& from) { return Save::LoadGame(5, from); }},
        {"a slot that cannot be read",
         [&](const std::shared_ptr<SaveStore>& from) {
             fs::create_directories(dir / (Save::SlotStoreName(4) + engine::LocalStore::fileExtension()) / "in");
             return Save::LoadGame(4, from);
         }},
        {"a backup file",
         [&](const std::shared_ptr<SaveStore>& from) -> std::shared_ptr<Save> {
             EXPECT_TRUE(BackupSave::SaveToFile({shipless}, "ab"));
             auto files = BackupSave::LoadFiles(from, "ab");
             return files ? (*files)[0] : nullptr;
         }},
        {"the cloud's snapshot",
         [&](const std::shared_ptr<SaveStore>& from) {
             CloudSave cloud;
             cloud.service = service;
             cloud.saves = from;
             std::shared_ptr<Save> got;
             engine::Bus::get().addEventListener(Events::SAVE_LOADED, &cloud, [&got](engine::Event& e) {
                 if (const auto* g = e.dataAs<std::shared_ptr<Save>>()) got = *g;
             });
             EXPECT_TRUE(cloud.Save(shipless));
             for (int i = 0; i < 4; ++i) service->pump();
             cloud.Load();
             for (int i = 0; i < 4; ++i) service->pump();
             engine::Bus::get().removeListenersOf(&cloud);
             return got;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The start ship draws from no random source: reading the game takes
        // the draws it takes without it (the world's draws after it are the
        // same).
        int draws = 0;
        engine::Random::setSource([&draws] {
            ++draws;
            return 0.5;
        });
        const uint32_t shared = Rndm::pointer();
        c.load(plain);
        const int drawsWithout = draws;
        const uint32_t sharedWithout = Rndm::pointer();
        Rndm::pointer(shared);
        draws = 0;
        std::shared_ptr<Save> game = c.load(store);
        EXPECT_EQ(draws, drawsWithout);
        EXPECT_EQ(Rndm::pointer(), sharedWithout);
        engine::Random::setSource([this] { return unseeded; });
        ASSERT_TRUE(game && game->_shipCurrent);
        EXPECT_EQ(game->store, store) << "the game is one of the store's";
        EXPECT_EQ(recordBytes(*game->_shipCurrent), newShip);

        Save::current = game;
        manager->MakeStartPlayerShip();
        auto p = ShipsManager::player_ship;
        ASSERT_TRUE(p);
        EXPECT_EQ(p->type, ShipType::ION);
        ASSERT_EQ(p->modules->size(), built.modules->size());
        for (int32_t i = 0; i < built.modules->size(); ++i) {
            const Module* want = built.modules->at(i);
            const Module* got = p->modules->at(i);
            ASSERT_EQ(got != nullptr, want != nullptr) << "slot " << i;
            if (want) EXPECT_EQ(got->Type(), want->Type()) << "slot " << i;
        }
        EXPECT_DOUBLE_EQ(p->info->Fuel(), p->info->FuelMax());
        EXPECT_GT(p->info->ShieldMax, 0);
        EXPECT_DOUBLE_EQ(p->info->Shield(), p->info->ShieldMax);
        EXPECT_EQ(game->_shipCurrent->Modules, p->modules->ModulesBlocks) << "the game flies its own record";
    }
    GameServiceFlags::GameServiceReady = false;
    Platform::isPC = wasPC;
    BackupSave::reset();
    fs::remove_all(engine::Folders::externalFilesFolder());
    engine::Log::reset();
    fs::remove_all(dir);
}

TEST_F(PlayerShip, ShipValues) {
    EXPECT_EQ(ShipsManager::CalcCurrShipCost(nullptr), 0);
    EXPECT_FALSE(ShipsManager::CalcCurrShipDataCost(nullptr));
    ShipData unknown;
    unknown.Type = "NoSuchHull";
    EXPECT_FALSE(ShipsManager::CalcCurrShipDataCost(&unknown));
    // A stored hull with no modules: 80 % of the base cost less its default equipment.
    const ShipType* t = ShipType::HAWK;
    ShipData bare;
    bare.Type = t->_typeName;
    int32_t expected = engine::toInt32(t->baseCost * 0.8);
    for (const auto* list : {&t->weaponsDefault, &t->optionalDefault, &t->externalDefault})
        for (const BaseModule* e : *list) expected = engine::toInt32(static_cast<double>(expected) - e->cost());
    if (auto v = ShipsManager::CalcCurrShipDataCost(&bare)) {
        EXPECT_EQ(v->cost, expected);
        EXPECT_EQ(v->name, t->Name().value_or(""));
    } else {
        EXPECT_TRUE(t->Name().value_or("").empty()) << "only a type without a display name has no value";
    }
}
