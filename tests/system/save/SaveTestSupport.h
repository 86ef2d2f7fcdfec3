#pragma once
// Shared helpers of the save tests: hex dumps of record bodies and streams,
// a private store folder, and catalogue entries of a few kinds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ByteArray.h"
#include "engine/io/ClassAliasRegistry.h"
#include "base/Rndm.h"
#include "system/Missions/MissionCard.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"

namespace savetest {

inline std::string hex(const engine::ByteArray& b) {
    std::string s;
    char buf[3];
    for (uint8_t c : b.data()) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        s += buf;
    }
    return s;
}

inline std::string hexOf(const std::string& text) {
    engine::ByteArray b;
    b.writeUTFBytes(text);
    return hex(b);
}

template <class R>
std::string body(R& record) {
    engine::ByteArray b;
    engine::AmfWriter w(b);
    record.writeExternal(w);
    return hex(b);
}

template <class K>
const K* firstOf() {
    for (const BaseModule* e : BaseModule::Enum())
        if (auto* k = dynamic_cast<const K*>(e)) return k;
    return nullptr;
}

// Every test gets its own data folder and fresh statics; the unseeded random
// source is fixed so that a new own station is always the same.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleCatalogue::Init();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("orvandel_save_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = std::make_shared<SaveStore>();
        store->folder = dir.string();
        Save::resetStatics();
        engine::Clock::setWallSource([] { return 1700000000000.0; });
        engine::Random::setSource([] { return 0.5; });
        Rndm::resetInstance();
        Rndm::seed(1);
        Save::registerAliases();
        MissionCard::registerAlias();
    }
    void TearDown() override {
        Save::resetStatics();
        engine::Clock::setWallSource(nullptr);
        store = nullptr;
        engine::Random::reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    // Where this test's games and settings are kept (its own folder).
    std::shared_ptr<SaveStore> store;
};

} // namespace savetest
