/*
 * Gives the galaxy tests a known empty start, a view of the log, and JSON rows to load. A test
 * derived from the fixture has the shared static tables emptied before and after it runs. In
 * between it builds rows with the helpers and passes them through the DBs parsers, so test data
 * takes the parsing path before it reaches the tables. The log recorder works on its own and is
 * declared in the tests that check messages.
 */
#pragma once
// Shared set-up of the galaxy model tests: clean tables, a log recorder and
// small builders of database rows.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "assets/DBs.h"
#include "engine/Log.h"
#include "base/Rndm.h"
#include "system/chances/StarConfig.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "assets/GalaxyDataFile.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "universe/Universe.h"

// The sink keeps a pointer to this object, so it has to stay where it was built; the destructor
// resets the log before the lines are gone.
struct LogRecorder {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    LogRecorder() {
        engine::Log::setSink([this](engine::LogLevel l, std::string_view m) { lines.emplace_back(l, std::string(m)); });
    }
    ~LogRecorder() { engine::Log::reset(); }
    bool has(engine::LogLevel level, const std::string& part) const {
        for (const auto& [l, m] : lines) {
            if (l == level && m.find(part) != std::string::npos) return true;
        }
        return false;
    }
    size_t count(engine::LogLevel level) const {
        size_t n = 0;
        for (const auto& [l, m] : lines) n += l == level;
        return n;
    }
};

class GalaxyTest : public ::testing::Test {
protected:
    // Cleaning at both ends keeps a test from seeing tables left by earlier code and from leaving
    // its own behind.
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    static void clean() {
        DBs::reset();
        GalaxyCoords::reset();
        GalaxyStars::resetTables();
        StarConfig::reset();
        Rndm::resetInstance();
        Universe::mainStoryID = 0;
    }

    // One star row of the star database (coordinates in light-years: x, plane y, height z).
    static nlohmann::json starRow(const std::string& name, double x, double planeY, double height,
                                  const std::string& typeMain = "*", const std::string& spectral = "G",
                                  const std::string& typeAll = "*,G*", const std::string& security = "High") {
        // The height goes under "y" and the plane's y under "z": x 3, planeY 4, height 5 gives {x:
        // 3, y: 5, z: 4}.
        nlohmann::json row = {{"name", name},
                              {"security", security},
                              {"coords", {{"x", x}, {"y", height}, {"z", planeY}}},
                              {"references", {{"simbad", {{"typeMain", typeMain}, {"SpectralType", spectral},
                                                          {"typeAll", typeAll}}}}}};
        return row;
    }
    static nlohmann::json stationRow(const std::string& name, const std::string& system,
                                     const std::string& type = "OrbitalDark", int planetID = 1) {
        return {{"Name", name}, {"system", system}, {"type", type}, {"fraction", "Independent"},
                {"planetID", planetID}};
    }
    static void loadStars(const nlohmann::json& rows) { DBs::STARS(DBs::ParseStars(rows, "test-stars")); }
    static void loadStations(const std::vector<nlohmann::json>& rows) {
        nlohmann::json root = {{"stations", rows}};
        DBs::STATIONS(DBs::ParseStations(root, "test-stations"));
    }
};
