// The escort fleet in a headless world with the real ships manager: escorts
// placed on the first arrival, dropped at the jump, back in the next system a
// few seconds after the warp ends, and a shot-down escort gone from the records.
#include <algorithm>
#include "support/WorldStatics.h"

#include "../arrival/ArrivalEnv.h"
#include "data/DamageType.h"
#include "data/NPCType.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/Fleet.h"
#include "universe/Managers/FleetManager.h"

namespace {

class FleetWorld : public arrival::World {
protected:
    void SetUp() override {
        FleetManager::resetStatics();
        arrival::World::SetUp();
        testsupport::worldHooks().fleet = [](Universe::FleetStep step) {
            FleetManager::OnWorldStep(step == Universe::FleetStep::Init             ? 0
                                      : step == Universe::FleetStep::ReloadFromSave ? 1
                                                                                    : 2);
        };
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            auto f = std::make_shared<Fleet>();
            f->Name = name;
            f->shipType = ShipType::HAWK;
            f->Level = &ShipLevel::Level2;
            f->maxJump = 1000;  // every jump of the test is within reach
            FleetManager::fleet.push_back(f);
        }
    }
    void TearDown() override {
        arrival::World::TearDown();
        testsupport::worldHooks() = WorldHooks{};
        FleetManager::resetStatics();
    }
    std::vector<std::shared_ptr<Ship>> escorts() const {
        std::vector<std::shared_ptr<Ship>> out;
        for (const auto& s : world->shipsManager->shipsNPC)
            if (s && !s->killMe && s->behaivor == &NPCType::Mercenary) out.push_back(s);
        return out;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(17);
            world->onEnterFrame();
        }
    }
};

}  // namespace

TEST_F(FleetWorld, EscortsArriveLeaveFollowAndDie) {
    ASSERT_NE(world->fleetManager, nullptr);
    EXPECT_EQ(world->managerAt(Universe::SlotFleet), world->fleetManager);
    auto home = arrival::point("Home", 1000, 1600);
    auto next = arrival::point("Target", 1000, 1600, 2);  // a short hop
    mapPoint = home;
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, home);

    // The first arrival puts every escort beside the player's ship.
    ASSERT_EQ(escorts().size(), 3u);
    for (const auto& f : FleetManager::fleet) EXPECT_NE(f->shipLink.lock(), nullptr);
    Ship* player = ShipsManager::player_ship.get();
    ASSERT_NE(player, nullptr);
    for (const auto& s : escorts()) EXPECT_LT(GameObject::Distance(s.get(), player), 40);

    // The jump: the escort ships stay behind, the records keep their figures.
    warp(home, next);
    EXPECT_TRUE(escorts().empty());
    for (const auto& f : FleetManager::fleet) EXPECT_EQ(f->shipLink.lock(), nullptr);
    EXPECT_FALSE(world->fleetManager->canUpdate);
    engine::Bus::get().dispatchEventWith(Events::WAPR_END, true);
    int32_t longest = 0;
    for (const auto& f : FleetManager::fleet) {
        EXPECT_GE(f->awayFromPlayer, 2);
        EXPECT_LE(f->awayFromPlayer, 5);
        longest = std::max(longest, f->awayFromPlayer);
    }
    frames(60 * longest + 5);
    ASSERT_EQ(escorts().size(), 3u);
    for (const auto& f : FleetManager::fleet) {
        EXPECT_EQ(f->awayFromPlayer, 0);
        EXPECT_NE(f->shipLink.lock(), nullptr);
    }

    // One escort is shot down: it leaves the records for good.
    std::shared_ptr<Ship> bob = FleetManager::fleet[1]->shipLink.lock();
    ASSERT_NE(bob, nullptr);
    bob->AddDamage(1000000, &DamageType::Explosion, nullptr, 0);  // the shields go
    bob->AddDamage(1000000, &DamageType::Explosion, nullptr, 0);  // then the hull
    EXPECT_TRUE(bob->killMe);
    frames(3);
    ASSERT_EQ(FleetManager::fleet.size(), 2u);
    EXPECT_EQ(FleetManager::fleet[0]->Name, "Ann");
    EXPECT_EQ(FleetManager::fleet[1]->Name, "Cy");
    EXPECT_EQ(escorts().size(), 2u);
}
