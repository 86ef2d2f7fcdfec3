// The whole weapon path in a headless world: the ships manager's frame runs
// the guns, the particle manager makes the projectiles, and their hits
// destroy a pirate. Without a renderer the test plays the display's part: a
// ship is shown until it is marked for removal, and a dialog is closed as soon
// as it opens.
#include "../arrival/ArrivalEnv.h"
#include "data/NPCType.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/Fitting/Modules.h"
#include "universe/Managers/ParticalsManager.h"

namespace {

class GunsWorld : public arrival::World {
protected:
    void SetUp() override {
        arrival::World::SetUp();
        screen::systemScale = 20;  // the game's scale: weapon ranges are in star-system units
    }
    // The target hovers 120 units ahead of the player's bow.
    void hold(Ship& target) {
        Ship* p = ShipsManager::player_ship.get();
        if (!p || target.killMe) return;
        const double bow = p->rotation() + p->rotationBase;
        target.setPosition(p->x() + std::cos(bow) * 120, p->y() + std::sin(bow) * 120);
        target.speedX = target.speedY = 0;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (auto t = held.lock()) hold(*t);
            DialogManager::dialogCount = 0;  // the pilot's words are read at once (no guns fire while one is open)
            for (const auto& o : world->shipsManager->obj)
                if (o) o->rendered = !o->killMe;
            clock.advance(17);
            world->onEnterFrame();
        }
    }
    std::weak_ptr<Ship> held;
};

}  // namespace

TEST_F(GunsWorld, ThePlayersGunsShootDownAPirate) {
    auto home = arrival::point("Home", 1000, 1600);
    mapPoint = home;
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, home);
    std::shared_ptr<Ship> player = ShipsManager::player_ship;
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->modules, nullptr);
    world->shipsManager->DestroyNPC();
    frames(2);

    auto pirate = world->shipsManager->MakeSingleNPC(false, &SystemSafety::High, ShipType::WASP, &NPCType::Pirate,
                                                     &ShipLevel::Level1);
    ASSERT_NE(pirate, nullptr);
    held = pirate;
    hold(*pirate);
    pirate->info->Hull(pirate->info->HullMax * 0.1);
    pirate->info->Shield(0);
    pirate->shipRadius = 30;  // what its hull art would give (no art is loaded here)
    int destroyed = 0;
    engine::Bus::get().addEventListener(Events::SHIP_DESTROYED, &destroyed, [&](engine::Event& e) {
        if (const auto* s = e.dataAs<std::shared_ptr<Ship>>(); s && s->get() == pirate.get()) ++destroyed;
    });

    // The player, with a charged weapon store, attacks with the guns aimed at
    // the target (not by stick).
    Game::save_settings->_settings2.stickControl = false;
    player->modules->powerWep = 20;
    player->modules->TurnOnOffWeapons(true);
    player->setTarget(pirate.get());
    player->AttackMode = true;
    const double hull0 = pirate->info->Hull();
    for (int second = 0; second < 60 && !destroyed; ++second) frames(60);
    EXPECT_EQ(destroyed, 1);
    EXPECT_GT(player->lastShootTime, 0);
    if (!destroyed) EXPECT_LT(pirate->info ? pirate->info->Hull() : 0, hull0);
}
