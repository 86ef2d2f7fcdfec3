/*
 * Runs each ship test against a clean world and turns what the ships do into a queryable list.
 * SetUp replaces the shared statics and builds one services object; record then hooks that object
 * and the bus so both append to the same log, which keeps events and service calls in the order
 * they happened. Ships from make and makePlayer get those same services, so a test acts on a ship
 * and then asks count what was logged. The hooks capture the fixture, so record has to run after
 * the bus reset and the creation of services, and TearDown detaches the bus and the random source.
 */
#pragma once
// Shared set-up of the ship tests: the ship-type table, a fresh save and
// settings, fixed random sources, the ships manager statics, recorded
// services and an event log of the bus.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "objects/Ships/ShipServices.h"
#include "system/ShipType.h"
#include "root/Game.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/StickControl.h"
#include "system/StringSupport.h"
#include "data/MessageInfo.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

namespace shiptest {

// One recorded happening: an event of the bus or a call of a service.
struct Entry {
    std::string what;  // event name or service name
    std::string text;  // action name, message text, dialog text key, effect name...
    // Also holds the info of a daily task, or the amount of a box or material as decimal text;
    // empty for the other entries.
    std::string kind;  // message kind
};

class ShipTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ShipType::Init();
        CraftMaterial::MakeCategories();
    }

    void SetUp() override {
        engine::Bus::reset();
        ShipsManager::reset();
        services = std::make_shared<ShipServices>();
        // The player's controls the ships read, all released.
        services->controls = std::make_shared<PlayerControls>();
        Universe::mainStoryID = -1;
        // The source reads randomValue at each draw, so a test may change the field midway and
        // later draws follow it.
        engine::Random::setSource([this] { return randomValue; });
        Rndm::seed(12345);
        lang::reset();
        Save::current = std::make_shared<Save>();
        Game::save_settings = std::make_shared<SettingsSave>();
        Game::save_settings->_settings2.stickControl = false;
        record();
    }

    void TearDown() override {
        engine::Bus::reset();
        ShipsManager::reset();
        // The source set in SetUp captures this fixture and must not outlive it.
        engine::Random::setSource({});
        Save::current.reset();
        Game::save_settings.reset();
    }

    // A ship of the type, owned by the test.
    std::shared_ptr<Ship> make(const ShipType* type, const NPCType* behaviour = &NPCType::Pirate,
                               const std::string& name = "ship") {
        auto s = std::make_shared<Ship>(type, false, services);
        s->behaivor = behaviour;
        s->Name = name;
        s->setScale(Ship::shipBaseScale);
        // Holding a reference keeps the ship alive until the fixture is destroyed, even when a
        // test drops the returned pointer.
        ships.push_back(s);
        return s;
    }

    std::shared_ptr<Ship> makePlayer(const ShipType* type) {
        auto s = make(type, &NPCType::Player, "player");
        ShipsManager::player_ship = s;
        return s;
    }

    void record() {
        for (const char* name : {Events::SHOW_MESSAGE, Events::SHOW_DIALOG, Events::BUTTON_END_TOUCH,
                                 Events::BUTTON_START_TOUCH, Events::SHIP_DESTROYED, Events::MODULE_REPAIRED,
                                 Events::MAKE_FIGHTERS, Events::NPC_LEAVE_STATION, Events::SET_ARROW_TO_OBJECT}) {
            // Each listener captures its own copy of the name, which becomes the what of its
            // entries.
            std::string n = name;
            engine::Bus::get().addEventListener(n, this, [this, n](engine::Event& e) {
                Entry en{n, "", ""};
                const std::any& a = e.data();
                // The pointer form of any_cast gives null on a mismatch instead of throwing, and
                // matches the exact stored type only. A payload of another type is still logged,
                // with an empty text.
                if (auto m = std::any_cast<std::shared_ptr<MessageInfo>>(&a)) {
                    en.text = (*m)->msg;
                    en.kind = (*m)->type;
                } else if (auto d = std::any_cast<std::vector<std::shared_ptr<DialogText>>>(&a)) {
                    // Only the first line of a dialog is kept, so the list must not be empty.
                    en.text = d->front()->text;
                } else if (auto s = std::any_cast<std::string>(&a)) {
                    en.text = *s;
                } else if (auto sh = std::any_cast<std::shared_ptr<Ship>>(&a)) {
                    en.text = (*sh)->Name;
                } else if (auto i = std::any_cast<int32_t>(&a)) {
                    en.text = std::to_string(*i);
                }
                log.push_back(en);
            });
        }
        services->playEffect = [this](const EffectsSound& e) { log.push_back({"sound", e.Name(), ""}); };
        // This copies the function: a test that later replaces playEffect leaves this one still
        // recording.
        services->playOrContinueEffect = services->playEffect;
        // The two numbers are dropped, so these sounds log the same entry as those of playEffect.
        services->playSound = [this](double, double, const EffectsSound& e) {
            log.push_back({"sound", e.Name(), ""});
        };
        services->playOrContinueWithDistance = services->playSound;
        services->unlockAchievement = [this](const std::string& a) { log.push_back({"achievement", a, ""}); };
        services->dailyTask = [this](const std::string& t, uint32_t, const std::string& info) {
            log.push_back({"daily", t, info});
        };
        services->addCargoBox = [this](GameObject*, double, double, const std::string& g, int32_t n) {
            log.push_back({"box", g, std::to_string(n)});
        };
        services->addMaterialCargo = [this](GameObject*, double, double, const std::string& g, int32_t n) {
            log.push_back({"material", g, std::to_string(n)});
        };
    }

    // An empty text matches every entry of that name: count("sound") counts all sounds, while
    // passing an effect name as well counts just that effect.
    size_t count(const std::string& what, const std::string& text = {}) const {
        size_t n = 0;
        for (const auto& e : log)
            if (e.what == what && (text.empty() || e.text == text)) ++n;
        return n;
    }

    double randomValue = 0.5;
    // What the test's ships (and the managers the tests make) ask of the world.
    std::shared_ptr<ShipServices> services;
    std::vector<Entry> log;
    std::vector<std::shared_ptr<Ship>> ships;
};

}  // namespace shiptest
