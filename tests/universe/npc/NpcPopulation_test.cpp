// Peopling a star system, replacing ships that left, and the behaviour pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "NpcTestSupport.h"
#include "data/ShipLevel.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/OwnStationData.h"
#include "system/Fitting/Modules.h"
#include "data/ButtonNames.h"
#include "universe/Managers/NpcFactory.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/NpcShips.h"

using npctest::NpcWorld;

// Peoples seven systems in turn and compares police and other ships with a table. Traffic is
// counted as the live ships that are not police, so with High security and two stations six live
// ships split into two police and four others.
TEST_F(NpcWorld, PopulationFollowsSecurityAndStations) {
    struct Case {
        const SystemSafety* security;
        int stations;
        int traffic;
        int police;
    };
    // Where traffic is expected it is twice the station count, so Medium with three stations gives
    // six. Only and NoOne expect none whatever the stations. Police depends on the security: three
    // stations give one police ship under Medium but six under Only.
    const Case cases[] = {{&SystemSafety::High, 2, 4, 2},   {&SystemSafety::Low, 1, 2, 1},
                          {&SystemSafety::Medium, 3, 6, 1}, {&SystemSafety::Anarchy, 2, 4, 0},
                          {&SystemSafety::Only, 3, 0, 6},   {&SystemSafety::NoOne, 3, 0, 0},
                          {&SystemSafety::Anarchy, 0, 0, 0}};
    for (const Case& c : cases) {
        // The same manager serves each row, so the ships of the previous row are cleared before
        // the next one is counted.
        NpcShips::DestroyNPC(*manager);
        ShipsManager::security = c.security;
        // The helper fills the manager's station list, which has to happen before MakeNPC because
        // the traffic depends on it.
        stations(c.stations);
        NpcShips::MakeNPC(*manager);
        auto k = kinds();
        // Indexing the map adds a zero entry when no police exist. Lawless rows therefore compare
        // with 0 instead of failing on a missing key, and the printed line shows LawForces 0 for
        // them.
        const int police = k["LawForces"];
        EXPECT_EQ(police, c.police) << c.security->_typeName << " " << c.stations;
        // The traffic is checked as a sum, not by kind, since the mix of pirates and traders may
        // vary; the loop below limits which kinds may appear.
        EXPECT_EQ(liveCount() - police, c.traffic) << c.security->_typeName << " " << c.stations;
        std::printf("%-8s stations %d:", c.security->_typeName, c.stations);
        for (const auto& [name, n] : k) std::printf(" %s %d", name.c_str(), n);
        std::printf("\n");
        for (const auto& s : manager->shipsNPC) {
            if (s->behaivor == &NPCType::LawForces) {
                // Levels and behaviours are compared by address, so a ship has to point at the
                // shared static object and not at a copy of it.
                EXPECT_EQ(s->Level, &ShipLevel::Level5);
                // A police hull has to come from the manager's list of police hulls, whatever its
                // type is.
                EXPECT_NE(std::find(ShipsManager::copsShips.begin(), ShipsManager::copsShips.end(), s->type),
                          ShipsManager::copsShips.end());
            } else {
                EXPECT_TRUE(s->behaivor == &NPCType::Pirate || s->behaivor == &NPCType::Trader ||
                            s->behaivor == &NPCType::TraderNoWeapons);
            }
            // Fitted and filled up.
            EXPECT_DOUBLE_EQ(s->info->Hull(), s->info->HullMax);
            EXPECT_FALSE(s->modules->usePowerLimit);
        }
    }
    // Checked after seven populations, so peopling systems again and again must not make the list
    // of police hulls grow.
    EXPECT_EQ(ShipsManager::copsShips.size(), 8u);
}

// Under High security two stations would normally give four traffic ships and two police. When the
// player's own station stands in the current system and still waits for repair material, the four
// are left out and the two police remain.
TEST_F(NpcWorld, OwnStationSystemHasPoliceButNoTrafficUntilRepaired) {
    Save::current->_ownStation->_systemName = "Home";
    Save::current->_ownStation->_repair_Bouxite = 10;
    // The current system's name has to equal the one in the save, because that match ties the
    // unrepaired station to the system being peopled.
    ShipsManager::currSystem = "Home";
    stations(2);
    NpcShips::MakeNPC(*manager);
    EXPECT_EQ(liveCount(), 2);
    EXPECT_EQ(kinds()["LawForces"], 2);
}

// Two populations from the same seeds must give equal ships in the same list order. This holds as
// long as the code draws its random numbers in a fixed order and from the two seeded sources.
TEST_F(NpcWorld, SameSeedPeoplesTheSameShips) {
    stations(3);
    ShipsManager::security = &SystemSafety::Low;
    auto people = [&] {
        NpcShips::DestroyNPC(*manager);
        // Both random sources are set back before each run. If one were left out, the second run
        // would go on from where the first had stopped and give other ships.
        Rndm::seed(31337);
        Rndm::reset();
        engine::Random::seed(3);
        NpcShips::MakeNPC(*manager);
        // The properties are copied out as strings and numbers because the next run destroys the
        // ships. Positions are compared exactly, with no tolerance, so even a small change in the
        // draws shows up.
        std::vector<std::tuple<std::string, std::string, std::string, std::string, double, double>> out;
        for (const auto& s : manager->shipsNPC)
            out.emplace_back(s->type->_typeName, s->behaivor->_typeName, s->Level->_typeName, s->Name, s->x(), s->y());
        return out;
    };
    const auto first = people();
    // Three stations under Low security give six traffic ships and one police ship.
    EXPECT_EQ(first.size(), 7u);
    EXPECT_EQ(people(), first);
}

// No test code calls MakeNPC here: the population has to come from the manager's answer to the
// event. One station under High security gives two police and two others, four in total.
TEST_F(NpcWorld, StationsChangedPeoplesTheSystemThroughTheBus) {
    ShipsManager::security = &SystemSafety::High;
    auto list = stations(1);
    // The helper has already put the station in the manager's list. Clearing it means that the
    // single station found afterwards can only have come with the event.
    manager->stations.clear();
    engine::Bus::get().dispatchEventWith(Events::STATIONS_CHANGED, true, list);
    EXPECT_EQ(manager->stations.size(), 1u);
    EXPECT_EQ(kinds()["LawForces"], 2);
    EXPECT_EQ(liveCount(), 4);
    // The next system's bodies clear the old ships.
    engine::Bus::get().dispatchEventWith(Events::PLANETS_CREATED, true, std::vector<std::shared_ptr<GameObject>>{});
    EXPECT_EQ(liveCount(), 0);
}

// Both rounds use the same route and the same kind of event and differ in isReload alone, so a
// difference in the notices comes from that flag.
TEST_F(NpcWorld, AWarpBeginsWhenItsSystemIsBuiltButNotWhenALoadedGameIsEntered) {
    // The warp's begin and in-system notices come as the next system is built
    // on a route of two points; a loaded game builds its saved system on the
    // saved point twice, and no warp began.
    GalaxyMap map(nullptr);
    auto here = map.PointCurrent->Clone();
    std::vector<std::string> notices;
    // The address of the vector serves as the listener's owner key, which lets the end of the test
    // remove exactly this listener.
    engine::Bus::get().addEventListener(Events::BUTTON_END_TOUCH, &notices, [&](engine::Event& e) {
        // The pointer form of any_cast gives null when an event carries another type, so such
        // events are passed over instead of throwing.
        if (const auto* n = std::any_cast<std::string>(&e.data())) notices.push_back(*n);
    });
    for (const bool reload : {false, true}) {
        notices.clear();
        Universe::isReload = reload;
        // The route is set again for each round, so that the second round starts with two points
        // whatever the first did to it.
        map.route = {here, here};
        engine::Bus::get().dispatchEventWith(Events::STATIONS_CHANGED, true, stations(1));
        const bool begun = std::find(notices.begin(), notices.end(), "BUTTON_ACTION_WARP_BEGIN") != notices.end();
        EXPECT_EQ(begun, !reload) << (reload ? "loaded game" : "warp");
    }
    // The flag is static and would otherwise stay true beyond this loop.
    Universe::isReload = false;
    // The listener writes to a local vector, so it has to be gone before that vector goes out of
    // scope.
    engine::Bus::get().removeListenersOf(&notices);
}

// The number in a fighter's name starts afresh with MakeNPC: the first fighter made afterwards is
// F2, and each further one counts up by one.
TEST_F(NpcWorld, FighterNamesRestartWithEachPopulation) {
    stations(1);
    NpcShips::MakeNPC(*manager);
    for (const char* want : {"F2", "F3", "F4"}) {
        auto f = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::ROGUE, &NPCType::Fighter,
                                           &ShipLevel::Level1);
        EXPECT_EQ(f->Name, want);
        EXPECT_TRUE(f->wasFirstAttackedMessage);
    }
}

// Goes through the factory's ways of placing a ship: near the centre, warping in from the edge,
// and bound for a station. It then checks what the last two arguments and a special hull do to
// cargo and level.
TEST_F(NpcWorld, FactoryPlacementAndCargo) {
    // No stations: a random point near the centre, no speed, no target.
    auto a = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Pirate,
                                       &ShipLevel::Level3);
    EXPECT_LE(std::abs(a->x()), 200 * screen::systemScale);
    EXPECT_EQ(a->target(), nullptr);
    EXPECT_EQ(a->speedX, 0);
    // Warp-in: at the system's edge, scale 0, heading in.
    auto w = NpcFactory::MakeSingleNPC(*manager, true, &SystemSafety::High, ShipType::VIKING, &NPCType::Pirate,
                                       &ShipLevel::Level3);
    // The ship starts 70 units beyond the warp-out distance in some direction, so the distance
    // from the centre is checked and not the coordinates.
    EXPECT_NEAR(std::hypot(w->x(), w->y()), PlanetManager::warpOutDist + 70, 1e-6);
    EXPECT_EQ(w->scale(), 0);
    EXPECT_TRUE(w->WarpOutScale);
    EXPECT_NEAR(std::hypot(w->speedX, w->speedY), 3, 1e-9);
    // A negative dot product of position and velocity means that the ship moves toward the centre.
    // Its direction can be random, so this check works for each starting angle.
    EXPECT_LT(w->x() * w->speedX + w->y() * w->speedY, 0);
    // Toward a station.
    auto st = stations(1);
    auto t = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::PORTER, &NPCType::Trader,
                                       &ShipLevel::Level3, GoodsType::Water, 0);
    // A hull without cargo room could not show the difference between the two cargo arguments
    // tested next, so the test stops here if the hold is zero.
    ASSERT_GT(t->info->fullCargo(), 0);
    EXPECT_EQ(t->target(), st[0].get());
    // An amount argument of 0 still loads one unit of the named goods, while -1, tried next,
    // leaves the hold empty.
    EXPECT_EQ(t->info->cargo->GetCargoTypeCountByName(GoodsType::Water->_typeName), 1);
    auto none = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::PORTER, &NPCType::Trader,
                                          &ShipLevel::Level3, GoodsType::Water, -1);
    EXPECT_EQ(none->info->cargo->cargoTotal(), 0);
    // Special hulls end at the top level with their trophy.
    auto angler = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::ANGLER_MOTHER,
                                            &NPCType::Angler, &ShipLevel::Level1);
    // The call asked for Level1, so finding Level6 shows that the factory overrides the requested
    // level for this hull.
    EXPECT_EQ(angler->Level, &ShipLevel::Level6);
    EXPECT_EQ(angler->info->cargo->GetCargoTypeCountByName(GoodsType::AnglerEye->_typeName), 1);
}

// Makes sixty ships that ask for the trader behaviour and leave hull and level to the factory,
// which may turn one into a miner. Exactly one miner must result: the first stays in the ship
// list, and later calls must not add a second.
TEST_F(NpcWorld, AtMostOneMinerAndMinersGetNoStation) {
    // Miners need asteroids in the system, so the flag is set before the ships are made.
    PlanetManager::AsteroidsExist = true;
    stations(2);
    ShipsManager::security = &SystemSafety::NoOne;
    int miners = 0;
    for (int i = 0; i < 60; ++i) {
        auto s = NpcFactory::MakeSingleNPC(*manager, false, ShipsManager::security, nullptr, &NPCType::Trader, nullptr);
        if (s->behaivor == &NPCType::Miner) {
            ++miners;
            // Two stations are present, so the missing target is due to the miner behaviour and
            // not to a lack of stations.
            EXPECT_EQ(s->target(), nullptr);
        }
    }
    EXPECT_EQ(miners, 1);
}

// ------------------------------------------------------------- replacement

TEST_F(NpcWorld, LostPoliceIsReplacedByPolice) {
    stations(2);
    NpcShips::MakeNPC(*manager);
    // Keeping a shared pointer leaves the old ship in memory after its removal, so searching the
    // list for it later compares with a valid address.
    std::shared_ptr<Ship> cop;
    for (const auto& s : manager->shipsNPC)
        if (s->behaivor == &NPCType::LawForces) cop = s;
    ASSERT_TRUE(cop);
    // Ships leave through this flag: the next UpdateNPC takes the marked ship off the list and
    // makes its replacement in the same call.
    cop->killMe = true;
    NpcShips::UpdateNPC(*manager, 0.3);
    EXPECT_EQ(std::find(manager->shipsNPC.begin(), manager->shipsNPC.end(), cop), manager->shipsNPC.end());
    EXPECT_EQ(kinds()["LawForces"], 2);
    // The new police ship warped in and heads for a station.
    bool warped = false;
    for (const auto& s : manager->shipsNPC)
        if (s->behaivor == &NPCType::LawForces && s->WarpOutScale) {
            warped = true;
            // The cast gives null both for a missing target and for one that is no station, so one
            // check covers both.
            EXPECT_NE(dynamic_cast<StationBase*>(s->target()), nullptr);
        }
    EXPECT_TRUE(warped);
}

// Covers two separate reasons for not replacing a ship. The fighter has a master ship and is not
// replaced although a station exists; the carrier has none but is lost in a system without
// stations.
TEST_F(NpcWorld, RemovedFightersAndShipsOfStationlessSystemsAreNotReplaced) {
    auto carrier = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Pirate,
                                             &ShipLevel::Level2);
    auto fighter = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::ROGUE, &NPCType::Enemy,
                                             &ShipLevel::Level1);
    fighter->MasterShip = carrier;
    // The station is added before the fighter is lost. Without it, the fighter's missing
    // replacement would prove nothing about its master ship.
    stations(1);
    fighter->killMe = true;
    NpcShips::UpdateNPC(*manager, 0.3);
    EXPECT_EQ(manager->shipsNPC.size(), 1u);
    // Emptying the station list leaves the lack of stations as the reason why the carrier is not
    // replaced.
    manager->stations.clear();
    carrier->killMe = true;
    NpcShips::UpdateNPC(*manager, 0.3);
    EXPECT_TRUE(manager->shipsNPC.empty());
}

// Two stations call for more traffic than the single trader, and when it is lost one pass brings
// one new ship, not the full number at once.
TEST_F(NpcWorld, ThinTrafficIsToppedUp) {
    stations(2);
    auto t = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Trader,
                                       &ShipLevel::Level2);
    t->killMe = true;
    NpcShips::UpdateNPC(*manager, 0.3);
    // The next checks read the first list entry, so the test stops here if the list is empty.
    ASSERT_EQ(manager->shipsNPC.size(), 1u);
    // The test still holds the old trader, so a new ship cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(manager->shipsNPC[0], t);
    EXPECT_TRUE(manager->shipsNPC[0]->WarpOutScale);
}

// -------------------------------------------------------------------- pass

TEST_F(NpcWorld, AlliesTakeFormationPlacesInListOrder) {
    std::vector<std::shared_ptr<Ship>> allies;
    for (int i = 0; i < 5; ++i)
        allies.push_back(NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING,
                                                   &NPCType::Ally, &ShipLevel::Level1));
    // This ally comes last in the list and waits, so it must not take one of the formation places.
    auto afk = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::AllyAFK,
                                         &ShipLevel::Level1);
    // The value 77 is a mark that the formation would never hand out here; finding it unchanged
    // shows that the pass left the place alone.
    afk->AllyIDside = 77;
    NpcShips::UpdateNPC(*manager, 0.3);
    // Places alternate between the two sides and move outward after each pair: the ally at index 2
    // gets place 2, index 3 gets -2 and index 4 gets 3.
    const int sides[] = {1, -1, 2, -2, 3};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(allies[size_t(i)]->AllyIDside, sides[i]);
        EXPECT_EQ(allies[size_t(i)]->AllyID, i);
        EXPECT_EQ(allies[size_t(i)]->target(), ShipsManager::player_ship.get());
    }
    EXPECT_TRUE(afk->Freeze);
    EXPECT_EQ(afk->AllyIDside, 77);
}

// Also fixes how many random numbers the target choice uses. An extra draw would shift the results
// of later code that reads the same sequence.
TEST_F(NpcWorld, EnemyAloneTargetsThePlayerAfterOneDraw) {
    auto e = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Enemy,
                                       &ShipLevel::Level1);
    // The factory may have given a target already, so it is removed and the pass has to choose
    // one.
    e->targetObject.reset();
    // Read after the ship is made, since making it may draw numbers as well.
    const uint32_t pointer = Rndm::pointer();
    NpcShips::UpdateNPC(*manager, 0.3);
    EXPECT_EQ(Rndm::pointer(), pointer + 1);
    EXPECT_EQ(e->target(), ShipsManager::player_ship.get());
    EXPECT_TRUE(e->AttackMode);
    EXPECT_EQ(manager->enemiesCount, 1);
}

// The notice belongs to the change from some enemies to none, not to the state of having none, so
// a further pass without enemies must stay silent.
TEST_F(NpcWorld, NoEnemyNoticeOnceWhenTheLastEnemyIsGone) {
    std::vector<std::string> heard;
    engine::Bus::get().addEventListener(Events::BUTTON_END_TOUCH, this, [&](engine::Event& ev) {
        if (auto s = ev.dataAs<std::string>()) heard.push_back(*s);
    });
    auto e = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Enemy,
                                       &ShipLevel::Level1);
    // The first pass has to see the enemy alive; otherwise its loss would not count as a change.
    NpcShips::UpdateNPC(*manager, 0.3);
    e->killMe = true;
    NpcShips::UpdateNPC(*manager, 0.3);
    // The third pass finds no enemy either and would raise the count to two if the notice were
    // repeated.
    NpcShips::UpdateNPC(*manager, 0.3);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string(ButtonNames::BUTTON_NO_ENEMY)), 1);
}

// One pass is enough for both sides to pick each other, although the police ship is handled while
// the pirate may still have no target.
TEST_F(NpcWorld, InConflictPiratesAndPoliceFindEachOther) {
    ShipsManager::security = &SystemSafety::Conflict;
    auto cop = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::Conflict, ShipType::VIKING,
                                         &NPCType::LawForces, &ShipLevel::Level1);
    auto pirate = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::Conflict, ShipType::VIKING,
                                            &NPCType::Pirate, &ShipLevel::Level1);
    auto trader = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::Conflict, ShipType::VIKING,
                                            &NPCType::Trader, &ShipLevel::Level1);
    NpcShips::UpdateNPC(*manager, 0.3);
    EXPECT_EQ(cop->target(), pirate.get());
    EXPECT_EQ(pirate->target(), cop.get());
    EXPECT_TRUE(cop->AttackMode);
    // The trader may have another target or none; it just must not be drawn into the fight on
    // either side.
    EXPECT_NE(trader->target(), cop.get());
    EXPECT_NE(trader->target(), pirate.get());
}

// The police ship is about 14 units from the only station, so there is no other station to fly to.
// It then takes the first body of the system as its target.
TEST_F(NpcWorld, IdlePoliceNearTheOnlyStationHeadsForTheFirstBody) {
    auto st = stations(1);
    st[0]->setPosition(0, 0);
    auto body = std::make_shared<GameObject>(300, 0);
    auto cfg = std::make_shared<PlanetConfig>(PlanetType::planetEarth, 10, 0, false, 273, 0, 0, 1u);
    // The target is the object in the scene, not the configuration entry, so the entry has to be
    // linked to it.
    cfg->obj = body;
    world->planetManager->systemObjects = {cfg};
    auto cop = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::LawForces,
                                         &ShipLevel::Level1);
    cop->targetObject.reset();
    cop->setPosition(10, 10);
    cop->speed = 10;
    NpcShips::UpdateNPC(*manager, 0.3);
    EXPECT_EQ(cop->target(), body.get());
    // Having no other station must not make the ship leave the system.
    EXPECT_FALSE(cop->killMe);
}

// With no usable police hull in the list, MakeNPC must still give the usual High security numbers
// for two stations: two police and four others.
TEST_F(NpcWorld, MissingPoliceHullsDoNotStopThePopulation) {
    // The list keeps its eight entries but each is null, so a test for an empty list alone would
    // not catch this case.
    ShipsManager::copsShips.assign(8, nullptr);
    stations(2);
    NpcShips::MakeNPC(*manager);
    EXPECT_EQ(kinds()["LawForces"], 2);
    EXPECT_EQ(liveCount(), 6);
}

TEST_F(NpcWorld, AnglersWaitAtWorldsOfLawlessSystemsWithoutStations) {
    ShipsManager::security = &SystemSafety::Anarchy;
    // The asteroid entry stands first and keeps its own position, so an angler placed there would
    // fail the position checks below.
    auto gas = std::make_shared<PlanetConfig>(PlanetType::Asteroids, 0, 0, false, 273, 0, 0, 1u);
    auto earth = std::make_shared<PlanetConfig>(PlanetType::planetEarth, 0, 0, false, 273, 0, 0, 1u);
    earth->x_real = 1000;
    earth->y_real = -2000;
    world->planetManager->systemObjects = {gas, earth};
    engine::Random::setSource([] { return 0.95; });  // passes the 92 % test
    NpcShips::MakeNPC(*manager);
    ASSERT_EQ(liveCount(), 1);
    // This refers to an entry of the manager's list and not to a copy, so it must not be used
    // after the next MakeNPC.
    const auto& a = manager->shipsNPC[0];
    EXPECT_EQ(a->type, ShipType::ANGLER_MOTHER);
    EXPECT_EQ(a->behaivor, &NPCType::Angler);
    EXPECT_EQ(a->Level, &ShipLevel::Level6);
    // The fixed draw also sets the offset from the body: 1000 - 50 + 25 * 0.95 gives 973.75.
    EXPECT_NEAR(a->x(), 1000 - 50 + 25 * 0.95, 1e-9);
    EXPECT_NEAR(a->y(), -2000 - 50 + 25 * 0.95, 1e-9);
    // Below the chance, or with a station, nothing.
    engine::Random::setSource([] { return 0.5; });
    // There is still no station, so it is the draw of 0.5 that prevents an angler. The one from
    // the first population must be gone too.
    NpcShips::MakeNPC(*manager);
    EXPECT_EQ(liveCount(), 0);
}

// Both pirates attack the player in the same way, so distance alone decides. The far one is made
// first, so taking the first attacker in the list would give the wrong ship.
TEST_F(NpcWorld, MercenariesGoForTheNearestAttacker) {
    Ship* player = ShipsManager::player_ship.get();
    ASSERT_NE(player, nullptr);
    auto merc = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Mercenary,
                                          &ShipLevel::Level1);
    auto far = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Pirate,
                                         &ShipLevel::Level1);
    auto near = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Pirate,
                                          &ShipLevel::Level1);
    merc->setPosition(0, 0);
    far->setPosition(5000, 0);
    near->setPosition(100, 0);
    // A pirate has to target the player and be in attack mode to count as an attacker here, so
    // both are set by hand.
    for (auto* s : {far.get(), near.get()}) {
        s->setTarget(player);
        s->AttackMode = true;
    }
    NpcShips::UpdateNPC(*manager, 0.3);
    EXPECT_EQ(merc->target(), near.get());
    EXPECT_TRUE(merc->AttackMode);
}

// Repeats the case with ten new traders, because whether a trader at a station leaves may depend
// on a random draw.
TEST_F(NpcWorld, ATraderUnderThePlayersCargoScanStays) {
    auto st = stations(2);
    Ship* player = ShipsManager::player_ship.get();
    ASSERT_NE(player, nullptr);
    player->info->scannerCargoDist = 100;
    for (int i = 0; i < 10; ++i) {
        auto t = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Trader,
                                           &ShipLevel::Level1);
        t->targetObject.reset();
        // The trader is put exactly on the first station, as if it had just arrived, so the second
        // is the other place to go.
        t->setPosition(st[0]->x(), st[0]->y());
        t->speed = 10;
        // The player's target is moved to the new trader each round; the scan protects the ship
        // that is targeted.
        player->setTarget(t.get());
        NpcShips::UpdateNPC(*manager, 0.3);
        EXPECT_FALSE(t->killMe);
        EXPECT_EQ(t->target(), st[1].get());  // never the station it is at
    }
}
