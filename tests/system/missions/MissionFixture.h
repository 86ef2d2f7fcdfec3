/*
 * Sets up, before each test, the process-wide state that mission generation reads, and clears it
 * again afterwards. SetUp loads the ship table, fills the star and station lists, installs a save
 * and fixes the random sources, then builds the market that tests hand to the generator. Because
 * this state is global, whatever a test changes in it lasts until TearDown or the next SetUp. The
 * free helpers make single rows, so a test can also swap in a smaller galaxy of its own.
 */
#pragma once
// A small galaxy for the mission tests: a few stars around a home star with
// stations of several factions, the ship and goods tables, a fresh save, and
// the shared generators fixed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "engine/Random.h"
#include "data/PlanetType.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "base/lang.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/Missions/MissionGenerator.h"
#include "base/Rndm.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "data/SystemSafety.h"
#include "data/RealStar.h"
#include "universe/Universe.h"

namespace missiontest {

// The pixel position repeats x and y, so a sector look-up by x_pixel and y_pixel works on the
// coordinates given here.
inline std::shared_ptr<RealStar> star(const std::string& name, double x, double y, const PlanetType* type,
                                      const SystemSafety* security = &SystemSafety::High) {
    auto s = std::make_shared<RealStar>();
    s->Name = name;
    s->x = x;
    s->y = y;
    s->z = 0;
    s->x_pixel = x;
    s->y_pixel = y;
    s->type = type;
    s->security = security;
    return s;
}

inline std::shared_ptr<StationDBItem> station(const std::string& name, const std::string& system,
                                              const std::string& faction) {
    return std::make_shared<StationDBItem>(name, system, &StationType::OrbitalWhite, faction, 1);
}

// A market line of one goods with a price and a price factor.
inline MarketSource line(const GoodsType* goods, int32_t price, double koef) {
    MarketSource m(goods, 10);
    m.price = price;
    m.sellbuyKoef = koef;
    return m;
}

class MissionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ShipType::Init();
        DBs::reset();
        lang::reset();
        using PT = PlanetType;
        // Home lies at (1, 1): Near is about 4.1 away, Mid about 9.4, Far about 70.7 and Deep
        // about 149.
        DBs::STARS({star("Sol", 0, 0, PT::StarG_WhiteYellow), star("Home", 1, 1, PT::StarG_WhiteYellow),
                    star("Near", 5, 2, PT::StarO_BlueSupergiant), star("Mid", 9, -4, PT::StarK_OrangeGiant),
                    star("Far", 60, 40, PT::StarO_BlueSupergiant), star("Deep", 150, 0, PT::StarO_BlueSupergiant),
                    star("Wolf 851", 3, 3, PT::StarG_WhiteYellow)});
        // Sol and Deep get no station, while Home gets three that differ in faction, so faction
        // rules can be compared within one system.
        DBs::STATIONS({station("Home Port", "Home", "USA"), station("Den", "Home", "Pirates"),
                       station("Free Dock", "Home", "None"), station("Near Hub", "Near", "China"),
                       station("Mid Yard", "Mid", "Russian"), station("Far Rest", "Far", "Independent"),
                       station("Wolf Port", "Wolf 851", "USA")});
        Save::resetStatics();
        Save::current = std::make_shared<Save>();
        engine::Random::setSource([] { return 0.25; });
        Rndm::resetInstance();
        MissionGenerator::DoneMissions.clear();
        Universe::movementSeed = 1234;
        // Step 0 keeps the story below 63, the step a test sets to bring out the bug hunts.
        Universe::mainStoryID = 0;
        market = {line(GoodsType::Water, 100, 0.8), line(GoodsType::Robotics, 900, 0.9),
                  line(GoodsType::Leather, 300, 1.3), line(GoodsType::BattleWeapons, 2000, 1.2)};
    }
    void TearDown() override {
        Save::resetStatics();
        DBs::reset();
        engine::Random::reset();
        Rndm::resetInstance();
        MissionGenerator::DoneMissions.clear();
        Universe::movementSeed = 0;
        Universe::mainStoryID = -1;
    }
    std::vector<MarketSource> market;
};

} // namespace missiontest
