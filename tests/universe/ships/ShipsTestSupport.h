/*
 * Puts the global state that ship tests share back to known values around each test and builds one
 * ShipsManager on top of it. Events sent over the bus become Heard records, kept in the order they
 * arrive, and the query helpers search that list. Time passes for the manager when a test calls
 * Update, directly or through runUntil. Setup clears the bus before it adds its listeners, and
 * teardown drops the manager before the statics around it.
 */
#pragma once
// A ships manager outside any world: real ship types and modules, a fresh save
// and settings, a recorded bus, and an unseeded random source the test sets.
#include "support/WorldStatics.h"
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Convert.h"
#include "engine/Random.h"
#include "engine/geom/Point.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipServices.h"
#include "system/ShipType.h"
#include "render/Render.h"
#include "base/screen.h"
#include "root/Game.h"
#include "base/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "base/Rndm.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/StickControl.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "data/MessageInfo.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

namespace shipsmgr {

struct Heard {
    std::string event;
    std::string text;  // action name or message text
    std::string kind;  // message type
    // Stays at -1 unless the event carried a MessageInfo.
    double seconds = -1;  // how long a message stays
};

class ShipsManagerTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        // The catalogues outlive a suite, so they are filled once per process. Modules come before
        // ship types, whose default equipment lists point at catalogue modules.
        if (!ModuleCatalogue::isInited()) ModuleCatalogue::Init();
        if (!ShipType::isInited()) ShipType::Init();
        CraftMaterial::MakeCategories();
    }

    void SetUp() override {
        heard.clear();
        unseeded = 0.5;
        engine::Bus::reset();
        Universe::resetStatics();
        testsupport::worldHooks() = WorldHooks{};
        ShipsManager::reset();
        services = std::make_shared<ShipServices>();
        // The player's controls the manager and its ships read, all released.
        services->controls = std::make_shared<PlayerControls>();
        Render::SHAKE = 0;
        // The lambda reads the member at each draw, so a test can change the outcome of a later
        // draw in the middle of a run.
        engine::Random::setSource([this] { return unseeded; });
        Rndm::seed(4242);
        Rndm::reset();
        lang::reset();
        screen::systemScale = 20;
        screen::calc_fps = 60;
        screen::warpTimeSec = 1;
        Save::current = std::make_shared<Save>();
        Game::save_settings = std::make_shared<SettingsSave>();
        Game::save_settings->_settings2.stickControl = false;
        for (const char* name : {Events::SHOW_MESSAGE, Events::BUTTON_END_TOUCH, Events::WARPED, Events::WAPR_END,
                                 Events::RECALC_JUMP, Events::SET_ARROW_TO_OBJECT, Events::SHIP_INFO,
                                 Events::SHIP_DESTROYED}) {
            std::string n = name;
            engine::Bus::get().addEventListener(n, this, [this, n](engine::Event& e) {
                // A payload of neither type below still leaves a record with its event name and an
                // empty text. The cast needs the exact type, so a plain character pointer would
                // count as such a payload.
                Heard h{n, "", ""};
                const std::any& a = e.data();
                if (auto m = std::any_cast<std::shared_ptr<MessageInfo>>(&a)) {
                    h.text = (*m)->msg;
                    h.kind = (*m)->type;
                    h.seconds = (*m)->duration;
                } else if (auto s = std::any_cast<std::string>(&a)) {
                    h.text = *s;
                }
                heard.push_back(h);
            });
        }
        manager = std::make_unique<ShipsManager>(nullptr, services);
    }

    void TearDown() override {
        manager.reset();
        ShipsManager::reset();
        Universe::resetStatics();
        testsupport::worldHooks() = WorldHooks{};
        // The source captured this fixture, so it has to go before the fixture does.
        engine::Random::setSource({});
        Save::current.reset();
        Game::save_settings.reset();
        lang::reset();
        // This also drops the listeners that write into this fixture's list.
        engine::Bus::reset();
    }

    // Frames of dt seconds until the predicate holds or the time runs out; the elapsed time.
    template <class Pred>
    double runUntil(double dt, double limit, Pred done) {
        // The predicate is tested before each frame, so 0 comes back if it holds already. After a
        // timeout the result is at least the limit, which is why callers also check what was
        // heard.
        double t = 0;
        while (t < limit && !done()) {
            manager->Update(dt);
            t += dt;
        }
        return t;
    }

    // An empty kind matches every message type.
    size_t count(const std::string& event, const std::string& kind = {}) const {
        size_t n = 0;
        for (const auto& h : heard)
            if (h.event == event && (kind.empty() || h.kind == kind)) ++n;
        return n;
    }
    // Searches from the newest record back and gives null if none fits. The pointer goes stale
    // once another event is recorded, because the list may grow.
    const Heard* last(const std::string& event, const std::string& kind = {}) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->event == event && (kind.empty() || it->kind == kind)) return &*it;
        return nullptr;
    }
    bool heardText(const std::string& event, const std::string& text) const {
        for (const auto& h : heard)
            if (h.event == event && h.text == text) return true;
        return false;
    }

    double unseeded = 0.5;
    // What the manager hands the ships it makes (tests replace single calls).
    std::shared_ptr<ShipServices> services;
    std::unique_ptr<ShipsManager> manager;
    std::vector<Heard> heard;
};

}  // namespace shipsmgr
