// Pirates sent after a miner (by the mining spawns and the seismic charges):
// which hull comes with how many escorts for the player's hull price, the
// orders the spawned ships get, a gap in the spawner's list, the story case,
// and the request without a world.
#include "support/WorldStatics.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "objects/Particles/ParticleServices.h"
#include "objects/Particles/SesmicChargeParticle.h"
#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "objects/Ships/ShipTarget.h"
#include "system/Missions/MissionTask.h"
#include "data/ButtonNames.h"
#include "objects/Particles/ParticleServicesLive.h"
#include "universe/Managers/ParticalsManager.h"

using eventtest::EventWorld;

namespace {

// Prices the hull catalogue for one test and puts the shipped prices back after it.
class Prices {
public:
    Prices() {
        for (const ShipType* t : ShipType::Enum()) saved_[t] = t->baseCost;
    }
    ~Prices() {
        for (const auto& [t, cost] : saved_) const_cast<ShipType*>(t)->baseCost = cost;
    }
    static void set(const ShipType* t, int32_t cost) { const_cast<ShipType*>(t)->baseCost = cost; }

private:
    std::map<const ShipType*, int32_t> saved_;
};

// A hull type no pirate is made of: the player's, so that it never is a candidate itself.
const ShipType* civilianType() {
    const auto& battle = ShipType::enumBattle();
    for (const ShipType* t : ShipType::Enum())
        if (std::find(battle.begin(), battle.end(), t) == battle.end()) return t;
    return nullptr;
}

// The battle type the cases price into the window (any but the fallback types).
const ShipType* windowType() {
    for (const ShipType* t : ShipType::enumBattle())
        if (t != ShipType::KLA8M && t != ShipType::AVANT && t != ShipType::VALKIRIA && t != ShipType::ZEUS &&
            t != ShipType::SCORPION)
            return t;
    return nullptr;
}

class PiratesToMiner : public EventWorld {
protected:
    void SetUp() override {
        EventWorld::SetUp();
        // Its own owner: the fixture's listener of the same event is kept.
        engine::Bus::get().addEventListener(Events::SPAWN_PIRATE, &sent, [this](engine::Event& e) {
            if (const auto* t = e.dataAs<std::shared_ptr<MissionTask>>()) {
                sent.push_back(*t);
                if (spoilLink) spoilLink(**t);
            }
        });
        player->type = civilianType();
        ASSERT_NE(player->type, nullptr);
    }
    size_t closingNotices() const {
        return static_cast<size_t>(
            std::count(notices.begin(), notices.end(), std::string(ButtonNames::BUTTON_MINING_PIRATE_SPAWN)));
    }
    // Every battle type out of the window, the window type at `cost`, the player's hull at `pc`.
    void price(int32_t pc, int32_t cost) {
        for (const ShipType* t : ShipType::enumBattle()) Prices::set(t, 1);
        Prices::set(ShipType::KLA8M, 2000000000);  // bounds the window from above, never in it
        Prices::set(windowType(), cost);
        Prices::set(player->type, pc);
    }
    Prices prices;
    std::vector<std::shared_ptr<MissionTask>> sent;
    std::function<void(MissionTask&)> spoilLink;
};

} // namespace

TEST_F(PiratesToMiner, EscortsFollowTheRatioOfThePrices) {
    // Escorts: floor(ratio) - 1, capped at 3 above 300 M, else at 2 or 1 by a
    // seeded draw; none at 50 M or less. A ratio of 2.78 gives one escort
    // whatever the draw (rounding would give two on half the draws).
    struct Case {
        const char* name;
        int32_t pc, cost;
        bool fallback;  // no type in the window: one of the five fallback types
        std::set<int32_t> escorts;
    };
    const Case cases[] = {
        {"ratio 3.125", 100000000, 32000000, false, {1, 2}},
        {"ratio 2.78", 100000000, 36000000, false, {1}},
        {"ratio 2.67 above 300 M", 400000000, 150000000, false, {1}},
        {"cheap hull", 50000000, 20000000, false, {0}},
        {"fallback at an eighth", 400000000, 1, true, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        price(c.pc, c.cost);
        if (c.fallback)
            for (const ShipType* t : {ShipType::KLA8M, ShipType::AVANT, ShipType::VALKIRIA, ShipType::ZEUS,
                                      ShipType::SCORPION})
                Prices::set(t, c.pc / 8);
        std::set<int32_t> seen;
        for (int run = 0; run < 40; ++run) {  // one seeded stream, drawn on
            sent.clear();
            EventManager::SpawnPirateToMiner();
            if (sent.empty()) continue;  // above 300 M half the spawns are skipped
            const MissionTask& task = *sent.front();
            if (!c.fallback) EXPECT_EQ(task.shipType, windowType());
            EXPECT_EQ(task.shipLevel, &ShipLevel::Level4);
            EXPECT_EQ(task.shipBehavior, &NPCType::Pirate);
            EXPECT_TRUE(task.linkRequest);
            seen.insert(task.supportShips);
        }
        EXPECT_EQ(seen, c.escorts);
    }
}

TEST_F(PiratesToMiner, TheSpawnedShipsFlyToThePointAndTheNoticeCloses) {
    price(100000000, 32000000);
    EventManager::SpawnPirateToMiner();
    ASSERT_EQ(sent.size(), 1u);
    const MissionTask& task = *sent.front();
    EXPECT_EQ(task.straightX, 1);
    EXPECT_EQ(task.straightY, 1);
    ASSERT_FALSE(task.link.empty()) << "the ships manager spawned the pirate";
    for (size_t i = 0; i < task.link.size(); ++i) {
        const Ship* s = task.link[i].get();
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->scanCargoAnyWay) << i;
        EXPECT_FALSE(s->AttackMode) << i;
        EXPECT_EQ(s->targetObject.lock().get(), static_cast<GameObject*>(ShipsManager::hiddenTarget.get())) << i;
        EXPECT_EQ(s->wasFirstAttackedMessage, i > 0) << i;
    }
    EXPECT_EQ(closingNotices(), 1u);
}

TEST_F(PiratesToMiner, AGapInTheListEndsTheOrdersWithoutTheNotice) {
    struct Case {
        const char* name;
        std::function<void(MissionTask&)> spoil;
        bool notice;
        size_t ordered;  // ships given their orders, from the front
    };
    const Case cases[] = {
        // A gap after the main ship: the orders stop there and the notice is not sent.
        {"gap after the first", [](MissionTask& t) { t.link.insert(t.link.begin() + 1, nullptr); }, false, 1},
        // No main ship: nobody gets orders, the notice still closes the spawn.
        {"no main ship", [](MissionTask& t) { t.link.front() = nullptr; }, true, 0},
        // The ships manager made nothing: only the notice.
        {"nothing spawned", [](MissionTask& t) { t.link.clear(); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        price(100000000, 32000000);
        sent.clear();
        notices.clear();
        spoilLink = c.spoil;
        EventManager::SpawnPirateToMiner();
        ASSERT_EQ(sent.size(), 1u);
        size_t ordered = 0;
        for (const auto& s : sent.front()->link)
            if (s && s->scanCargoAnyWay) ++ordered;
        EXPECT_EQ(ordered, c.ordered);
        EXPECT_EQ(closingNotices(), c.notice ? 1u : 0u);
    }
}

TEST_F(PiratesToMiner, AWaitingSideStoryGetsThePiratesAtThePlayer) {
    price(100000000, 32000000);
    std::vector<int32_t> asked;
    testsupport::worldHooks().events.sideStoryWaits = [&](int32_t slot, const std::string& action) {
        asked.push_back(slot);
        EXPECT_EQ(action, ButtonNames::BUTTON_MINING_PIRATE_SPAWN);
        return slot == 2;
    };
    EventManager::SpawnPirateToMiner();
    EXPECT_EQ(asked, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(sent.size(), 1u);
    const MissionTask& task = *sent.front();
    EXPECT_EQ(task.distance, 200);
    EXPECT_EQ(task.straightX, MissionTask::NoPoint);
    ASSERT_FALSE(task.link.empty());
    for (const auto& s : task.link) {
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->AttackMode);
        EXPECT_EQ(s->behaivor, &NPCType::Enemy);
        EXPECT_EQ(s->targetObject.lock().get(), static_cast<GameObject*>(player));
    }
    EXPECT_EQ(closingNotices(), 1u);
}

TEST_F(PiratesToMiner, WithoutAWorldTheRequestStillGoesAndTheStoriesAreNotAsked) {
    price(100000000, 32000000);
    const ShipType* hull = player->type;
    world.reset();
    ASSERT_EQ(Universe::getInstance(), nullptr);
    auto ship = std::make_shared<Ship>(hull, false);
    ShipsManager::player_ship = ship;
    bool asked = false;
    testsupport::worldHooks().events.sideStoryWaits = [&](int32_t, const std::string&) { return asked = true; };
    EventManager::SpawnPirateToMiner();
    EXPECT_FALSE(asked);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front()->straightX, 1);  // the point of the system, not the player's side
    EXPECT_TRUE(sent.front()->link.empty());
    EXPECT_EQ(closingNotices(), 1u);
    ShipsManager::player_ship.reset();
}

TEST_F(PiratesToMiner, TheChargeSendsItsPiratesThroughTheEventManager) {
    // While the event manager exists the charge's pirates are its pirates.
    price(100000000, 32000000);
    SesmicChargeParticle::SpawnPirateToMiner(world->particalManager->services());
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(closingNotices(), 1u);
    // The world gone, its charges have no events to ask: none come.
    world.reset();
    ParticleServices none;
    SesmicChargeParticle::SpawnPirateToMiner(none);
    EXPECT_EQ(sent.size(), 1u);
}
