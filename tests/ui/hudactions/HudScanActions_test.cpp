// Scanning and discovery of a system's bodies (more than 32 of them), and the
// verdict tables of the planet and station-port actions.
#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../hud/HudTestEnv.h"
#include "data/PlanetType.h"
#include "objects/Stations/StationBase.h"
#include "objects/Stations/StationOrbital.h"
#include "data/StationPurposeType.h"
#include "data/StationType.h"
#include "system/Save/Module.h"
#include "system/Tasks/ExpeditionEvent.h"
#include "system/Tasks/ExpeditionType.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ScanData.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/chances/PlanetConfig.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PlanetScanner.h"
#include "system/modules/VehicleHangar.h"
#include "engine/text/TextField.h"
#include "engine/ui/StackScreenNavigator.h"
#include "render/Render.h"
#include "base/lang.h"
#include "data/ArrowTarget.h"
#include "data/ButtonNames.h"
#include "ui/hud/HudTargetArrow.h"
#include "ui/PlanetArrowInactive.h"
#include "ui/SelectionSQ.h"
#include "ui/MarketMenu.h"
#include "ui/hud/HudPlanetActions.h"
#include "ui/hud/HudScanning.h"
#include "ui/hud/HudScreenData.h"
#include "ui/hud/HudScreens.h"
#include "ui/hud/HudStationActions.h"
#include "ui/hud/HudWorldHandlers.h"
#include "ui/skin/MetalWorksMobileTheme.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/PlanetManager.h"
#include "assets/RoutePoint.h"

namespace {

using hud_test::HudTest;

// Both the HUD and a second ScanData are asked about this one system, so records of two games can
// be compared for the same place.
constexpr uint32_t kSystemId = 0x00A0B003;
// Above 32 on purpose: bodies 32 to 39 have no bit of their own in an entry's 32-bit mask. The
// tests name bodies 5, 33, 34 and 35 directly, so lowering this count breaks them.
constexpr int kBodies = 40;

// Adds to the HUD fixture a galaxy map with a current point, a system of bodies and a record of
// what the bus carried. Tests act through the bus or the HUD's helpers, then read the save, the
// message panel and these logs.
class HudScanTest : public HudTest {
public:
    // The base set-up goes first because it resets the bus and the texts; listeners or texts added
    // before it would be lost.
    void SetUp() override {
        HudTest::SetUp();
        makeShip();
        makeHud();
        HudScreenData::reset();
        // Refusals are compared word for word with these texts. Some are joined with the base
        // fixture's: "No module: " and "planet scanner" give "No module: planet scanner".
        for (auto [k, v] : std::vector<std::pair<const char*, const char*>>{
                 {"PlanetScanAlreadyDone", "Already scanned"}, {"LandingNotAllow", "No landing here"},
                 {"ModuleSubTypePlanetScanner", "planet scanner"}, {"ModuleSubTypePlanetaryVehicle", "rover"},
                 {"OwnStationDamaged", "Station damaged"}, {"OwnStationSubModuleNoneError", "Not built"}})
            lang::dic[k] = v;
        // Has to exist before far(), which writes the map's current point.
        galaxy = std::make_unique<GalaxyMap>(nullptr);
        far(true);
        // Records the names the HUD announces and also those a test sends itself through end().
        // The pointer form of any_cast gives null for another payload type, so such events are
        // passed over.
        engine::Bus::get().addEventListener(Events::BUTTON_END_TOUCH, this, [this](engine::Event& e) {
            if (auto* s = std::any_cast<std::string>(&e.data())) sent.push_back(*s);
        });
        // The payload has to be exactly an int32_t; any_cast does not convert between integer
        // types.
        engine::Bus::get().addEventListener(Events::PLANET_START_SCAN, this, [this](engine::Event& e) {
            if (auto* i = std::any_cast<int32_t>(&e.data())) scanStarts.push_back(*i);
        });
    }
    // The map goes while the HUD still stands; the base then takes down the HUD and resets the
    // bus, which still holds the two listeners that capture this fixture.
    void TearDown() override {
        galaxy.reset();
        MetalWorksMobileTheme::releaseShared();   // a port host made by a test styled itself with it
        HudTest::TearDown();
    }
    // The current system stands far from Sol (true) or at Sol.
    // (The galaxy map's current point, which the scans read.)
    void far(bool isFar) {
        // A new point is set on each call, so a test can change the distance midway, as the scan
        // test does to compare paid with unpaid scans.
        auto p = std::make_shared<RoutePoint>();
        p->secX = GalaxyMap::startX + (isFar ? 100 : 0);
        p->secY = GalaxyMap::startY;
        p->name = "Here";
        galaxy->PointCurrent = p;
    }
    // A system of kBodies bodies along the x axis, body i at i * 1000 units;
    // body 5 is an asteroid belt and the last one a star.
    void makeSystem() {
        std::vector<std::shared_ptr<PlanetConfig>> bodies;
        for (int i = 0; i < kBodies; ++i) {
            // The belt and the star are the two exceptions the tests need: the belt is left out of
            // the mapping total and refuses landing, the star is discovered at any distance. The
            // other 38 bodies are rocky.
            const PlanetType* t = i == 5 ? PlanetType::Asteroids
                                  : i == kBodies - 1 ? PlanetType::StarM_RedDwarf
                                                     : PlanetType::planetRocky;
            auto p = std::make_shared<PlanetConfig>(t, i * 50.0, 0, false, 300, 0, 0, 1000u + i);
            // Positions are written directly, so distances are known beforehand: body 3 stands at
            // 3000 units, which is 150 light seconds at 20 units each.
            p->x_real = i * 1000.0;
            p->y_real = 0;
            // The full name is the one a completed scan announces, as in "Body 33"; the short name
            // differs so that a mix-up would show.
            p->fullName = "Body " + std::to_string(i);
            p->name = "B" + std::to_string(i);
            bodies.push_back(p);
        }
        // The id is given before the bodies. After both calls the tests use the HUD's
        // systemScanDataId to find the system's entry in the save.
        HudWorldHandlers::SystemIdChanged(*hud, kSystemId);
        HudWorldHandlers::SystemChanged(*hud, bodies);
    }
    // Looks in the record the save holds now, so the result changes if _scan is replaced. at()
    // throws when the id has no entry, which fails the test instead of reading a made-up one.
    VisitedStarSystem& entry() { return *Save::current->_scan->FreshData.at(hud->systemScanDataId); }
    uint32_t value() { return Save::current->_scan->FreshDataValue.at(hud->systemScanDataId); }
    // Puts a module in a slot in working order: undamaged and switched on both by hand and
    // automatically, so that a verdict does not turn on its state. The parameter hides the entry()
    // method in here.
    Module* fit(const BaseModule* entry, int32_t slot) {
        ship->modules->AddToSlotNew(entry, slot);
        Module* m = ship->modules->at(slot);
        m->integrityMax = 100;
        m->integrity = 100;
        m->IsOnManual(true);
        m->IsOnAuto(true);
        return m;
    }
    // Tells only that a name was sent at least once; a test that cares about repeats counts in the
    // log itself.
    bool sentName(const std::string& n) const { return std::find(sent.begin(), sent.end(), n) != sent.end(); }

    std::unique_ptr<GalaxyMap> galaxy;
    std::vector<std::string> sent;
    std::vector<int32_t> scanStarts;
};

// Follows three scans, of bodies 33, 1 and 2, through the mask, the value of the data, the
// announcements and the hunters' task events.
TEST_F(HudScanTest, CompletedScansTrackEveryBodyWithoutAliasing) {
    makeSystem();
    const int32_t cost = PlanetType::planetRocky->costDisc;
    std::vector<std::string> rewarded;   // the paid scans told to the planet hunters, by body type
    engine::Bus::get().addEventListener(Events::EXPEDITION_TASK_EVENT, &rewarded, [&](engine::Event& e) {
        // Two null checks are needed: one for a payload of another type, one for an empty shared
        // pointer.
        const auto* ev = std::any_cast<std::shared_ptr<ExpeditionEvent>>(&e.data());
        if (ev && *ev && (*ev)->type == &ExpeditionType::PlanetHunter) rewarded.push_back((*ev)->info);
    });
    HudScanning::OnPlanetScanCompleted(*hud, 33);
    EXPECT_TRUE(HudScanning::IsScanned(hud->systemScanDataId, 33));
    EXPECT_FALSE(HudScanning::IsScanned(hud->systemScanDataId, 1));   // 33 mod 32 is not touched
    // Body 33 counts as scanned though the mask stays zero, so scans past bit 31 are kept apart
    // from the entry.
    EXPECT_EQ(entry().scanned, 0u);
    EXPECT_EQ(value(), static_cast<uint32_t>(cost));   // bodies past 31 pay as the others
    EXPECT_TRUE(sentName(std::string(ButtonNames::BUTTON_ACTION_SCAN_PLANET_) + "Body 33"));
    EXPECT_TRUE(sentName(std::string(ButtonNames::BUTTON_ACTION_SCAN_PLANET_TYPE_) +
                         PlanetType::planetRocky->_typeName));
    EXPECT_FALSE(message("scanMoney").empty());

    HudScanning::OnPlanetScanCompleted(*hud, 1);
    // Body 1 sets bit 1, which is 2; body 2 below adds bit 2, so 2 + 4 gives 6.
    EXPECT_EQ(entry().scanned, 2u);
    EXPECT_EQ(value(), static_cast<uint32_t>(2 * cost));

    // Near Sol a scan pays nothing, but is still announced.
    far(false);
    // The panel is removed and its pointer cleared, so the next scan also shows that completing
    // one works without a message panel.
    hud->messages->Destroy();
    hud->messages = nullptr;
    HudScanning::OnPlanetScanCompleted(*hud, 2);
    EXPECT_EQ(value(), static_cast<uint32_t>(2 * cost));
    EXPECT_EQ(entry().scanned, 6u);
    const std::string rocky = PlanetType::planetRocky->_typeName;
    EXPECT_EQ(rewarded, (std::vector<std::string>{rocky, rocky}));   // the unpaid scan counts for nothing
}

// The scans past an entry's 32 bits belong to the game in play: a game loaded
// next, with its own record of the same system, starts without them.
TEST_F(HudScanTest, ScansPastTheMaskStayWithTheirGame) {
    // Body 40 is one past the last body, 39; marking goes by the entry id and the index alone, so
    // no such body is needed.
    makeSystem();
    const int32_t id = hud->systemScanDataId;
    HudScanning::MarkScanned(id, 40);
    ASSERT_TRUE(HudScanning::IsScanned(id, 40));
    // This copy of the shared pointer keeps the first record alive while the save points at the
    // other one.
    const auto first = Save::current->_scan;
    auto next = std::make_shared<ScanData>();
    // The two records number their entries separately and may give the same id, so the id alone
    // cannot tell the games apart.
    const int32_t nextId = next->GetDataId(kSystemId);
    Save::current->_scan = next;
    EXPECT_FALSE(HudScanning::IsScanned(nextId, 40));
    HudScanning::MarkScanned(nextId, 41);
    EXPECT_TRUE(HudScanning::IsScanned(nextId, 41));
    Save::current->_scan = first;   // the earlier game's record still holds its own
    EXPECT_TRUE(HudScanning::IsScanned(id, 40));
    EXPECT_FALSE(HudScanning::IsScanned(id, 41));
}

TEST_F(HudScanTest, DiscoveryFindsBodiesInRangeAndStarsAnywhere) {
    makeSystem();
    // The range is 2400 units, so bodies 0, 1 and 2 at 0, 50 and 100 light seconds are inside and
    // body 3 at 150 is outside.
    ship->info->PlanetScannerDistance = 120;   // light seconds; 1000 units are 50 ls
    hud->systemPlanets[35]->x_real = 1500;     // body 35 within range (75 ls)
    hud->shipX = 0;
    hud->shipY = 0;
    HudScanning::CheckMappedPlanets(*hud);
    // 40 bodies less the belt make 39.
    EXPECT_EQ(hud->total_to_map, kBodies - 1);   // the belt does not count
    EXPECT_EQ(hud->mapped, 0);                   // counted from the next pass
    for (int i : {0, 1, 2, 35, kBodies - 1}) EXPECT_TRUE(hud->systemPlanets[i]->discovered) << i;
    for (int i : {3, 4, 5, 34}) EXPECT_FALSE(hud->systemPlanets[i]->discovered) << i;
    // Bits 0, 1 and 2 only. Wrapped indexes would show here: 35 would set bit 3 and the star, 39,
    // would set bit 7.
    EXPECT_EQ(entry().discovered, 0b111u);       // body 35 does not set bit 3
    EXPECT_TRUE(HudScanning::IsDiscovered(hud->systemScanDataId, 35));
    EXPECT_TRUE(HudScanning::IsDiscovered(hud->systemScanDataId, kBodies - 1));
    const PlanetType& rocky = *PlanetType::planetRocky;
    // The life-zone price replaces the ordinary one and is not added to it. Four rocky bodies, 0,
    // 1, 2 and 35, are paid for, and the star once.
    const uint32_t each = HudScanning::InDiscoveryLifeZone(rocky) ? rocky.costLifeZone : rocky.costDisc;
    const PlanetType& star = *PlanetType::StarM_RedDwarf;
    const uint32_t starPay = HudScanning::InDiscoveryLifeZone(star) ? star.costLifeZone : star.costDisc;
    EXPECT_EQ(value(), 4 * each + starPay);
    HudScanning::CheckMappedPlanets(*hud);
    // The second pass counts what the first one found: the four rocky bodies and the star.
    EXPECT_EQ(hud->mapped, 5);
    EXPECT_EQ(value(), 4 * each + starPay);   // nothing is paid twice
}

// Checks every planet type against the bounds written out here. Both ends of a type's temperatures
// must lie inside, and the scan zone is one degree narrower at each end: a type starting at 273
// can qualify for discovery but not for a scan.
TEST_F(HudScanTest, LifeZonesDifferForScanAndDiscovery) {
    for (const PlanetType& t : PlanetType::Enum) {
        const bool scan = t.tempFrom >= 274 && t.tempTo <= 352;
        const bool disc = t.tempFrom >= 273 && t.tempTo <= 353;
        EXPECT_EQ(HudScanning::InScanLifeZone(t), scan) << t._typeName;
        EXPECT_EQ(HudScanning::InDiscoveryLifeZone(t), disc) << t._typeName;
    }
}

// Sends the scan and landing buttons for a chosen body and checks the refusal, the scan started or
// the landing. Body 33 is marked beforehand, so that body 1 can prove it is not taken for it.
TEST_F(HudScanTest, PlanetActionVerdicts) {
    makeSystem();
    HudScanning::MarkScanned(hud->systemScanDataId, 33);
    struct Case {
        const char* name;
        const char* action;
        int body;
        bool scanner, vehicle, landable;
        std::string messageKind, message;
        int scanStart;   // body whose scan starts, -1 none
    };
    // Each refusal is kept apart from the others. "no rover" has a willing surface, so only the
    // module is lacking; "belt" has both rover and surface, so the body's type refuses; "surface
    // refused" differs from "rocky" only in the link's answer.
    const Case cases[] = {
        {"no scanner", ButtonNames::BUTTON_ACTION_PLANET_SCAN, 34, false, false, false, "scanErr",
         "No module: planet scanner", -1},
        {"scanned body", ButtonNames::BUTTON_ACTION_PLANET_SCAN, 33, true, false, false, "scanErr", "Already scanned", -1},
        {"body 1 is not body 33", ButtonNames::BUTTON_ACTION_PLANET_SCAN, 1, true, false, false, "", "", 1},
        {"fresh body", ButtonNames::BUTTON_ACTION_PLANET_SCAN, 34, true, false, false, "", "", 34},
        {"no rover", ButtonNames::BUTTON_ACTION_PLANET_LANDING, 3, false, false, true, "scanErr", "No module: rover", -1},
        {"belt", ButtonNames::BUTTON_ACTION_PLANET_LANDING, 5, false, true, true, "landErr", "No landing here", -1},
        {"rocky", ButtonNames::BUTTON_ACTION_PLANET_LANDING, 3, false, true, true, "", "", -1},
        {"surface refused", ButtonNames::BUTTON_ACTION_PLANET_LANDING, 3, false, true, false, "landErr",
         "No landing here", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All slots are emptied first, so a row meets only the modules it asks for and none from
        // the row before.
        for (int32_t i = 0; i < ship->modules->size(); ++i) ship->modules->Remove(i, false);
        if (c.scanner) fit(PlanetScanner::D, 0);
        if (c.vehicle) fit(VehicleHangar::VehicleHangarTwo, 1);
        int landedOn = -1;
        // Stands in for entering a planet's surface: it notes the body asked for and answers as
        // the row says. It refers to locals of this pass, so it is set anew in each pass before
        // the action is sent.
        hud->links.createPlanetUniverse = [&](int32_t i) {
            landedOn = i;
            return c.landable;
        };
        hud->planetSelected = c.body;
        // A fresh panel for each row, so a message of an earlier row cannot be read as this one's.
        hud->messages->Destroy();
        hud->messages = hud->addChild(std::make_shared<MessagePanel>());
        scanStarts.clear();
        sent.clear();
        // The button's name goes over the bus, and the results are read straight afterwards with
        // no frame in between. The logs have to be cleared before this, not after.
        end(c.action);
        if (c.messageKind.empty()) {
            EXPECT_EQ(messageCount(), 0u);
        } else {
            EXPECT_EQ(message(c.messageKind), c.message);
        }
        if (c.scanStart >= 0) {
            // Exactly one start, with the body's own index: 34 stays 34 and is not wrapped to 2.
            EXPECT_EQ(scanStarts, std::vector<int32_t>{c.scanStart});
        } else {
            EXPECT_TRUE(scanStarts.empty());
        }
        // A refused scan of a known body still announces that body. This check and the next pick
        // their row by its name, so renaming a row silently drops them.
        if (std::string(c.name) == "scanned body") {
            EXPECT_TRUE(sentName(std::string(ButtonNames::BUTTON_ACTION_SCAN_PLANET_) + "Body 33"));
        }
        if (std::string(c.name) == "rocky") {
            EXPECT_EQ(landedOn, 3);
        }
    }
}

// Sends the port's buttons at an own station and at an ordinary one, and checks that each either
// opens its page or leaves a refusal with the port hidden.
TEST_F(HudScanTest, StationPortVerdicts) {
    // The port's host keeps what the HUD hands its pages; on the stage, its
    // navigator shows each page the HUD opens (stand-ins here).
    auto port = std::make_shared<MarketMenu>();
    stage().addChild(port);
    port->validate();
    // Stops the test here if there is no navigator, as every row below uses it.
    ASSERT_NE(port->navigator(), nullptr);
    auto station = std::make_shared<StationBase>();
    station->Name = "Port Ariel";
    // The fractions and the minus sign make the kind of rounding visible: -33.2 becomes -33 when
    // truncated but -34 when rounded down.
    station->setPosition(120.7, -33.2);
    hud->systemStations = {station};
    hud->selected_stationID = 0;
    OwnStationData& own = *Save::current->_ownStation;
    struct Case {
        const char* action;
        bool ownStation, repaired;
        uint32_t repairLevel, barLevel;
        std::string kind, message, screen;   // refusal, or the page sent
    };
    // Damage is judged before the level: a damaged station with both levels at 1 says "Station
    // damaged". Each service then looks at its own level only, so repair opens with the bar at 0
    // and the other way round. The last two rows give an ordinary port the same poor figures, and
    // they do not matter there.
    const Case cases[] = {
        {ButtonNames::BUTTON_SCREEN_PORT_SHIPYARD, true, false, 0, 0, "", "", MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID},
        {ButtonNames::BUTTON_SCREEN_OWNSTATION, true, false, 0, 0, "", "", MarketMenu::SCREEN_OWNSTATION_ID},
        {ButtonNames::BUTTON_SCREEN_PORT_SERVICE, true, false, 1, 1, "ownStationErr", "Station damaged", ""},
        {ButtonNames::BUTTON_SCREEN_PORT_SERVICE, true, true, 0, 1, "ownStationErr", "Not built", ""},
        {ButtonNames::BUTTON_SCREEN_PORT_SERVICE, true, true, 1, 0, "", "", MarketMenu::SCREEN_REPAIR_ID},
        {ButtonNames::BUTTON_SCREEN_PORT_BAR, true, false, 1, 1, "ownStationErr", "Station damaged", ""},
        {ButtonNames::BUTTON_SCREEN_PORT_BAR, true, true, 1, 0, "ownStationErr", "Not built", ""},
        {ButtonNames::BUTTON_SCREEN_PORT_BAR, true, true, 0, 1, "", "", MarketMenu::SCREEN_BAR_ID},
        {ButtonNames::BUTTON_SCREEN_PORT_DISCOVERIES, true, true, 1, 1, "scanErr", "Not built", ""},
        {ButtonNames::BUTTON_SCREEN_PORT_MARKET, true, true, 1, 1, "scanErr", "Not built", ""},
        {ButtonNames::BUTTON_SCREEN_PORT_MISSIONS, true, true, 1, 1, "scanErr", "Not built", ""},
        {ButtonNames::BUTTON_SCREEN_PORT_SERVICE, false, false, 0, 0, "", "", MarketMenu::SCREEN_REPAIR_ID},
        {ButtonNames::BUTTON_SCREEN_PORT_DISCOVERIES, false, false, 0, 0, "", "", MarketMenu::SCREEN_DISCOVERIES_ID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.ownStation ? " own" : " port"));
        inGameUI::isOwnStationSelected = c.ownStation;
        // One outstanding material is enough to make the station damaged. The others are set to
        // zero so that a repaired row has nothing left to deliver.
        own._repair_Bouxite = c.repaired ? 0 : 50;
        own._repair_Coltan = own._repair_Uraninite = own._repair_Bromellite = 0;
        own._repair_Lepidolite = own._repair_reserved = 0;
        own._level_repairStation = c.repairLevel;
        own._level_bar = c.barLevel;
        own._secX = 812.9;
        own._secY = 1400.2;
        hud->messages->Destroy();
        hud->messages = hud->addChild(std::make_shared<MessagePanel>());
        // Put away on its first page, as its pages' back buttons leave it.
        port->navigator()->popToRootScreen(false);
        // Hidden before the button is sent, so a visible port afterwards was shown by the HUD in
        // this row.
        port->setVisible(false);
        end(c.action);
        if (c.kind.empty()) {
            EXPECT_EQ(messageCount(), 0u);
            EXPECT_TRUE(port->visible());
            EXPECT_EQ(port->navigator()->activeScreenID(), c.screen);
        } else {
            EXPECT_EQ(message(c.kind), c.message);
            EXPECT_FALSE(port->visible());
        }
    }
    // What the pages were handed.
    EXPECT_EQ(port->handOver.shipyardStation, "Port Ariel");
    EXPECT_EQ(port->handOver.shipyardX, 120);   // truncated toward zero
    EXPECT_EQ(port->handOver.shipyardY, -33);
    EXPECT_EQ(port->handOver.barXSpace, 812);   // the own station's place, not a database one
    EXPECT_EQ(port->handOver.barYSpace, 1400);
    // An ordinary port's discoveries page gets the name of the selected station.
    EXPECT_EQ(port->handOver.discoveriesStation, "Port Ariel");
    port->removeFromParent(true);
}

// Selecting a station chooses the purpose of the module shop from the station's type. The port is
// not on the stage and has not been validated, so the hand-over does not wait for its pages.
TEST_F(HudScanTest, DockingHandsTheModuleShopTheStationsPurpose) {
    auto port = std::make_shared<MarketMenu>();
    struct Case {
        const StationType* type;
        const StationPurposeType* purpose;
    };
    const Case cases[] = {
        {&StationType::StationHighTech, &StationPurposeType::HiTech},
        {&StationType::FarmStation, &StationPurposeType::TraderPost},
        {&StationType::OrbitalDark, &StationPurposeType::Military},
        {&StationType::OrbitalWhite, &StationPurposeType::Industrial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type->Name());
        auto station = std::make_shared<StationOrbital>(c.type);
        station->Name = "Dock " + c.type->Name();
        hud->systemStations = {station};
        // Cleared in each pass, so the purpose of the previous station cannot satisfy the check.
        port->handOver.modulesShopPurpose = nullptr;
        HudWorldHandlers::onStationSelected(*hud, 0);
        EXPECT_EQ(port->handOver.modulesShopPurpose, c.purpose);
        EXPECT_EQ(port->handOver.modulesShopStation, station->Name);
    }
}

TEST_F(HudScanTest, TargetArrowSwitchesBetweenFrameAndBorderWithHysteresis) {
    Render::viewScaleDest = 0.61;
    // World units in a light second: the target at 5000 units reads as 250ls on the arrow.
    screen::systemScale = 20;
    s1().gameplay_autoZoom = false;
    auto target = std::make_shared<Ship>(ShipType::ION, false);
    target->Name = "Vex";
    target->setPosition(5000, 0);
    auto t = std::make_shared<ArrowTarget>();
    t->arrowObject = target;
    t->arrowText = "Vex";
    HudTargetArrow::onSetArrowToObject(*hud, t);
    // Pointing the arrow at a ship also makes it the player ship's target.
    EXPECT_EQ(ship->target(), target.get());
    hud->shipX = hud->shipY = 0;
    // Far, but a switch waits until more than half a second of updates (fps 60 -> above 30, 5 per update).
    for (int i = 0; i < 7; ++i) HudTargetArrow::DrawArrow(*hud);
    EXPECT_EQ(hud->arrowMode, 0);
    EXPECT_FALSE(hud->arrow->visible());
    // The results fit a count read before the update adds its 5: the seventh update finds 30,
    // which is not above 30, and the eighth finds 35 and switches.
    HudTargetArrow::DrawArrow(*hud);
    EXPECT_EQ(hud->arrowMode, 1);
    EXPECT_TRUE(hud->arrow->visible());
    EXPECT_DOUBLE_EQ(hud->arrow->alpha(), 0.5);   // the head and its lines alike
    // Only the start of the text is compared; what follows the distance is left open.
    EXPECT_EQ(hud->arrow->text->text().rfind("Vex 250ls ", 0), 0u);
    EXPECT_NEAR(hud->arrow->headY(), 0, 1e-9);   // straight to the right
    EXPECT_GT(hud->arrow->headX(), 0);
    // The frame took the target once, and announced it once.
    EXPECT_TRUE(hud->selection->visible());
    EXPECT_TRUE(hud->selection->isTag(target.get()));
    // Eight updates have run, yet the name was sent once, so the selection is not announced again
    // on each update.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(ButtonNames::BUTTON_ACTION_SELECT_SHIP_) + "Vex"), 1);
    // Near again: back to the frame after the same wait.
    target->setPosition(100, 0);
    // One update fewer than the first time, which fits a count already at 5 after the switching
    // update: the sixth finds 30 and the seventh 35.
    for (int i = 0; i < 6; ++i) HudTargetArrow::DrawArrow(*hud);
    EXPECT_EQ(hud->arrowMode, 1);
    HudTargetArrow::DrawArrow(*hud);
    EXPECT_EQ(hud->arrowMode, 0);
    EXPECT_FALSE(hud->arrow->visible());
    // A destroyed target is dropped; then the HUD behaves as without one.
    target->killMe = true;
    HudTargetArrow::DrawArrow(*hud);
    // The test still holds the ship, so the weak pointer is empty because the HUD cleared it, not
    // because the object is gone.
    EXPECT_TRUE(t->arrowObject.expired());
    HudTargetArrow::DrawArrow(*hud);
    EXPECT_FALSE(hud->selection->visible());
}

// The arrow's time to arrive is its distance over the speed flown, both in
// light-seconds: 1,000 ls at 2 (world units a 1/60 s, 6 ls/s) take 167 s,
// past the arrow's 100 s, so none shows; 500 ls at 4 (12 ls/s) 42 s. The
// HUD reads the speed as the ship keeps it. A ship brought to rest shows no
// time at once.
TEST_F(HudScanTest, TheArrowsTimeToArriveIsTheDistanceOverTheSpeedRead) {
    Render::viewScaleDest = 0.61;
    screen::systemScale = 20;
    s1().gameplay_autoZoom = false;
    lang::dic["HUD_Speed"] = "Speed";
    auto target = std::make_shared<Ship>(ShipType::ION, false);
    // 10,000 units, which is 500 light seconds at 20 units each.
    target->setPosition(500 * 20, 0);
    auto t = std::make_shared<ArrowTarget>();
    t->arrowObject = target;
    t->arrowText = "Dock";
    HudTargetArrow::onSetArrowToObject(*hud, t);
    hud->shipX = hud->shipY = 0;
    // DrawInfo shows the speed from this record. It is the ship's own, so later changes of Speed
    // reach the HUD without handing it over again.
    hud->shipInfo = ship->info;
    ship->info->Speed = 4;
    hud->DrawInfo();
    EXPECT_EQ(hud->text_speed->text(), "4 Ls Speed");
    // Well past the eight updates the switch to the border needs.
    for (int i = 0; i < 30; ++i) HudTargetArrow::DrawArrow(*hud);
    ASSERT_EQ(hud->arrowMode, 1);
    // 500 divided by 12 is 41.7, shown as 42.
    EXPECT_EQ(hud->arrow->text->text().rfind("Dock 500ls 42s", 0), 0u) << hud->arrow->text->text();
    ship->info->Speed = 0;
    HudTargetArrow::DrawArrow(*hud);
    EXPECT_EQ(hud->arrow->text->text().rfind("Dock 500ls ", 0), 0u);
    // "Dock 500ls" takes positions 0 to 9, so the search starts after the s of the distance and
    // finds only the s of a time.
    EXPECT_EQ(hud->arrow->text->text().find('s', 10), std::string::npos) << hud->arrow->text->text();
    // The time must also stay away over further updates, not just vanish for one.
    for (int i = 0; i < 30; ++i) HudTargetArrow::DrawArrow(*hud);
    EXPECT_EQ(hud->arrow->text->text().find('s', 10), std::string::npos) << hud->arrow->text->text();
    // Far and slow: more than the arrow tells.
    target->setPosition(1000 * 20, 0);
    ship->info->Speed = 2;
    for (int i = 0; i < 30; ++i) HudTargetArrow::DrawArrow(*hud);
    // The distance is one digit longer here: "Dock 1000ls" ends at position 10, so the search
    // starts past it and the space that follows.
    EXPECT_EQ(hud->arrow->text->text().find('s', 12), std::string::npos) << hud->arrow->text->text();
}

// Needs no fixture: the seeds come from the arguments alone, without HUD, ship or save.
TEST(HudStationSeeds, MarketAndStationSeeds) {
    // The market values fit the position times 1000 plus the number: 2250 + 7 is 2257, and -500 +
    // 3 is -497, which wraps round as an unsigned 32-bit value. The literal is too large for 32
    // bits and takes a wider type, so the subtraction itself does not wrap.
    EXPECT_EQ(HudStationActions::MarketSeed(-0.5, 3), 4294967296u - 497u);
    EXPECT_EQ(HudStationActions::MarketSeed(2.25, 7), 2257u);
    EXPECT_EQ(HudStationActions::StationSeed(3), 600);
}

} // namespace
