// Arrival in a system: its place, its rings, the seeded placing of its events
// and of events sent by other parts of the game; the random event model.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "assets/DBs.h"
#include "data/ShipLevel.h"
#include "data/StationDBItem.h"
#include "system/Arena/ArenaLevel.h"
#include "system/SystemEvents/StarSystemEventPlace.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "system/SystemEvents/SystemRange.h"
#include "system/chances/PlanetConfig.h"
#include "data/CharacterType.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "assets/RoutePoint.h"

using eventtest::EventWorld;
using ET = StarSystemEventType;
using EP = StarSystemEventPlace;

namespace {

// Turns an offset from Sol in light years into sector coordinates by dividing by yearsInPixel.
// Rounding to whole pixels can shift the point by up to half a pixel on either axis, so distances
// passed in should not sit right on a limit.
RoutePoint arrivalPoint(const std::string& name, double lyFromSolX, double lyFromSolY = 0) {
    RoutePoint p;
    p.name = name;
    p.secX = static_cast<int32_t>(std::lround(GalaxyCoords::startX + lyFromSolX / GalaxyCoords::yearsInPixel));
    p.secY = static_cast<int32_t>(std::lround(GalaxyCoords::startY + lyFromSolY / GalaxyCoords::yearsInPixel));
    p.security = &SystemSafety::High;
    return p;
}

// A star with two planets (group 0) and a far star with one planet (group 1).
EventManager::Planets arrivalBodies() {
    // Hands back bodies that point at their centre through a raw pointer. The shared pointers in
    // the returned list keep those centres alive, so the list must outlive any use of
    // centerObject.
    EventManager::Planets out;
    // Returns the raw pointer so that a star can serve as the centre of later bodies, which is why
    // a star is added before its planets. The pointer stays valid when the vector grows, since
    // only the shared pointers move.
    auto add = [&](int group, int index, double x, double orbit, PlanetConfig* center) {
        auto p = std::make_shared<PlanetConfig>(nullptr, x, 0, false, 0, 0, 0, 1u);
        p->group = group;
        p->indexInGroup = index;
        p->x_real = x;
        p->orbitTo = orbit;
        p->centerObject = center;
        out.push_back(p);
        return p.get();
    };
    PlanetConfig* star = add(0, 0, 0, 0, nullptr);
    // The outer planet in the list gets the smaller orbit, 120 against 300, which lets the ring
    // test tell the last body's orbit from the largest one.
    add(0, 1, 400, 300, star);
    add(0, 2, 900, 120, star);
    PlanetConfig* far = add(1, 0, 60000, 0, nullptr);
    add(1, 1, 60200, 40, far);
    return out;
}

// Gives the named system a single station at 5000, 5000. The placing test measures its distances
// from that same point, so the two must change together.
void stationsIn(const std::string& system) {
    auto st = std::make_shared<StationDBItem>("Port " + system, system, nullptr, "", 0);
    st->x = 5000;
    st->y = 5000;
    DBs::STATIONS({st});
}

} // namespace

TEST(EventModel, CandidatesFollowThePlace) {
    auto names = [](const EP* place) {
        std::string s;
        // Joins the names in list order, so the checks pin the order as well as the members. Order
        // matters because a kind is drawn by its position in this list.
        for (const ET* t : StarSystemEvent::Candidates(place)) s += std::string(t->_typeName) + " ";
        return s;
    };
    EXPECT_EQ(names(&EP::DeepSpace), "Shipwreck NPCRefueling NPCRepair AnglerVsNPC ZentarksVsAngler ");
    EXPECT_EQ(names(&EP::NearSpace), "Shipwreck NPCRefueling NPCRepair ");
    EXPECT_EQ(names(&EP::HabitableBubble),
              "Shipwreck PirateActivity PirateVsNPC NPCRefueling NPCRepair PirateVsLaw ");
    EXPECT_EQ(names(&EP::AnySpace), "Shipwreck NPCRefueling NPCRepair ");
    EXPECT_EQ(StarSystemEvent::Candidates(&EP::HandMade).size(), 10u);
    EXPECT_STREQ(ET::NPCKillContract._typeName, "NPCKillContrcat");
}

// The expected kinds fit the draw times the number of candidates, rounded down. In deep space,
// with five candidates, 0.7 * 5 = 3.5 gives index 3, AnglerVsNPC; in the habitable bubble, with
// six, 0.2 * 6 = 1.2 gives index 1, PirateActivity.
TEST_F(EventWorld, GenerateTakesItsKindUnseededAndItsNumbersSeeded) {
    struct Case {
        const EP* place;
        double kindDraw;
        const ET* type;
        int seededDraws;  // draws of the shared generator besides pilot names
    };
    const Case cases[] = {
        {&EP::DeepSpace, 0.0, &ET::Shipwreck, 1},
        {&EP::DeepSpace, 0.99, &ET::ZentarksVsAngler, 1},
        {&EP::DeepSpace, 0.7, &ET::AnglerVsNPC, 1},
        {&EP::HabitableBubble, 0.2, &ET::PirateActivity, 1},
        {&EP::HabitableBubble, 0.9, &ET::PirateVsLaw, 1},
        {&EP::NearSpace, 0.5, &ET::NPCRefueling, 2},
    };
    for (const Case& c : cases) {
        // The kind's draw stands first because it is the first value taken from this source. The
        // index wraps round, so further draws never run past the end.
        std::vector<double> draws = {c.kindDraw, 0.1, 0.6, 0.3, 0.9};
        size_t k = 0;
        // The source refers to this pass's own draws and k, so each pass installs a new one.
        engine::Random::setSource([&] { return draws[k++ % draws.size()]; });
        auto ev = StarSystemEvent::Generate(c.place);
        ASSERT_TRUE(ev);
        EXPECT_EQ(ev->type, c.type) << c.kindDraw;
        EXPECT_EQ(ev->place, c.place);
        // Anglers have no character, so their side holds CharacterType::None: both sides in the
        // fight with Zentarks, only the pirate side when the victim is an ordinary pilot.
        if (c.type == &ET::ZentarksVsAngler) {
            EXPECT_EQ(ev->shipNPC, ShipType::SARF_SCOUT);
            EXPECT_EQ(ev->Pirate_char, &CharacterType::None);
            EXPECT_EQ(ev->NPC_char, &CharacterType::None);
        } else if (c.type == &ET::AnglerVsNPC) {
            EXPECT_EQ(ev->Pirate_char, &CharacterType::None);
            EXPECT_NE(ev->NPC_char, &CharacterType::None);
        } else if (c.type == &ET::PirateVsLaw) {
            EXPECT_EQ(ev->nameNPC, "Police Forces");
        } else if (c.type == &ET::PirateActivity) {
            EXPECT_GE(ev->shipPirateSupport, 2);
            EXPECT_LE(ev->shipPirateSupport, 4);
            // A band is rated one step above the danger of its leading ship alone.
            EXPECT_EQ(ev->dangerousLevel, StarSystemEvent::PirateDanger(ev->shipPirate) + 1);
        } else if (c.type == &ET::NPCRefueling) {
            EXPECT_GE(ev->param1, 2);
            EXPECT_LE(ev->param1, 4);
        }
    }
}

TEST_F(EventWorld, PlaceFollowsStationsAndDistances) {
    // Stations decide first: at 5000 light years the system still counts as habitable. Without
    // stations distance decides, near at 200 and deep at 600.
    EXPECT_EQ(EventManager::PlaceOf(arrivalPoint("A", 5000), true), &EP::HabitableBubble);
    EXPECT_EQ(EventManager::PlaceOf(arrivalPoint("A", 200), false), &EP::NearSpace);
    EXPECT_EQ(EventManager::PlaceOf(arrivalPoint("A", 600), false), &EP::DeepSpace);
    // Near the void point, far from Sol.
    RoutePoint nearVoid;
    nearVoid.secX = 973 + 2;
    nearVoid.secY = 1682;
    // Makes sure the point is too far from Sol to be near space on that account, so the result
    // below can come only from the void point.
    ASSERT_GT(std::hypot(nearVoid.secX - GalaxyCoords::startX, nearVoid.secY - GalaxyCoords::startY) *
                  GalaxyCoords::yearsInPixel, 300);
    EXPECT_EQ(EventManager::PlaceOf(nearVoid, false), &EP::NearSpace);
}

TEST_F(EventWorld, RingsKeepGroupsWithBodies) {
    // The first group's ring takes its number and size from the last planet, index 2 with orbit
    // 120, not from the wider orbit of 300. The size is scaled by systemScale, while the second
    // ring's centre keeps the star's plain x of 60000.
    const auto rings = EventManager::Rings(arrivalBodies());
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].orbitGroupId, 2);
    EXPECT_DOUBLE_EQ(rings[0].orbitMax, 120 * screen::systemScale);
    EXPECT_DOUBLE_EQ(rings[1].centerX, 60000);
    EXPECT_TRUE(EventManager::Rings({}).empty());
}

TEST_F(EventWorld, ArrivalPlacesSeededEventsApartFromStationsAndEachOther) {
    stationsIn("Testa");
    // Must come before onSystemChanged, which gets only the bodies: the system's name, and with it
    // the station, is known from this call.
    em->CheckSystemChange(arrivalPoint("Testa", 10));
    for (uint32_t seed : {1u, 2u, 3u, 77u, 1234u}) {
        Rndm::seed(seed);
        Rndm::reset();
        // Looks ahead at the first seeded number, then rewinds so the arrival draws the same one.
        // That number sets the upper limit on events: 0.2 allows three, 0.4 two and 0.8 one. Fewer
        // may appear, but at least one must.
        const double g = Rndm::Float(0, 1);
        Rndm::reset();
        em->onSystemChanged(arrivalBodies());
        ASSERT_TRUE(EventManager::events);
        const auto& evs = *EventManager::events;
        const size_t most = g <= 1.0 / 3 ? 3 : g <= 0.5 ? 2 : 1;
        EXPECT_LE(evs.size(), most) << seed;
        EXPECT_GE(evs.size(), 1u) << seed;
        EXPECT_EQ(em->place, &EP::HabitableBubble);
        for (size_t a = 0; a < evs.size(); ++a) {
            EXPECT_TRUE(evs[a]->point);
            // The marker holds the position divided by the scale, and the cast cuts towards zero
            // instead of rounding.
            EXPECT_EQ(evs[a]->point->X, static_cast<int32_t>(evs[a]->x / screen::systemScale));
            // Distances are compared squared, so 10000 means at least 100 units from the station;
            // the inner loop asks the same of each pair of events.
            EXPECT_GE(std::pow(evs[a]->x - 5000.0, 2) + std::pow(evs[a]->y - 5000.0, 2), 10000);
            for (size_t b = a + 1; b < evs.size(); ++b)
                EXPECT_GE(std::pow(evs[a]->x - evs[b]->x, 2) + std::pow(evs[a]->y - evs[b]->y, 2), 10000.0);
        }
    }
}

TEST_F(EventWorld, ArrivalDrawsArePinnedForAFixedSeed) {
    stationsIn("Testa");
    em->CheckSystemChange(arrivalPoint("Testa", 10));
    std::vector<double> kinds = {0.2, 0.1, 0.1, 0.5, 0.5, 0.2, 0.1, 0.1};
    size_t k = 0;
    // Kinds come from this unseeded source and positions from the seeded one, so both must be
    // fixed before the result can be compared as text.
    engine::Random::setSource([&] { return kinds[k++ % kinds.size()]; });
    Rndm::seed(120);
    Rndm::reset();
    em->onSystemChanged(arrivalBodies());
    ASSERT_TRUE(EventManager::events);
    std::string got;
    for (const auto& ev : *EventManager::events)
        got += std::string(ev->type->_typeName) + "@" + std::to_string(ev->x) + "," + std::to_string(ev->y) + " ";
    // The pointer tells how far the seeded sequence was read. Adding, dropping or reordering a
    // draw in the arrival code shows up here or in the positions.
    got += "draws=" + std::to_string(Rndm::pointer());
    EXPECT_EQ(got, "Shipwreck@62482,-13845 PirateActivity@-5634,-14673 draws=12");
}

TEST_F(EventWorld, ASystemWithoutRingsGetsNoEventAndAReloadOnlyClears) {
    stationsIn("Testa");
    em->CheckSystemChange(arrivalPoint("Testa", 10));
    Rndm::seed(3);
    Rndm::reset();
    // No bodies means no rings to place events on. The list must still exist and be empty, not
    // null.
    em->onSystemChanged({});
    ASSERT_TRUE(EventManager::events);
    EXPECT_TRUE(EventManager::events->empty());
    em->onSystemChanged(arrivalBodies());
    EXPECT_FALSE(EventManager::events->empty());
    // On a reload the events of the previous arrival go and no new ones come, even though the
    // bodies would allow them. The flag is static, so it is put back at the end for the tests that
    // follow.
    Universe::isReload = true;
    em->onSystemChanged(arrivalBodies());
    EXPECT_TRUE(EventManager::events->empty());
    Universe::isReload = false;
}

TEST_F(EventWorld, ArrivalInTheArenaSystemAddsTheArenaEvent) {
    ArenaLevel level;
    level.systemName = "Testa";
    level.Bots = {ArenaBot(ShipType::ATOM, &ShipLevel::Level4, "", 5)};
    // A ladder of one level, whose system name matches the arrival point, replaces the real one.
    // The event takes its ship and pilot level from that level's first bot.
    ArenaLevel::Levels = {level};
    em->CheckSystemChange(arrivalPoint("Testa", 10));
    em->onSystemChanged(arrivalBodies());
    const StarSystemEvent* arena = nullptr;
    for (const auto& ev : *EventManager::events)
        if (ev->type == &ET::Arena) arena = ev.get();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->shipPirate, ShipType::ATOM);
    EXPECT_EQ(arena->Pirate_level, &ShipLevel::Level4);
    EXPECT_EQ(arena->dangerousLevel, 5);
    // A position of 0, 0 stands for not yet placed, so one non-zero coordinate shows that the
    // arrival gave the event a place.
    EXPECT_TRUE(arena->x != 0 || arena->y != 0);
    Save::current->_extra->arenaLVL = 1;  // past the ladder: no arena event
    em->onSystemChanged(arrivalBodies());
    for (const auto& ev : *EventManager::events) EXPECT_NE(ev->type, &ET::Arena);
}

TEST_F(EventWorld, CreatedEventsArePlacedInTheBandOrKeepTheirPosition) {
    em->CheckSystemChange(arrivalPoint("Empty", 100));
    // Arriving without bodies leaves the list empty, so the count of two at the end covers just
    // the events sent below.
    em->onSystemChanged({});
    auto placed = std::make_shared<StarSystemEvent>();
    placed->type = &ET::Intimidate;
    // The event is handled before the dispatch returns, which is why its marker can be checked on
    // the next line.
    engine::Bus::get().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, placed);
    ASSERT_TRUE(placed->point);
    const double r = std::hypot(placed->x, placed->y);
    // Positions are whole numbers, and cutting both coordinates can move the distance by less than
    // 1.5 units; the margin of 2 covers that.
    EXPECT_GE(r, 500 * screen::systemScale - 2);
    EXPECT_LE(r, 1100 * screen::systemScale + 2);
    auto kept = std::make_shared<StarSystemEvent>();
    kept->type = &ET::Intimidate;
    // One non-zero coordinate is enough to keep the position: x stays 250 and y stays 0, with no
    // move into the band.
    kept->x = 250;
    engine::Bus::get().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, kept);
    EXPECT_EQ(kept->x, 250);
    EXPECT_EQ(kept->y, 0);
    EXPECT_EQ(kept->point->X, static_cast<int32_t>(250 / screen::systemScale));
    EXPECT_EQ(EventManager::events->size(), 2u);
}
