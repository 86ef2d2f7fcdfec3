#pragma once
// A headless world for the star-system event tests: the real managers without
// a scene (the event manager among them), a fresh save, fixed random sources,
// the player's ship at rest, and helpers that put an event beside the player,
// walk the player up to it and press a dialog answer as the board's buttons do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "engine/geom/Point.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "objects/ui/EventPoint.h"
#include "render/Render.h"
#include "base/screen.h"
#include "root/Game.h"
#include "base/lang.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "data/SystemSafety.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "data/DialogAnswer.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"
#include "support/WorldStatics.h"

namespace eventtest {

class EventWorld : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetWorldStatics();
        lang::reset();
        screen::reset();
        ShipType::Init();
        ModuleCatalogue::Init();
        clock.set(1000);
        clock.install();
        engine::Random::seed(11);
        Rndm::seed(4242);
        Rndm::reset();
        testsupport::useHeadlessWorldHooks();
        world = std::make_unique<Universe>(testsupport::sharedWorldHooks());
        em = world->eventManager;
        ASSERT_NE(em, nullptr);
        ShipsManager::security = &SystemSafety::High;
        player = ShipsManager::player_ship.get();
        ASSERT_NE(player, nullptr);
        player->speed = player->speedX = player->speedY = 0;
        auto& bus = engine::Bus::get();
        bus.addEventListener(Events::SHOW_DIALOG, this, [this](engine::Event& e) {
            if (const auto* v = e.dataAs<std::vector<std::shared_ptr<DialogText>>>()) dialogs.push_back(*v);
        });
        bus.addEventListener(Events::BUTTON_END_TOUCH, this, [this](engine::Event& e) {
            if (const auto* s = e.dataAs<std::string>()) notices.push_back(*s);
        });
        bus.addEventListener(Events::SPAWN_PIRATE, this, [this](engine::Event&) { ++spawnRequests; });
        bus.addEventListener(Events::DAILY_TASK_EVENT, this, [this](engine::Event&) { ++dailySteps; });
    }
    void TearDown() override {
        engine::Bus::get().removeListenersOf(this);
        world.reset();
        testsupport::resetWorldStatics();
        engine::Clock::reset();
        engine::Random::reset();
    }

    // An event of `type` at (dx, dy) scaled units from the player, listed as another part of the game would send it.
    std::shared_ptr<StarSystemEvent> addEvent(const StarSystemEvent& model, double dx = 0, double dy = 300) {
        auto ev = std::make_shared<StarSystemEvent>(model);
        ev->x = static_cast<int32_t>(player->x() + dx);
        ev->y = static_cast<int32_t>(player->y() + dy);
        if (ev->x == 0 && ev->y == 0) ev->x = 1;
        engine::Bus::get().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, ev);
        return ev;
    }
    // The player's ship stops at the event's marker: both passes run.
    void approach(const StarSystemEvent& ev, double speed = 0) {
        player->setPosition(ev.point->x(), ev.point->y());
        player->speed = speed;
        engine::Bus::get().dispatchEventWith(Events::SHIP_POSITION, true, engine::Point(ev.point->x(), ev.point->y()));
    }
    void positionNotice(double x, double y) {
        engine::Bus::get().dispatchEventWith(Events::SHIP_POSITION, true, engine::Point(x, y));
    }
    void answer(int32_t code) {
        DialogAnswer a;
        a.stepID = code;
        engine::Bus::get().dispatchEventWith(Events::DIALOG_BUTTON_END_TOUCH, false, a);
    }
    // One pass of the per-second update.
    void oneSecond() {
        for (int i = 0; i < screen::fps; ++i) em->Update(1.0 / 60);
    }
    static void killAll(const StarSystemEvent::ShipList& list) {
        if (!list) return;
        for (const auto& w : *list)
            if (auto s = w.lock()) s->killMe = true;
    }
    uint32_t balance() const { return Save::current->_cargo->balance; }
    int32_t karma() const { return Save::current->_extra->karma; }

    engine::ManualClock clock;
    std::unique_ptr<Universe> world;
    EventManager* em = nullptr;
    Ship* player = nullptr;
    std::vector<std::vector<std::shared_ptr<DialogText>>> dialogs;
    std::vector<std::string> notices;
    int spawnRequests = 0;
    int dailySteps = 0;
};

} // namespace eventtest
