/*
 * Drives the star-system map through its public parts and checks what it draws, selects and writes
 * in its bottom panel. Each test builds bodies and objects by hand, hands them to Draw, and then
 * reads the images, the selection or the panel texts. Gates and system events do not go through
 * Draw's arguments: they come from functions set on the links object the map shares with the test,
 * so these must be set before Draw. Closing the map, the ship marker pool and the absence of names
 * on the map itself are covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/text/TextField.h"
#include "objects/GameObject.h"
#include "objects/Stations/StationBase.h"
#include "data/PlanetType.h"
#include "objects/ui/MapLinks.h"
#include "objects/ui/MapRoundButton.h"
#include "objects/ui/PlanetSystemMapMarker.h"
#include "base/Text.h"
#include "base/screen.h"
#include "support/GlFixture.h"
#include "system/Events.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "system/chances/PlanetConfig.h"
#include "data/ArrowTarget.h"
#include "universe/systemMapInfo.h"
#include "universe/PlanetSystemMap.h"
#include "universe/maps/MapTestEnv.h"

namespace {

// Gives each test a fresh map of 960 x 540 on the stage, with world and screen reset before and
// after it.
class SystemMapTest : public testing_support::GlFixture {
protected:
    // The screen size and the cleared world must be in place before the map is constructed, and
    // the links must exist to be passed to it.
    void SetUp() override {
        GlFixture::SetUp();
        screen::reset();
        screen::width = 960;
        screen::height = 540;
        maptest::resetWorld();
        links = std::make_shared<MapLinks>();
        map = std::make_shared<PlanetSystemMap>(960, 540, links);
        stage().addChild(map);
    }
    // The map is destroyed and released while the statics and the graphics fixture still exist;
    // the base class is torn down last.
    void TearDown() override {
        if (map) map->Destroy();
        map = nullptr;
        maptest::resetWorld();
        screen::reset();
        GlFixture::TearDown();
    }
    // The fixed names A and Alpha are what the expected panel lines end in. `center` is a raw
    // pointer, so the caller keeps the star alive in a local for as long as the body is used.
    std::shared_ptr<PlanetConfig> body(const PlanetType* type, double x, double y, bool discovered, int32_t group = 0,
                                       int32_t index = 0, PlanetConfig* center = nullptr) {
        auto p = std::make_shared<PlanetConfig>(type, x, y, false, 300, -1, -1, 1);
        p->discovered = discovered;
        p->group = group;
        p->indexInGroup = index;
        p->centerObject = center;
        p->shortName = "A";
        p->fullName = "Alpha";
        return p;
    }
    std::string nameLine() const { return map->panel->PlanetNameText->text(); }

    std::shared_ptr<MapLinks> links;
    std::shared_ptr<PlanetSystemMap> map;
};

// The scale fits the farthest body into half the screen height, 540 / 2 = 270, but never exceeds
// 1. Zoom runs from 1 up to the value where zoom times scale reaches 1.
TEST_F(SystemMapTest, ScaleFollowsTheFarthestBodyAndZoomStaysInItsLimits) {
    auto star = body(PlanetType::StarG_WhiteYellow, 0, 0, true);
    map->Draw({star, body(PlanetType::planetRocky, 0.5, 0, true, 0, 1, star.get())}, PlanetSystemMap::Objects{});
    EXPECT_DOUBLE_EQ(map->distMultiplier, 1);   // everything within one unit: the cap
    map->SetZoom(0.5);
    EXPECT_DOUBLE_EQ(map->zoom, 1);
    // The scale is already 1 here, so the upper limit equals the lower one and 8 falls back to 1.
    map->SetZoom(8);
    EXPECT_DOUBLE_EQ(map->zoom, 1);

    auto far = body(PlanetType::planetIcy, 40000, 0, true, 0, 1, star.get());
    map->Draw({star, far}, PlanetSystemMap::Objects{});
    EXPECT_DOUBLE_EQ(map->distMultiplier, 270.0 / 40000);
    // The scale is 270 / 40000 = 0.00675, so the limit is 1 / 0.00675, about 148.1: 128 is
    // accepted as it is, while 1e6 below is cut to the limit.
    map->SetZoom(128);
    EXPECT_DOUBLE_EQ(map->zoom, 128);
    ASSERT_EQ(map->images.size(), 2u);
    EXPECT_NEAR(map->images[0]->scale(), 0.3, 1e-12);
    map->SetZoom(1e6);
    EXPECT_NEAR(map->zoom * map->distMultiplier, 1, 1e-12);
}

TEST_F(SystemMapTest, UndiscoveredBodiesStayHiddenWithoutAnAnalyser) {
    auto star = body(PlanetType::StarG_WhiteYellow, 100, 0, true);
    // The unknown planet lies at 0, 0 and the known star 100 away. The panel must show a dash,
    // neither giving the planet away nor naming the star instead.
    auto hidden = body(PlanetType::planetEarth, 0, 0, false, 0, 1, star.get());
    map->Draw({star, hidden}, PlanetSystemMap::Objects{});
    EXPECT_EQ(map->images.size(), 1u);   // no image and no orbit for the unknown planet
    EXPECT_EQ(map->FindSelection(), nullptr);
    EXPECT_EQ(nameLine(), "-");
}

TEST_F(SystemMapTest, TheFirstStarOfEachGroupWearsAHalo) {
    // Two stars share group 0 and one stands alone in group 1. That makes two halos, for a and c;
    // b has index 1 in its group and gets none, so the other four of the six stay hidden.
    auto a = body(PlanetType::StarG_WhiteYellow, -5, 0, true, 0, 0);
    auto b = body(PlanetType::StarM_RedDwarf, 5, 0, true, 0, 1);
    auto c = body(PlanetType::StarK_YellowOrange, 10000, 0, true, 1, 0);
    map->Draw({a, b, c}, PlanetSystemMap::Objects{});
    ASSERT_EQ(PlanetSystemMap::starHalos.size(), 6u);
    std::vector<bool> shown;
    for (auto& h : PlanetSystemMap::starHalos) shown.push_back(h->visible());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(nameLine(), "SystemObjectsTypeStar A Alpha");
}

// A belt (chosen on the map by the station it holds) is named as a belt: by
// its own name, or by its kind when nameless, never as a planet.
TEST_F(SystemMapTest, ABeltIsNotCalledAPlanet) {
    auto star = body(PlanetType::StarG_WhiteYellow, 10000, 10000, true, 0, 0);
    auto station = std::make_shared<StationBase>();
    station->Name = "Dogstar Exchange";
    // The number 1 agrees with both the belt's place in the list and its index in the group, and
    // so ties the station to it.
    station->planetID = 1;
    // The first pass has a name to show, the second none, which forces the fallback to the kind's
    // own name.
    for (const std::string& fullName : {std::string("Sirius Belt"), std::string()}) {
        auto belt = body(PlanetType::Asteroids, 0, 0, true, 0, 1, star.get());
        belt->shortName = "";
        belt->fullName = fullName;
        map->Draw({star, belt}, PlanetSystemMap::Objects{station});
        EXPECT_EQ(map->FindSelection(), station);
        EXPECT_EQ(nameLine(), fullName.empty() ? PlanetType::Asteroids->Name() : fullName);
    }
    // The same station at a rocky planet gives the ordinary planet line, so the belt wording
    // depends on the body's type and not on the station.
    auto planet = body(PlanetType::planetRocky, 0, 0, true, 0, 1, star.get());
    map->Draw({star, planet}, PlanetSystemMap::Objects{station});
    map->FindSelection();
    EXPECT_EQ(nameLine(), "SystemObjectsTypePlanet A Alpha");
}

TEST_F(SystemMapTest, TheGateCanBeChosenAsTheDestination) {
    auto gateObj = std::make_shared<GameObject>(0, 0);
    gateObj->Name = "Gate";
    // The map holds the same links object, so a function set after its construction is still
    // found. Draw gets no objects here; the gate can only come from this link.
    links->systemGate = [gateObj] { return MapLinks::Gate{gateObj, "Sol"}; };
    auto star = body(PlanetType::StarG_WhiteYellow, 3000, 0, true);
    map->Draw({star}, PlanetSystemMap::Objects{});
    EXPECT_EQ(map->FindSelection(), gateObj);
    EXPECT_EQ(nameLine(), "GateOnMap");
    EXPECT_EQ(map->panel->PlanetInfo->text(), "GatesDestination: Sol");
    EXPECT_EQ(map->panel->PlanetInfo->text_field->format().color, 0xA083F7u);

    std::string arrowText;
    int owner = 0;
    // The arrow text is checked right after the press, so the event has to be delivered during
    // Press() itself.
    engine::Bus::get().addEventListener(Events::SET_ARROW_TO_OBJECT, &owner, [&](engine::Event& e) {
        if (auto* a = e.dataAs<std::shared_ptr<ArrowTarget>>()) arrowText = (*a)->arrowText;
    });
    map->SelectBTN->Press();
    EXPECT_EQ(arrowText, "Gate");
    EXPECT_FALSE(map->visible());
}

// The marker's tint and the panel's text colour are separate: a shipwreck and a station attack
// share the tint FFCB3B but differ in text colour. The first three kinds show just the level, the
// last three add words of their own.
TEST_F(SystemMapTest, EventsAreTintedByKindAndNamedWhenChosen) {
    using K = StarSystemEventType;
    const struct {
        const StarSystemEventType* kind;
        uint32_t tint;
        const char* info;
        uint32_t infoColour;
    } cases[] = {
        {&K::Shipwreck, 0xFFCB3B, "SystemObjectsEventLevel: 3", 0xFFE837},
        {&K::NPCKillContract, 0x5ACBED, "SystemObjectsEventLevel: 3", 0xFFE837},
        {&K::AlienBugsSpawn, 0x5ACBED, "SystemObjectsEventLevel: 3", 0xFFE837},
        {&K::PirateMission, 0x5ACBED, "SystemObjectsEventLevel: 3 MissionTargetEvent", 0x83D2F7},
        {&K::PirateStationAttack, 0xFFCB3B, "SystemObjectsEventLevel: 3 StationAssaultType", 0x83D2F7},
        {&K::Arena, 0xA083F7, "SystemObjectsEventLevel: 3 Arena_Event", 0xA083F7},
    };
    auto star = body(PlanetType::StarG_WhiteYellow, 3000, 0, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind->Name());
        auto marker = std::make_shared<GameObject>(0, 0);
        // Captures the marker and the case by reference, so it is valid for this pass only. The
        // next pass, or the assignment after the loop, replaces it before Draw asks for events
        // again.
        links->systemEvents = [&] {
            MapLinks::SystemEvent e;
            e.point = marker;
            e.type = c.kind->Name();
            e.dangerousLevel = 3;
            return std::vector<MapLinks::SystemEvent>{e};
        };
        map->Draw({star}, PlanetSystemMap::Objects{});
        // One image for the star and one for the event. The event's comes last, which is why
        // back() is tested for the tint.
        ASSERT_EQ(map->images.size(), 2u);
        EXPECT_EQ(map->images.back()->color(), c.tint);
        EXPECT_EQ(map->FindSelection(), marker);
        EXPECT_EQ(nameLine(), "SystemObjectsEvent");
        EXPECT_EQ(map->panel->PlanetInfo->text(), c.info);
        EXPECT_EQ(map->panel->PlanetInfo->text_field->format().color, c.infoColour);
    }
    // An ended event is neither drawn nor chosen.
    links->systemEvents = [] {
        MapLinks::SystemEvent e;
        e.point = std::make_shared<GameObject>(0, 0);
        e.ended = true;
        return std::vector<MapLinks::SystemEvent>{e};
    };
    map->Draw({star}, PlanetSystemMap::Objects{});
    EXPECT_EQ(map->images.size(), 1u);
    // With the event left out, the selection falls to the star, although it lies 3000 away.
    map->FindSelection();
    EXPECT_EQ(nameLine(), "SystemObjectsTypeStar A Alpha");
}

// On an empty map Select and Info have no target and must leave it open, while Exit closes it
// regardless. The gate test shows the other half, where Select closes the map.
TEST_F(SystemMapTest, ButtonsCloseTheMapOnlyWhenThereIsSomethingToChoose) {
    map->Draw(PlanetSystemMap::Bodies{}, PlanetSystemMap::Objects{});
    map->OnButtonEndTouch("SystemMapSelect");
    EXPECT_TRUE(map->visible());
    map->OnButtonEndTouch("SystemMapInfo");
    EXPECT_TRUE(map->visible());
    map->ExitBTN->Press();
    EXPECT_FALSE(map->visible());
}

// Follows one marker through its life: taken for an object, dropped when that object is no longer
// rendered, then handed out again for another.
TEST_F(SystemMapTest, ShipMarkersGoBackToThePoolAndAreReused) {
    auto thing = std::make_shared<GameObject>(10, 10);
    thing->rendered = true;
    auto m = PlanetSystemMapMarker::Get(thing);
    map->filterLayer->addChild(m);
    // Not a ship: no icon at all.
    EXPECT_FALSE(m->_imgRed->visible() || m->_imgWhite->visible() || m->_imgYellow->visible());
    m->Update(0.1);
    EXPECT_FALSE(m->killMe);
    thing->rendered = false;
    // This update must do three things: flag the marker, take it off its layer and put it into the
    // cache exactly once.
    m->Update(0.1);
    EXPECT_TRUE(m->killMe);
    EXPECT_EQ(m->parent(), nullptr);
    ASSERT_EQ(PlanetSystemMapMarker::cache.size(), 1u);
    auto other = std::make_shared<GameObject>(0, 0);
    auto again = PlanetSystemMapMarker::Get(other);
    // The very same marker comes back, with its kill flag cleared and its target changed. A flag
    // left set would mark the reused marker as finished from the start.
    EXPECT_EQ(again, m);
    EXPECT_FALSE(again->killMe);
    EXPECT_EQ(again->target(), other);
    EXPECT_TRUE(PlanetSystemMapMarker::cache.empty());
}

} // namespace

namespace {
// The texts shown in `o` and below it, leaving out the subtree of `skip`.
void textsBelow(engine::DisplayObject* o, engine::DisplayObject* skip, std::vector<std::string>& out) {
    // Stopping at `skip` leaves out everything beneath it as well, so the panel's own texts are
    // not collected.
    if (!o || o == skip) return;
    if (auto* t = dynamic_cast<Text*>(o)) out.push_back(t->text());
    // Visibility is not looked at, so a name in a hidden label counts too.
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i) textsBelow(c->getChildAt(i), skip, out);
}
} // namespace

// The map names nothing beside its bodies and stations: the name of the
// selected object stands in the bottom panel only.
TEST_F(SystemMapTest, NamesStandOnlyInTheBottomPanel) {
    auto star = body(PlanetType::StarG_WhiteYellow, 0, 0, true);
    // These names differ from the A and Alpha given by body(), so a hit can only come from the
    // `name` field.
    star->name = "Helios";
    auto planet = body(PlanetType::planetRocky, 0.5, 0, true, 0, 1, star.get());
    planet->name = "Terra";
    auto station = std::make_shared<GameObject>(0, 0);
    station->Name = "Dock Nine";
    map->Draw({star, planet}, PlanetSystemMap::Objects{station});
    std::vector<std::string> texts;
    textsBelow(map.get(), map->panel, texts);
    for (const std::string& t : texts) {
        // Searches within each text, so a name inside a longer label is caught as well.
        EXPECT_EQ(t.find("Helios"), std::string::npos) << t;
        EXPECT_EQ(t.find("Terra"), std::string::npos) << t;
        EXPECT_EQ(t.find("Dock Nine"), std::string::npos) << t;
    }
}
