#pragma once
// A headless world for the arrival, reload, respawn and own-station tests: the
// real managers without a scene, a fresh save that is never written, a small
// star and station table, and a galaxy map stood in by hooks.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "engine/Clock.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "objects/ParticleBase.h"
#include "data/PlanetType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipServices.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "render/Render.h"
#include "base/screen.h"
#include "root/Game.h"
#include "base/lang.h"
#include "system/Events.h"
#include "base/Rndm.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"
#include "data/SystemSafety.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "data/RealStar.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"
#include "support/WorldStatics.h"

namespace arrival {

inline std::shared_ptr<RealStar> star(const std::string& name, double xly, double yly, double xp, double yp) {
    auto s = std::make_shared<RealStar>();
    s->Name = name;
    s->type = PlanetType::StarG_WhiteYellow;
    s->x = xly;
    s->y = yly;
    s->x_pixel = xp;
    s->y_pixel = yp;
    s->security = &SystemSafety::Anarchy;
    return s;
}

inline std::shared_ptr<StationDBItem> dbStation(const std::string& name, const std::string& system) {
    return std::make_shared<StationDBItem>(name, system, &StationType::OrbitalWhite, "Independent", 0);
}

inline std::shared_ptr<RoutePoint> point(const std::string& name, int32_t sx, int32_t sy, uint32_t starId = 0) {
    return std::make_shared<RoutePoint>(sx, sy, sx, sy, name, PlanetType::StarG_WhiteYellow, starId, nullptr,
                                        &SystemSafety::Anarchy, 1);
}

class World : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetWorldStatics();
        lang::reset();
        ShipType::Init();
        ModuleCatalogue::Init();
        clock.set(1000);
        clock.install();
        screen::systemScale = 1;
        Game::save_settings = std::make_shared<SettingsSave>();
        Save::current = std::make_shared<Save>();
        // Nothing reaches the disk; attempts past the save's own gate are counted.
        Save::current->store = std::make_shared<SaveStore>();
        Save::current->store->refreshFromWorld = [this](Save&) {
            ++saveAttempts;
            return false;
        };
        testsupport::worldHooks().makeRender = [] { return std::shared_ptr<Render>(); };
        testsupport::worldHooks().soundUpdate = [](double) {};
        testsupport::worldHooks().mapCurrentPoint = [this] { return mapPoint; };
        testsupport::worldHooks().mapRoute = [this] { return mapRoute; };
        testsupport::worldHooks().setMapRoute = [this](const Route& r) { mapRoute = r; };
        // Listeners of the test hear the bus before the world's own.
        auto& bus = engine::Bus::get();
        for (const char* name : {Events::PLANETS_CREATED, Events::SYSTEM_ID_CHANGED, Events::SYSTEM_CHANGED,
                                 Events::STATIONS_CHANGED, Events::ASTEROID_BELT_IN, Events::SPAWN_PLAYER_SHIP,
                                 Events::SHOW_MESSAGE, Events::SHOW_DIALOG, Events::BUTTON_END_TOUCH,
                                 Events::OWNSTATION_UPDATE_CARGO, Events::OWNSTATION_UPDATE_TRADE_ROUTES_INFO}) {
            bus.addEventListener(name, this, [this](engine::Event& e) {
                heard.push_back(e.type());
                payloads.push_back(e.data());
            });
        }
        world = std::make_unique<Universe>(testsupport::sharedWorldHooks(), nullptr, shipServices);
    }
    void TearDown() override {
        world.reset();
        testsupport::resetWorldStatics();
        engine::Clock::reset();
    }
    // Enters `to` by warp from `from`.
    void warp(const std::shared_ptr<RoutePoint>& from, const std::shared_ptr<RoutePoint>& to) {
        world->route = {from, to};
        mapPoint = to;
        engine::Bus::get().dispatchEventWith(Events::WARPED, true);
    }
    std::vector<std::string> heardOf(std::initializer_list<const char*> names) const {
        std::vector<std::string> out;
        for (const auto& h : heard)
            for (const char* n : names)
                if (h == n) out.push_back(h);
        return out;
    }
    // The player's ship of a type (by name; the start ship when the name is empty or unknown).
    std::shared_ptr<Ship> makePlayer(const std::string& type = {}) {
        const ShipType* t = type.empty() ? nullptr : ShipType::GetTypeByName(type);
        auto ship = std::make_shared<Ship>(t ? t : ShipType::ION, false, shipServices);
        ShipsManager::player_ship = ship;
        return ship;
    }

    engine::ManualClock clock;
    // What the world's ships ask of the game, as the game hands them to its world.
    std::shared_ptr<ShipServices> shipServices = std::make_shared<ShipServices>();
    std::unique_ptr<Universe> world;
    std::shared_ptr<RoutePoint> mapPoint;
    Route mapRoute;
    int saveAttempts = 0;
    std::vector<std::string> heard;
    std::vector<std::any> payloads;
};

} // namespace arrival
