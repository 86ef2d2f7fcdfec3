/*
 * Tests station data and the station objects in flight. Kinds, purposes and factions are fixed
 * shared objects, so the checks compare addresses. A station's kind decides how many meshes its
 * batch gets, and a finished touch is turned into a bus event carrying the station's id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/MeshBatch.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchEvent.h"
#include "data/DamageType.h"
#include "objects/Stations/StationBase.h"
#include "data/StationDBItem.h"
#include "objects/Stations/StationOrbital.h"
#include "data/StationPurposeType.h"
#include "data/StationType.h"
#include "system/Events.h"
#include "data/FactionType.h"

TEST(StationRecords, KindsAndPurposesAreClosedEnumerations) {
    EXPECT_EQ(StationType::enum_str, (std::vector<std::string>{"OrbitalDark", "OrbitalWhite", "NovaStation",
                                                               "FarmStation", "StationHighTech", "AsteroidStation"}));
    // Stops the test on a wrong size, since the next line reads index 4.
    ASSERT_EQ(StationType::Enum.size(), 6u);
    EXPECT_EQ(StationType::Enum[4], &StationType::StationHighTech);
    EXPECT_DOUBLE_EQ(StationType::StationHighTech._partsPivot, 2.5);
    EXPECT_EQ(StationType::AsteroidStation._parts, 1);
    EXPECT_EQ(StationType::GetByName("NovaStation"), &StationType::NovaStation);
    // An unknown name gives null, so callers have to check the result.
    EXPECT_EQ(StationType::GetByName("Nope"), nullptr);
    // Written out instead of EXPECT_THROW because the message is checked as well.
    try {
        StationType extra("Extra", 1, 0);
        FAIL() << "a seventh kind was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The enum is already created.");
    }
    // The rejected kind must not have entered the list, which would then point to an object that
    // no longer exists.
    EXPECT_EQ(StationType::Enum.size(), 6u);
    EXPECT_EQ(StationPurposeType::enum_str,
              (std::vector<std::string>{"HiTech", "TraderPost", "Industrial", "Military"}));
    EXPECT_THROW(StationPurposeType("Extra"), std::logic_error);
    EXPECT_EQ(DamageType::Gauss.Name(), "Gauss");
    EXPECT_NE(&DamageType::Thermo, &DamageType::ThermoKinetic);
}

TEST(StationRecords, DatabaseRecordDefaultsAndFaction) {
    StationDBItem rec("Abel Port", "Sol", &StationType::OrbitalDark, "", 2);
    // NaN marks a position that is not set. It is unequal even to itself, so a plain comparison
    // cannot detect it.
    EXPECT_TRUE(std::isnan(rec.x));
    EXPECT_TRUE(std::isnan(rec.y));
    EXPECT_EQ(rec.GoodsSelling, nullptr);
    EXPECT_EQ(rec.GoodsBuyingHigh, nullptr);
    EXPECT_EQ(rec.planetID, 2);
    EXPECT_EQ(rec.fractionType(), &FactionType::Independent);
    // Unlike the lookup of a station kind, an unknown faction name falls back to Independent and
    // never to null here.
    rec.fraction = "nobody";
    EXPECT_EQ(rec.fractionType(), &FactionType::Independent);
    rec.fraction = FactionType::Pirates._typeName;
    EXPECT_EQ(rec.fractionType(), &FactionType::Pirates);
}

TEST(StationsInFlight, FreshStationAndItsPicture) {
    StationBase base;
    EXPECT_EQ(base.x(), 0);
    EXPECT_EQ(base.stationID, -1);
    EXPECT_EQ(base.planetID, -1);
    // The base already holds its mesh batch, still empty; the orbital station fills it according
    // to its kind.
    EXPECT_EQ(base.numChildren(), 1);
    EXPECT_EQ(base.meshBatch->numMeshes(), 0);
    StationOrbital single(&StationType::AsteroidStation);
    EXPECT_EQ(single.meshBatch->numMeshes(), 1);
    StationOrbital ring(&StationType::OrbitalWhite);
    EXPECT_EQ(ring.meshBatch->numMeshes(), 3);
    EXPECT_EQ(ring.type, &StationType::OrbitalWhite);
}

TEST(StationsInFlight, OnlyASingleEndedTouchSelects) {
    engine::Bus::reset();
    auto station = std::make_shared<StationOrbital>(&StationType::FarmStation);
    station->stationID = 4;
    std::vector<int32_t> selected;
    engine::Bus::get().addEventListener(Events::STATION_SELECTED, &selected, [&](engine::Event& e) {
        if (auto* id = e.dataAs<int32_t>()) selected.push_back(*id);
    });
    // Packs all given phases into a single event, with ids counted from 0, so two phases mean two
    // fingers at the same time.
    auto touch = [&](std::vector<engine::TouchPhase> phases) {
        std::vector<engine::Touch> list;
        int id = 0;
        for (auto p : phases) {
            engine::Touch t;
            t.id = id++;
            t.phase = p;
            t.target = station.get();
            t.targetRef = station;
            list.push_back(t);
        }
        engine::TouchEvent ev(list);
        station->dispatchEvent(ev);
    };
    touch({engine::TouchPhase::Began});
    // Two touches ending together select nothing, even though each has the right phase.
    touch({engine::TouchPhase::Ended, engine::TouchPhase::Ended});
    EXPECT_TRUE(selected.empty());
    touch({engine::TouchPhase::Ended});
    EXPECT_EQ(selected, (std::vector<int32_t>{4}));
    // Destroy drops the mesh batch, while the station object itself lives on through the shared
    // pointer.
    station->Destroy();
    EXPECT_EQ(station->meshBatch, nullptr);
    // Removes the listener, which refers to the local selected vector.
    engine::Bus::reset();
}
