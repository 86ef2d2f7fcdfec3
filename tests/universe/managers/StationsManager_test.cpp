// The stations and the gate of a star system, rebuilt on every change of system.
#include "ManagersTestSupport.h"

#include <cmath>
#include <numbers>

#include "data/PlanetType.h"
#include "objects/Stations/Gates.h"
#include "objects/Stations/StationBase.h"
#include "data/StationDBItem.h"
#include "objects/Stations/StationOrbital.h"
#include "data/StationType.h"
#include "system/Events.h"
#include "system/MathE.h"
#include "system/Missions/DialogText.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/chances/PlanetConfig.h"
#include "data/CharacterType.h"
#include "data/RealStar.h"

namespace {

using managers_test::BusRecorder;
using PT = PlanetType;
using Bodies = StationsManager::Bodies;
using Stations = std::vector<std::shared_ptr<StationBase>>;

// Places a body for the tests. The constructor gets the position divided by 20, the factor the
// ring checks imply for screen::systemScale, so 1000, 50 goes in as 50, 2.5. The real position is
// then set outright, because the station checks compare against x_real and y_real to within 1e-9.
std::shared_ptr<PlanetConfig> bodyAt(const PlanetType* type, double xReal, double yReal) {
    auto c = std::make_shared<PlanetConfig>(type, xReal / 20, yReal / 20, false, 300, 0, 0, 1);
    c->x_real = xReal;
    c->y_real = yReal;
    return c;
}

class StationsManagerTest : public managers_test::ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        DBs::Stars stars;
        for (auto [name, x, y] : {std::tuple{"Alpha", 0.0, 0.0}, {"Beta", 30.0, 40.0}, {"Gamma", -10.0, 5.0},
                                  {"Lonely", 7.0, 7.0}}) {
            auto s = std::make_shared<RealStar>();
            s->Name = name;
            s->type = PT::StarG_WhiteYellow;
            s->x = x;
            s->y = y;
            stars.push_back(s);
        }
        DBs::STARS(stars);
        // The last argument is an index into the list of bodies. With the four bodies of beta,
        // "One" (1) and "Two" (3) find theirs, "Ghost" (9) points past the end and must be left
        // out, and "Elsewhere" belongs to another system.
        DBs::STATIONS({std::make_shared<StationDBItem>("One", "Beta", &StationType::OrbitalDark, "", 1),
                       std::make_shared<StationDBItem>("Ghost", "Beta", &StationType::OrbitalDark, "", 9),
                       std::make_shared<StationDBItem>("Elsewhere", "Alpha", &StationType::NovaStation, "", 1),
                       std::make_shared<StationDBItem>("Two", "Beta", &StationType::FarmStation, "", 3)});
        lang::dic["OwnStationMsg1"] = "A station of your own!";
        OwnStationData& own = *Save::current->_ownStation;
        own._systemName = "Beta";
        own._stationName = "Mine";
        // The first test expects a station of this kind to be built as OrbitalWhite.
        own._stationType = 7;  // unknown kind
    }
    // The event carries just the bodies, so the name has to be set before it is dispatched;
    // otherwise the rebuild would run for the previous system.
    void enter(StationsManager& sm, const std::string& name, const Bodies& bodies) {
        sm.SetSystemName(name);
        engine::Bus::get().dispatchEventWith(Events::SYSTEM_CHANGED, true, bodies);
    }
    // The order matters: planetID indexes this list. Stars stand at 0 and 2, planets at 1 and 3,
    // and the own station is expected at 1, a planet, rather than at the star in front of it.
    const Bodies beta = {bodyAt(PT::StarG_WhiteYellow, 0, 0), bodyAt(PT::planetRocky, 1000, 50),
                         bodyAt(PT::StarM_RedDwarf, 5000, 0), bodyAt(PT::planetIcy, -400, 0)};
};

TEST_F(StationsManagerTest, RebuiltOnEverySystemChange) {
    StationsManager sm(nullptr);
    BusRecorder bus({Events::STATIONS_CHANGED, Events::SHOW_DIALOG});
    EXPECT_FALSE(StationsManager::initialized);
    enter(sm, "Beta", beta);
    EXPECT_TRUE(StationsManager::initialized);
    ASSERT_EQ(sm.stations.size(), 3u);
    // Database rows come first in their own order, then the own station. stationID is the place in
    // this built list, not the database row: "Two" is the fourth row but gets 1.
    const std::vector<std::pair<std::string, int32_t>> want = {{"One", 1}, {"Two", 3}, {"Mine", 1}};
    for (size_t i = 0; i < want.size(); ++i) {
        StationBase& s = *sm.stations[i];
        EXPECT_EQ(s.Name, want[i].first);
        EXPECT_EQ(s.planetID, want[i].second);
        EXPECT_EQ(s.stationID, static_cast<int32_t>(i));
        EXPECT_EQ(s.depth, 1);
        EXPECT_DOUBLE_EQ(s.scaleX(), 0.8);
        const PlanetConfig& p = *beta[static_cast<size_t>(want[i].second)];
        // A station stands half its own width to the right of its body, level with it: "One" at
        // 1000 plus half a width, 50.
        EXPECT_NEAR(s.x(), p.x_real + s.width() * 0.5, 1e-9);
        EXPECT_NEAR(s.y(), p.y_real, 1e-9);
    }
    EXPECT_EQ(static_cast<StationOrbital&>(*sm.stations[2]).type, &StationType::OrbitalWhite);
    const OwnStationData& own = *Save::current->_ownStation;
    EXPECT_DOUBLE_EQ(own._stationPosX, sm.stations[2]->x());
    // The star is at the origin, so the length of the position is the distance; the cast drops its
    // fraction.
    EXPECT_EQ(own._distanceFromStar,
              static_cast<uint32_t>(std::hypot(sm.stations[2]->x(), sm.stations[2]->y())));
    // The list travels with STATIONS_CHANGED; the first visit queues one message.
    const auto* sent = bus.last<Stations>(Events::STATIONS_CHANGED);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, sm.stations);
    const auto* lines = bus.last<std::vector<std::shared_ptr<DialogText>>>(Events::SHOW_DIALOG);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0]->text, "A station of your own!");
    EXPECT_EQ((*lines)[0]->character, &CharacterType::Assistant);
    EXPECT_EQ((*lines)[0]->showTimeSec, 20);

    // Again: the old stations are marked and leave at the next pass; no second message.
    const Stations old = sm.stations;
    enter(sm, "Beta", beta);
    EXPECT_EQ(bus.count(Events::STATIONS_CHANGED), 2u);
    EXPECT_EQ(bus.count(Events::SHOW_DIALOG), 1u);
    // The copied list shares ownership, so the old stations can still be read after the manager
    // has replaced its own list.
    for (const auto& s : old) EXPECT_TRUE(s->killMe);
    // Three marked stations and three new ones share the list until Update drops the marked.
    EXPECT_EQ(sm.obj.size(), 6u);
    sm.Update(10);
    EXPECT_EQ(sm.obj.size(), 3u);
    for (const auto& s : sm.stations) EXPECT_NEAR(s->rotation(), 0.3, 1e-12);
    EXPECT_TRUE(StationsManager::StationClose);

    // A system without stations of its own.
    enter(sm, "Gamma", beta);
    // The bodies are the same as before, so the name alone decides. The empty list must still be
    // sent, or listeners would keep Beta's stations.
    EXPECT_TRUE(sm.stations.empty());
    const auto* none = bus.last<Stations>(Events::STATIONS_CHANGED);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(StationsManagerTest, OwnStationAmongStarsStandsOnARing) {
    Save::current->_ownStation->_systemName = "Lonely";
    Save::current->_progress->timeSpentInGame = 1234.5;
    StationsManager sm(nullptr);
    Rndm::seed(3);
    Rndm::reset();
    // Both bodies are stars, which leaves no planet for the own station to stand at.
    enter(sm, "Lonely", {bodyAt(PT::StarG_WhiteYellow, 0, 0), bodyAt(PT::StarM_RedDwarf, 900, 0)});
    EXPECT_EQ(Rndm::pointer(), 1u);  // one seeded draw
    ASSERT_EQ(sm.stations.size(), 1u);
    const StationBase& o = *sm.stations[0];
    EXPECT_EQ(o.planetID, 0);
    // The angle is left open and the radius is checked: 20 * 100 = 2000.
    EXPECT_NEAR(std::hypot(o.x(), o.y()), screen::systemScale * 100, 1e-6);
    EXPECT_DOUBLE_EQ(Save::current->_ownStation->_stationPosX, o.x());
    EXPECT_DOUBLE_EQ(Save::current->_ownStation->_stationPosY, o.y());
    EXPECT_EQ(Save::current->_ownStation->_distanceFromStar, 2000u);
}

TEST_F(StationsManagerTest, OneGatePerSystemFromTheSavedRecords) {
    Save::current->_ownStation->_systemName = "";
    // A reference into the save, so assigning to it later changes the records the manager finds at
    // the next entry.
    auto& gates = Save::current->_extra2->GatesData;
    gates = {GatesInfo{"Alpha", "Beta", true, false}, GatesInfo{"Beta", "Gamma", true, false}};
    // Declared before the manager so that it outlives it: the gates refer to this very table, as
    // the address checks below show.
    Gates::JumpHooks jumps;
    StationsManager sm(nullptr, &jumps);
    struct Case {
        const char* system;
        const char* far;
        bool ready, farRepaired;
    };
    // A record serves both of its ends, and its two flags swap when it is entered from the second.
    // Alpha to Beta holds true, false: from Alpha the near side is ready and the far one is not,
    // from Beta the reverse. Beta is in both records, and the first one wins.
    for (const Case& c : {Case{"Beta", "Alpha", false, true}, Case{"Gamma", "Beta", false, true},
                          Case{"Alpha", "Beta", true, false}}) {
        SCOPED_TRACE(c.system);
        enter(sm, c.system, beta);
        ASSERT_TRUE(sm.gate);
        EXPECT_EQ(sm.gate->destination, c.far);
        EXPECT_EQ(sm.gate->currState, c.ready);
        EXPECT_EQ(sm.gate->repairedSecondSide, c.farRepaired);
        const auto h = DBs::GetSystem(c.system), f = DBs::GetSystem(c.far);
        // CalcAngle takes both x values first, then both y values. The gate stands on a ring of 20
        // * 300 = 6000, at the negated angle from this system to the far one.
        const double C = MathE::CalcAngle(h->x, f->x, h->y, f->y);
        EXPECT_NEAR(sm.gate->x(), std::cos(-C) * screen::systemScale * 300, 1e-6);
        EXPECT_NEAR(sm.gate->y(), std::sin(-C) * screen::systemScale * 300, 1e-6);
        EXPECT_NEAR(std::hypot(sm.gate->x(), sm.gate->y()), 6000, 1e-6);
    }
    // Its gates ask their jumps of the table the manager was handed.
    EXPECT_EQ(&sm.gate->jumpHooks(), &jumps);
    EXPECT_EQ(&sm.gateHooks(), &jumps);

    // A record whose far side is unknown ends the search: no gate, even with a later match.
    gates = {GatesInfo{"Beta", "Nowhere", true, true}, GatesInfo{"Beta", "Gamma", true, true}};
    // Holds the last gate, so its mark can be read once the manager has let go of it.
    const auto previous = sm.gate;
    enter(sm, "Beta", beta);
    EXPECT_FALSE(sm.gate);
    EXPECT_TRUE(previous->killMe);
}

} // namespace
