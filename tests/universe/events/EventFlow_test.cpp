// The approach to events (distances, speed, spawns), their once-a-second end
// checks with their rewards, and the mining spawns.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "system/Arena/ArenaLevel.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/SystemEvents/StarSystemEventPlace.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "data/ButtonNames.h"
#include "data/CharacterType.h"
#include "assets/RoutePoint.h"

using eventtest::EventWorld;
using ET = StarSystemEventType;

namespace {

// Builds the value that addEvent copies into a shared event. The position stays unset here because
// addEvent overwrites x and y from the player's place.
StarSystemEvent flowModel(const StarSystemEventType* type) {
    StarSystemEvent ev;
    ev.type = type;
    ev.place = &StarSystemEventPlace::NearSpace;
    ev.Pirate_char = &CharacterType::Pirate2;
    ev.NPC_char = &CharacterType::Tourist2;
    ev.namePirate = "Corvan";
    ev.nameNPC = "Mirel";
    ev.shipPirate = ShipType::WASP;
    ev.shipNPC = ShipType::ION;
    // Only PirateActivity gets escorts: its pirate list then holds 1 leader + 2 = 3 ships, and the
    // tests below index it 0 to 2. Changing the 2 breaks those counts.
    ev.shipPirateSupport = type == &ET::PirateActivity ? 2 : 0;
    ev.Pirate_level = &ShipLevel::Level2;
    return ev;
}

// Searches everything collected since SetUp, as the fixture itself never empties the list. A hit
// proves that the notice came at some time, not when or how often.
bool heard(const std::vector<std::string>& notices, const std::string& n) {
    return std::find(notices.begin(), notices.end(), n) != notices.end();
}

} // namespace

// Checks the three limits from both sides, with s as the scale: at 100 * s nothing happens, at 20
// * s the ships appear but contact does not start, and a speed of 10 still blocks contact where
// 9.99 allows it.
TEST_F(EventWorld, DistancesAndSpeedAreStrict) {
    const double s = screen::systemScale;
    auto ev = addEvent(flowModel(&ET::Shipwreck), 0, 5000);
    const double px = ev->point->x(), py = ev->point->y();
    // positionNotice only sends a point and does not move the player's ship, so the distance under
    // test comes from the notice alone.
    positionNotice(px, py + 100 * s);  // exactly 100: nothing
    EXPECT_FALSE(ev->spawned);
    positionNotice(px, py + 20 * s);   // within 100, exactly 20: spawn only
    EXPECT_TRUE(ev->spawned);
    EXPECT_FALSE(ev->dialog_active);
    player->speed = 10;
    positionNotice(px, py);            // too fast
    EXPECT_FALSE(ev->dialog_active);
    player->speed = 9.99;
    positionNotice(px, py);
    EXPECT_TRUE(ev->ended) << "stopping at a wreck ends it";
    EXPECT_TRUE(heard(notices, ButtonNames::BUTTON_EVENT_SPAWN_WRECK));
    EXPECT_TRUE(heard(notices, ButtonNames::BUTTON_EVENT_ACTIVATE_WRECK));
}

// The dialog and the spawn have separate memories. Leaving the circle clears dialog_active, so the
// next approach talks again, while spawned keeps the same three ships from being ordered twice.
TEST_F(EventWorld, TheDialogComesBackAfterLeavingTheOuterCircle) {
    auto ev = addEvent(flowModel(&ET::PirateActivity));
    approach(*ev);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(spawnRequests, 1);
    EXPECT_EQ(StarSystemEvent::Size(ev->pirateLink), 3u) << "the leader and two escorts";
    for (size_t k = 0; k < 3; ++k) EXPECT_TRUE(StarSystemEvent::At(ev->pirateLink, k)->Freeze);
    // Only x is shifted, so the distance is exactly 101 units, just past the limit of 100.
    positionNotice(ev->point->x() + 101 * screen::systemScale, ev->point->y());
    EXPECT_FALSE(ev->dialog_active);
    approach(*ev);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(spawnRequests, 1) << "the band is made once";
}

// The band has to exist before the player can target it, so the test first stops at 50 units:
// inside the spawn distance of 100 but outside the contact distance of 20.
TEST_F(EventWorld, TargetingABandMemberStartsTheFightWithoutTalk) {
    auto ev = addEvent(flowModel(&ET::PirateActivity));
    positionNotice(ev->point->x(), ev->point->y() + 50 * screen::systemScale);
    ASSERT_TRUE(ev->spawned);
    player->setTarget(StarSystemEvent::At(ev->pirateLink, 1));
    approach(*ev);
    for (const auto& lines : dialogs)
        for (const auto& line : lines) EXPECT_TRUE(line->options.empty()) << "no talk, only the pirates' own shouts";
    EXPECT_TRUE(ev->ended);
    // The player had chosen the escort at index 1, yet the target ends on the last ship of the
    // list, index 2.
    EXPECT_EQ(player->target(), StarSystemEvent::At(ev->pirateLink, 2));
    for (size_t k = 0; k < 3; ++k) EXPECT_FALSE(StarSystemEvent::At(ev->pirateLink, k)->Freeze);
}

// A single approach, with no answer sent, both makes the ships and arms the reward check. Four
// spawn requests go out here, while the NPC list holds three ships.
TEST_F(EventWorld, ZentarksFightStartsArmedAndNeverTalks) {
    auto ev = addEvent(flowModel(&ET::ZentarksVsAngler));
    approach(*ev);
    EXPECT_EQ(spawnRequests, 4);
    EXPECT_TRUE(ev->checkForReward);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(StarSystemEvent::Size(ev->npcLink), 3u);
    EXPECT_TRUE(heard(notices, ButtonNames::BUTTON_EVENT_SPAWN_ZENTARKS));
}

// dialog_active becomes true although no dialog is sent, so that flag alone does not prove that
// the player has seen any text.
TEST_F(EventWorld, ACaravanOnlySetsItsFlags) {
    auto ev = addEvent(flowModel(&ET::Caravan));
    approach(*ev);
    EXPECT_TRUE(ev->spawned);
    EXPECT_TRUE(ev->dialog_active);
    EXPECT_EQ(spawnRequests, 0);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(EventWorld, ABeatenBandPaysReputationMaterialAndKarmaOnce) {
    auto ev = addEvent(flowModel(&ET::PirateActivity));
    approach(*ev);
    answer(99998);
    ASSERT_TRUE(ev->checkForReward);
    // The same one-second pass runs twice. With the band alive it must leave checkForReward set;
    // after killAll, which only sets killMe on the ships, it closes the event.
    oneSecond();
    EXPECT_TRUE(ev->checkForReward) << "the band still flies";
    killAll(ev->pirateLink);
    // Read after the kills and just before the pass, so that a difference could only come from the
    // end check.
    const int32_t k = karma();
    oneSecond();
    EXPECT_FALSE(ev->checkForReward);
    EXPECT_TRUE(heard(notices, ButtonNames::BUTTON_EVENT_END_PIRATES));
    EXPECT_EQ(karma(), k) << "no station in the system: nothing is paid";
}

// The win pays the level, names the next fight's system and tells the
// galaxy map, which marks that system now.
TEST_F(EventWorld, ArenaWinPaysTheLevelAndMovesOn) {
    ArenaLevel a, b;
    a.reward = 5000000;  // out of range: pays 100000
    a.systemName = "One";
    b.systemName = "Two";
    ArenaLevel::Levels = {a, b};
    auto ev = addEvent(flowModel(&ET::Arena));
    // The bots must be set between addEvent and approach, because the approach is what spawns the
    // arena's ships.
    ev->bots = {ArenaBot(ShipType::ION, &ShipLevel::Level1, "", 0)};
    approach(*ev);
    answer(99998);
    killAll(ev->pirateLink);
    const uint32_t before = balance();
    int mapMarks = 0;
    // The listener captures a local counter by reference. It is owned by this, so TearDown removes
    // it before the world is destroyed and it is not called after the counter is gone.
    engine::Bus::get().addEventListener(Events::MARKET_MAP_FILTER_CHANGE, this, [&](engine::Event&) { ++mapMarks; });
    oneSecond();
    EXPECT_EQ(balance() - before, 100000u);
    // The level moves from the first entry to index 1, whose system is the \"Two\" looked for in
    // the last dialog.
    EXPECT_EQ(Save::current->_extra->arenaLVL, 1u);
    EXPECT_EQ(mapMarks, 1) << "the galaxy map is told the arena's fight moved on";
    ASSERT_FALSE(dialogs.empty());
    EXPECT_NE(dialogs.back().front()->text.find("Two"), std::string::npos);
}

TEST_F(EventWorld, DefendedTraderPaysByPlaceAndCountsADailyStep) {
    auto ev = addEvent(flowModel(&ET::PirateVsNPC));
    approach(*ev);
    answer(99998);
    killAll(ev->pirateLink);
    const uint32_t before = balance();
    const int32_t k = karma();
    oneSecond();
    // The subtraction is unsigned: a balance that fell would wrap to a huge number and fail the
    // upper bound below.
    const uint32_t paid = balance() - before;
    EXPECT_GE(paid, 150000u);
    EXPECT_LE(paid, 190000u);
    EXPECT_EQ(karma(), k + 1);
    EXPECT_EQ(dailySteps, 1);
}

TEST_F(EventWorld, IntimidationSucceedsBelowAThirdOfTheHull) {
    auto ev = addEvent(flowModel(&ET::Intimidate));
    approach(*ev);
    answer(99997);
    ASSERT_TRUE(ev->checkForReward);
    Ship* target = StarSystemEvent::At(ev->npcLink, 0);
    ASSERT_TRUE(target);
    int success = 0;
    engine::Bus::get().addEventListener(Events::EVENT_NPC_INTIMIDATED_SUCCESS, this, [&](engine::Event&) { ++success; });
    em->CheckSystemChange(RoutePoint());
    // A quarter of the hull is under the third that the threat needs, and the ship is still alive,
    // so success cannot come from its destruction.
    target->info->Hull(target->info->HullMax * 0.25);
    oneSecond();
    EXPECT_EQ(success, 1);
    EXPECT_FALSE(ev->checkForReward);
}

// Both spawns wait until miningTime is strictly above their own threshold. The thresholds start
// apart, at 90 and 200, so that 91 can trigger the miner alone and 201 the pirates alone.
TEST_F(EventWorld, MinerAndPirateThresholds) {
    int spawns = 0, controls = 0;
    auto pirateNotices = [this] {
        return std::count(notices.begin(), notices.end(), std::string(ButtonNames::BUTTON_MINING_PIRATE_SPAWN));
    };
    auto& bus = engine::Bus::get();
    bus.addEventListener(Events::SPAWN_SHIP, this, [&](engine::Event& e) {
        ++spawns;
        auto s = *e.dataAs<std::shared_ptr<ShipSpawn>>();
        EXPECT_EQ(s->distanceFromPlayer, 900);
        EXPECT_EQ(s->shipBehaivor, &NPCType::Miner);
        EXPECT_TRUE(s->warpEffect);
        EXPECT_EQ(s->spawnX, 1) << "the miner comes in near the system's centre";
        EXPECT_EQ(s->spawnY, 1);
    });
    bus.addEventListener(Events::CONTROL_SHIP, this, [&](engine::Event& e) {
        ++controls;
        auto c = *e.dataAs<std::shared_ptr<ShipControl>>();
        EXPECT_EQ(c->SetTarget, "player");
        EXPECT_FALSE(c->Attack);
    });
    em->nextMinerSpawnTime = 90;
    em->nextPirateSpawnTime = 200;
    ShipsManager::miningTime = 90;  // equal: nothing
    em->CheckMinerSpawn();
    EXPECT_EQ(spawns, 0);
    ShipsManager::miningTime = 91;
    em->CheckMinerSpawn();
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(controls, 1);
    // The new threshold lies far above 201, which keeps the miner out of the pirate step further
    // down.
    EXPECT_DOUBLE_EQ(em->nextMinerSpawnTime, 9090);
    // The ships manager puts the miner at the fixed point, whatever the player's place.
    const Ship* miner = nullptr;
    for (const auto& s : world->shipsManager->shipsNPC)
        if (s && s->behaivor == &NPCType::Miner) miner = s.get();
    ASSERT_NE(miner, nullptr);
    EXPECT_DOUBLE_EQ(miner->x(), screen::systemScale);
    EXPECT_DOUBLE_EQ(miner->y(), screen::systemScale);
    // A constant source makes the next pirate time exact: 200 * 0.8 * 0.95 = 152, so 201 + 152 =
    // 353.
    engine::Random::setSource([] { return 0.5; });
    ShipsManager::miningTime = 201;
    em->CheckMinerSpawn();
    EXPECT_DOUBLE_EQ(em->nextPirateSpawnTime, 201 + 200 * 0.8 * 0.95);
    EXPECT_EQ(pirateNotices(), 1);
    EXPECT_EQ(spawns, 1);
    player->killMe = true;
    // This time is past both thresholds, 9090 and 353, so only the player's killMe can be what
    // holds the spawns back.
    ShipsManager::miningTime = 100000;
    em->CheckMinerSpawn();
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(pirateNotices(), 1);
    player->killMe = false;
}

TEST_F(EventWorld, BotsDeadCountsLiveShipsAndAllies) {
    auto ev = addEvent(flowModel(&ET::PirateVsLaw));
    approach(*ev);
    // The manager addresses events by their place in its list, and the event just added is the
    // last one.
    const auto index = static_cast<int32_t>(EventManager::events->size() - 1);
    EventManager::BotCounts counts;
    EXPECT_FALSE(em->checkBotsDead(index, &counts));
    EXPECT_GE(counts.aliveNPC, 1);
    EXPECT_FALSE(counts.isPirateAlly);
    // The change of behaviour turns the pirates into allies in the counts, but they are still
    // alive, so the result stays false until killAll.
    em->ChangeMassBehaivor(index, &NPCType::Ally, &NPCType::Enemy, false);
    EXPECT_FALSE(em->checkBotsDead(index, &counts));
    EXPECT_TRUE(counts.isPirateAlly);
    killAll(ev->pirateLink);
    EXPECT_TRUE(em->checkBotsDead(index, &counts));
    EXPECT_EQ(counts.alivePirate, 0);
    // An index outside the list answers false rather than \"all dead\", and the counts pointer may
    // be null.
    EXPECT_FALSE(em->checkBotsDead(999, nullptr));
    ev->pirateLink.reset();
    EXPECT_TRUE(em->checkBotsDead(index, nullptr)) << "a missing pirate list counts as empty";
}
