/*
 * Gives the manager tests a fixture that wipes process-wide state around a test, and a listener
 * that logs bus events with their payloads. SetUp runs clean() first and then puts a new Save in
 * Save::current, so test bodies can rely on Save::current being set. A BusRecorder has to be made
 * inside the test body, after that reset of the bus, or its subscriptions would be gone.
 */
#pragma once
// Shared set-up of the star-system manager tests: clean statics and tables, a
// fresh save, and a recorder of bus events.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/DBs.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "objects/GameObject.h"
#include "objects/Planets/PlanetNew.h"
#include "render/SpaceParticalsSystem.h"
#include "base/screen.h"
#include "base/lang.h"
#include "base/Rndm.h"
#include "system/Save/Save.h"
#include "system/chances/StarConfig.h"
#include "assets/GalaxyDataFile.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/StationsManager.h"

namespace managers_test {

// Every event of the given names, in the order heard.
struct BusRecorder {
    std::vector<std::pair<std::string, std::any>> heard;
    explicit BusRecorder(std::vector<std::string> names) {
        // The lambda copies n, which refers into the constructor's parameter, and holds this, so a
        // listening recorder must not be copied or moved.
        for (const auto& n : names)
            engine::Bus::get().addEventListener(n, this, [this, n](engine::Event& e) { heard.emplace_back(n, e.data()); });
    }
    ~BusRecorder() { engine::Bus::get().removeListenersOf(this); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& h : heard) out.push_back(h.first);
        return out;
    }
    size_t count(const std::string& name) const {
        size_t n = 0;
        for (const auto& h : heard) n += h.first == name;
        return n;
    }
    // Stops at the newest event of that name. Null means it was not heard or its payload is not
    // exactly a T. The pointer leads into heard, so read it before more events arrive or clear()
    // runs.
    template <typename T> const T* last(const std::string& name) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->first == name) return std::any_cast<T>(&it->second);
        return nullptr;
    }
    void clear() { heard.clear(); }
};

class ManagersTest : public ::testing::Test {
protected:
    void SetUp() override { clean(); Save::current = std::make_shared<Save>(); }
    void TearDown() override {
        clean();
        Save::current.reset();
    }
    static void clean() {
        engine::Bus::reset();
        DBs::reset();
        StarConfig::reset();
        Rndm::resetInstance();
        PlanetNew::resetStatics();
        PlanetManager::resetStatics();
        StationsManager::resetStatics();
        DialogManager::resetStatics();
        SpaceParticalsSystem::updateLighting = 0;
        screen::reset();
        lang::reset();
    }
};

} // namespace managers_test
