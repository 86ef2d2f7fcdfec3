// The stars-and-stations file the player puts in the mods folder, read as the
// mods page reads it (with the stars mod switched on) into a small galaxy of
// three stars, a planet and a station. The page either names the file as
// skipped with a reason, leaving the galaxy as it was, or merges it: every
// star then is typed, named once and placed within the galaxy, every station
// is named once and linked to a star of the table on a planet of its system,
// and the galaxy's look-ups answer for each of them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "assets/DBs.h"
#include "assets/StationsStarsMod.h"
#include "base/GameGlobals.h"
#include "engine/Clock.h"
#include "engine/io/Folders.h"
#include "data/PlanetType.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "system/Save/SettingsSave.h"
#include "data/SystemSafety.h"
#include "ui/screens/MainMenuScreen.h"
#include "data/RealPlanetDBItem.h"
#include "data/RealStar.h"

namespace {

std::shared_ptr<RealStar> star(const std::string& name, double x, double y) {
    auto s = std::make_shared<RealStar>();
    s->Name = name;
    s->x = x;
    s->y = y;
    s->z = 0;
    s->x_pixel = x;
    s->y_pixel = y;
    s->type = PlanetType::StarG_WhiteYellow;
    s->security = &SystemSafety::High;
    return s;
}

void smallGalaxy() {
    DBs::reset();
    DBs::PLANETS.clear();
    DBs::STARS({star("Sol", 0, 0), star("Old Star", 10, 4), star("Sagittarius A*", 900, 0)});
    auto planet = std::make_shared<RealPlanetDBItem>();
    planet->Name = "Old One";
    planet->system = "Old Star";
    planet->type = PlanetType::planetEarth;
    planet->dist = 1200;
    DBs::PLANETS.push_back(planet);
    DBs::STATIONS({std::make_shared<StationDBItem>("Old Port", "Old Star", &StationType::OrbitalDark, "USA", 1)});
    DBs::MergeData();
}

void prepare() {
    static const bool done = [] {
        fuzz::prepareGameTables();
        GameGlobals::save_settings = std::make_shared<SettingsSave>();
        GameGlobals::save_settings->_mods.isStarsOn = true;
        // The mod is loaded on a Wednesday (noon UTC): an odd market day.
        engine::Clock::setWallSource([] { return 1767787200000.0; });
        return true;
    }();
    (void)done;
}

bool placed(const RealStar& s) {
    for (double v : {s.x, s.y, s.z, s.x_pixel, s.y_pixel})
        if (!std::isfinite(v) || std::fabs(v) > 1e7) return false;
    return true;
}

void checkGalaxy() {
    std::set<std::string> names;
    for (const auto& s : DBs::STARS()) {
        FUZZ_CHECK(s && s->type && s->security && !s->Name.empty());
        FUZZ_CHECK(placed(*s));
        FUZZ_CHECK(names.insert(s->Name).second);
        FUZZ_CHECK(DBs::GetSystem(s->Name) == s);
        DBs::GetNextSystem(s->Name, 50);
        DBs::GetAreaCoords(s->Name);
    }
    for (const auto& p : DBs::PLANETS) FUZZ_CHECK(p && p->type);
    names.clear();
    for (const auto& st : DBs::STATIONS()) {
        FUZZ_CHECK(st && st->type && !st->Name.empty() && !st->system.empty());
        FUZZ_CHECK(names.insert(st->Name).second);
        FUZZ_CHECK(DBs::GetStation(st->Name) == st);
        FUZZ_CHECK(st->systemObject && DBs::GetSystem(st->system) == st->systemObject);
        FUZZ_CHECK(!DBs::GetStations(st->system).empty());
        FUZZ_CHECK(st->planetID >= 1);
        DBs::GetNearestStation(st->system, st->systemObject->x, st->systemObject->y);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepare();
    fuzz::startInput();
    smallGalaxy();
    const std::string folder = engine::Folders::join(fuzz::scratchFolder(), "mods");
    fuzz::clearFolder(folder);
    fuzz::writeFile(engine::Folders::join(folder, MainMenuScreen::kStarsFile), data, size);
    MainMenuScreen::modFolder = folder;

    const std::vector<MainMenuScreen::ModReport> reports = MainMenuScreen::LoadMods();
    FUZZ_CHECK(reports.size() == 1);
    const auto& report = reports.front();
    FUZZ_CHECK(report.file == MainMenuScreen::kStarsFile);
    if (!report.loaded) {
        // Named and skipped with its reason; the galaxy is the one it was.
        FUZZ_CHECK(!report.message.empty());
        FUZZ_CHECK(DBs::STARS().size() == 3 && DBs::STATIONS().size() == 1 && DBs::PLANETS.size() == 1);
        FUZZ_CHECK(DBs::GetSystem("Old Star")->x == 10);
    }
    checkGalaxy();
    DBs::reset();
    DBs::PLANETS.clear();
    return 0;
}
