/*
 * Builds the bodies of one star system and follows the ship among them. MakePlanets seeds the
 * random stream, tears down the old system, takes body records from the database or, when that has
 * no rows, from the generator, gives each body except belts a display object, then subscribes to
 * the bus and announces the system. After that, ship positions drive the background colour and the
 * belt distance, and scan events are translated between bodies and indices. The index in
 * systemObjects is the shared key of scans, display objects and saved discovery bits. Records link
 * to display objects weakly, so every use locks the link and allows for null.
 */
#include "engine/MathConstants.h"
#include "base/EmptyTable.h"
#include "universe/Managers/PlanetManager.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <numbers>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/geom/Point.h"
#include "engine/io/Utf16.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "data/PlanetType.h"
#include "objects/Ships/Ship.h"
#include "render/SpaceParticalsSystem.h"
#include "base/screen.h"
#include "base/GameGlobals.h"
#include "base/globalSettings.h"
#include "base/globalSettings2.h"
#include "system/AsteroidInfo.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/EventData/BG_Data.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/Save/SettingsData.h"
#include "system/Save/SettingsSave.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/chances/PlanetConfig.h"
#include "system/chances/StarConfig.h"
#include "system/chances/StarSystemGenerator.h"
#include "data/AnomalyDBItem.h"
#include "data/GalaxyScale.h"
#include "universe/Managers/ParticalsManager.h"
#include "objects/Ships/ShipsWorld.h"
#include "data/RealPlanetDBItem.h"
#include "data/RealStar.h"
#include "universe/Managers/ManagersWorld.h"
#include "universe/Managers/WorldDepths.h"

bool PlanetManager::initialized = false;
bool PlanetManager::AsteroidsExist = false;
int32_t PlanetManager::warpOutDist = 0;
uint32_t PlanetManager::systemSeed = 0;
std::shared_ptr<PlanetConfig> PlanetManager::currentAsteroidBelt;
// The largest double stands for "no belt measured"; onShipPositionChanged goes back to it at the
// start of each belt pass.
double PlanetManager::currentAsteroidBeltDistance = std::numeric_limits<double>::max();
PlanetManager* PlanetManager::_instance = nullptr;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Matches no real star group, so storing it in nearestStarGroup makes the next ship position count
// as a group change. It also serves as the "far away" belt distance that is announced before the
// ship has moved.
constexpr int32_t kNoGroup = 99999;
// Width of the saved `discovered` mask. Shifting a 32-bit value by 32 or more is undefined in C++,
// so bodies from index 32 on are kept in a set instead.
constexpr int32_t kSavedDiscoveryBits = 32;

// Relies on the order of the type ids: everything from the red dwarf upwards counts as a star, so
// a new non-star type needs an id below it. A null type is not a star.
bool isStarClass(const PlanetType* t) { return t && t->_id >= PlanetType::StarM_RedDwarf->_id; }

// Moves the orbits of database systems between visits. Without a save it is 0, and the layout then
// depends on the random stream alone.
double playTime() {
    if (Save::current && Save::current->_progress) return Save::current->_progress->timeSpentInGame;
    return 0;
}

// Without settings the full level 3 applies, so effects that ask for a minimum level stay on.
double particleLevel() { return GameGlobals::save_settings ? GameGlobals::save_settings->_settings.graphics_particles : 3; }

// Group 0 gives "A" and group 4 gives "F", because the name table skips letters. A group past the
// table gets an empty prefix and one log entry rather than a failure, so its bodies are labelled
// by number alone.
std::string groupLetter(const std::vector<std::string>& names, int32_t group) {
    if (group >= 0 && static_cast<size_t>(group) < names.size()) return names[static_cast<size_t>(group)];
    engine::Log::errorOnce("PlanetManager: star group " + std::to_string(group) + " has no letter");
    return "";
}

// Luminosity used for planet temperatures: pulsars and magnetars light their
// planets like a G star.
bool lightsLikeAG(const PlanetType* t) {
    return t == PlanetType::StarN_Magnetar || t == PlanetType::StarN_RadioPulsar ||
           t == PlanetType::StarN_PulsarMillisecond || t == PlanetType::StarN_Burster ||
           t == PlanetType::StarN_XRay;
}

} // namespace

// The newest manager becomes the global instance. hooks_ holds an address and is later
// dereferenced without a null check, so orEmpty has to supply a table when the caller passes none,
// and a table that is passed in must outlive the manager.
PlanetManager::PlanetManager(Render* render, std::shared_ptr<PlanetDisplays> displays, const Hooks* hooks)
    : VisualManager(render), displays_(std::move(displays)), hooks_(&orEmpty(hooks)) {
    SystemGroupNames = {"A", "B", "C", "D", "F", "G", "K", "L", "M", "N"};
    habitableZones.clear();
    asteroidInfo = std::make_shared<AsteroidInfo>();
    _instance = this;
    // The planets database: rows already in the table (mods) stay ahead of ours.
    // The table reads its file once: a second manager over the same table (a
    // test, a rebuilt world) is handed the rows that stand in it.
    planetsDB_orig = DBs::LoadPlanetsDB();
}

// The bus handlers capture `this`, so they must go before the object does. The instance pointer is
// cleared only if it still points here, since a newer manager may have taken it over.
PlanetManager::~PlanetManager() {
    removeListeners();
    if (_instance == this) _instance = nullptr;
}

// Expects no earlier subscription to be active: MakePlanets gets here only after Destroy has
// removed the previous handlers, which keeps each event handled once per system.
void PlanetManager::addListeners() {
    auto& bus = engine::Bus::get();
    bus.addEventListener(Events::SHIP_POSITION, this, [this](engine::Event& e) {
        const std::any& d = e.data();
        // std::any_cast matches the exact stored type and does not convert to a base class, so a
        // shared_ptr to Ship needs its own branch beside the one for GameObject.
        if (const auto* p = std::any_cast<engine::Point>(&d)) {
            onShipPositionChanged(p->x, p->y);
        } else if (const auto* o = std::any_cast<std::shared_ptr<GameObject>>(&d)) {
            if (*o) onShipPositionChanged((*o)->x(), (*o)->y());
        } else if (const auto* s = std::any_cast<std::shared_ptr<Ship>>(&d)) {
            if (*s) onShipPositionChanged((*s)->x(), (*s)->y());
        } else {
            engine::Log::errorOnce("PlanetManager: SHIP_POSITION without a position payload");
        }
    });
    bus.addEventListener(Events::PLANET_START_SCAN, this, [this](engine::Event& e) {
        if (const auto* i = e.dataAs<int32_t>()) onScanStart(*i);
    });
    bus.addEventListener(Events::PLANET_SCAN_COMPLETED, this, [this](engine::Event& e) {
        const std::any& d = e.data();
        if (const auto* p = std::any_cast<std::shared_ptr<PlanetSputAst>>(&d)) {
            onScanCompleted(p->get());
        } else if (const auto* g = std::any_cast<std::shared_ptr<GameObject>>(&d)) {
            onScanCompleted(dynamic_cast<const PlanetSputAst*>(g->get()));
        } else if (const auto* r = std::any_cast<PlanetSputAst*>(&d)) {
            onScanCompleted(*r);
        } else {
            // An unrecognised payload still ends the scan: the null body clears scanInProcess and
            // sends no index. Without this call the flag would stay set and block later scans.
            onScanCompleted(nullptr);
        }
    });
    listening_ = true;
}

// The flag makes repeated calls harmless, which matters because both Destroy and the destructor
// come through here.
void PlanetManager::removeListeners() {
    if (!listening_) return;
    auto& bus = engine::Bus::get();
    bus.removeEventListener(Events::SHIP_POSITION, this);
    bus.removeEventListener(Events::PLANET_START_SCAN, this);
    bus.removeEventListener(Events::PLANET_SCAN_COMPLETED, this);
    listening_ = false;
}

// ---------------------------------------------------------------------------
// Database systems

PlanetManager::Bodies PlanetManager::MakePlanetsFromDB(const PlanetType* star, const std::string& name) {
    // Turns the database rows of the named system into records, in row order. Stars are collected
    // in `pending` and placed together once a non-star row or the end of the rows is reached; the
    // rows after them orbit the first star of that group. An empty result tells MakePlanets to use
    // the generator.
    Bodies result;
    const std::shared_ptr<StarConfig> primary = StarConfig::getRandomStar(star);
    std::vector<const RealPlanetDBItem*> rows;
    for (const auto& row : DBs::PLANETS) {
        if (row && row->type && row->system == name) rows.push_back(row.get());
    }
    // The primary comes from the argument, not from a row. Star rows ahead of the first planet
    // join it here and form group 0 with it.
    std::vector<const PlanetType*> pending{star};
    int32_t g = 0;
    double ox = 0, oy = 0;
    int32_t k = 0, n = 0;
    PlanetConfig* center = nullptr;
    const double a0 = Rndm::Float(0, kTwoPi);
    const double T = playTime();
    double phi = a0;
    // Planets make one turn per 86400 units of play time: at T = 21600 they all stand a quarter
    // turn further on than at T = 0, given the same seed.
    double beta = a0 + kTwoPi * T / 86400;
    const double scale = screen::systemScale;

    for (size_t i = 0; i < rows.size(); ++i) {
        const RealPlanetDBItem& row = *rows[i];
        const PlanetType* y = row.type;
        const bool starRow = isStarClass(y);
        // A star row after the first group opens a new group at an offset.
        if (starRow) {
            if (!result.empty()) {
                if (pending.empty()) {
                    k = 0;
                    n = 0;
                } else {
                    k += 1;
                    n += 1;
                }
                phi = Rndm::Float(0, kTwoPi);
                g += 1;
                // Later groups sit on a circle around the origin whose radius is the group number
                // times twice the row's distance. Group 1 with dist 500 is 1000 away, in system
                // units.
                ox = g * (2.0 * row.dist) * std::sin(phi);
                oy = g * (2.0 * row.dist) * std::cos(phi);
            }
            pending.push_back(y);
        }
        // The pending stars become a group on a small ring.
        if (!pending.empty() && (i + 1 == rows.size() || !starRow)) {
            const size_t m = pending.size();
            // S is the largest size in the group but at least that of a blue-white star, so small
            // stars still get a wide enough ring and warp-out distance.
            int32_t S = 0;
            for (const PlanetType* t : pending) S = std::max(S, t ? t->sizeTo : 0);
            if (name == "Sagittarius A*") S = S * 2;
            if (S < PlanetType::StarA_BlueWhite->sizeTo) S = PlanetType::StarA_BlueWhite->sizeTo;
            if (result.empty()) {
                // Only the first group sets the warp-out distance. With S = 1000 a single star
                // gives 1300, and two or more stars give 1950.
                warpOutDist = engine::toInt32(S * 1.3);
                if (m >= 2) warpOutDist = engine::toInt32(warpOutDist * 1.5);
            }
            // A lone star sits at the group's centre. Several share a ring of radius S / 1.3,
            // evenly spaced, so two stand opposite each other. R is in pixels, hence the division
            // by `scale` below; MakePlanets multiplies the coordinates by it again.
            const double R = m == 1 ? 0.0 : S / 1.3;
            const double psi = phi + kTwoPi * T / 10800;
            for (size_t j = 0; j < m; ++j) {
                const double theta = psi + static_cast<double>(j) * kTwoPi / static_cast<double>(m);
                const std::shared_ptr<StarConfig> q = StarConfig::getRandomStar(pending[j]);
                // Every body gets its own seed from the shared stream, so adding, removing or
                // reordering random draws in this function changes the look of all bodies that
                // follow.
                const uint32_t s = Rndm::u_integer();
                auto record = std::make_shared<PlanetConfig>(pending[j], ox + R * std::cos(theta) / scale,
                                                             oy + R * std::sin(theta) / scale, false,
                                                             engine::toInt32(q ? q->temperature : 0), -1, -1, s);
                record->indexInGroup = k + static_cast<int32_t>(j);
                record->group = g;
                result.push_back(record);
                // The group's first star is the centre for the rows after it. The raw pointer
                // stays valid because `result` owns the record.
                if (j == 0) center = record.get();
            }
            k += static_cast<int32_t>(m);
            n += static_cast<int32_t>(m);
            pending.clear();
        }
        if (starRow) continue;

        // A planet or a belt around the first star of the last group.
        const double r = Rndm::Float(0, kTwoPi);
        // The step from one orbiting body to the next is between 60 and 180 degrees, so neighbours
        // in the list never share a direction. A draw of r = pi gives 60 + 60 = 120 degrees.
        beta = beta + kPi / 3 + r / 3;
        double L = primary ? primary->luminosity : 1;
        if (primary && lightsLikeAG(primary->starType)) {
            const auto g2 = StarConfig::getRandomStar(PlanetType::StarG_WhiteYellow);
            L = g2 ? g2->luminosity : 1;
        }
        // Distances are in light-seconds and become metres here. The next line is the black-body
        // equilibrium temperature for an albedo of 0.3, and the 40 added after it stands in for
        // greenhouse warming. With L = 1 and dist 499 it gives about 255 K, so roughly 295 K in
        // the record.
        const double D = row.dist * 299792000.0;
        const double Teq =
            std::pow(((L * 3.846) * 1e26) * 0.7 / ((5.67 / 1e8) * (D * (D * (kPi * 16)))), 0.25);
        const int32_t temperature = engine::toInt32(Teq + 40);
        const uint32_t s = Rndm::u_integer();
        const double cx = center ? center->x : 0, cy = center ? center->y : 0;
        // Only the drawn position is pushed outwards by systemOffset; the temperature and the
        // orbitFrom/orbitTo range use the plain row distance.
        const double orbit = row.dist + screen::systemOffset;
        auto record = std::make_shared<PlanetConfig>(y, cx + orbit * std::sin(beta), cy + orbit * std::cos(beta), false,
                                                     temperature, row.sput, row.rings, s);
        record->group = g;
        record->angle = beta;
        record->indexInGroup = k;
        record->fullName = row.Name;
        // A belt takes no label number, so it takes no label either: the planet
        // after it carries that label, and the belt goes by its own name.
        if (y != PlanetType::Asteroids) record->shortName = groupLetter(SystemGroupNames, g) + std::to_string(n);
        record->discovered = true;
        record->centerObject = center;
        record->orbitFrom = row.dist;
        record->orbitTo = row.dist + row.size;
        if (y == PlanetType::Asteroids) {
            const auto& minerals = GoodsType::enumMinerals();
            const GoodsType* first = row.materials.empty() ? nullptr : row.materials.front();
            // A row with exactly three minerals replaces this selection with its own list. For
            // other rows only the first listed mineral is passed in.
            std::vector<const GoodsType*> materials = GoodsType::GetRandomMaterials(
                minerals, 3, first,
                static_cast<int32_t>(minerals.size()) - globalSettings2::uncommonMineralsCount);
            if (row.materials.size() == 3) materials = row.materials;
            record->_prop_Materials = materials;
        }
        // k counts every record of the group, belts included, while n counts only the labelled
        // ones.
        k += 1;
        if (y != PlanetType::Asteroids) n += 1;
        result.push_back(record);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Building a system

void PlanetManager::MakePlanets(const PlanetType* star, uint32_t seed, const std::string& name, int32_t x,
                                int32_t y) {
    // Refused before anything is touched, so a null star leaves the current system standing.
    if (!star) {
        engine::Log::error("PlanetManager::MakePlanets: no star type for \"" + name + "\"; system not built");
        return;
    }
    // 1. Seed and tear the previous system down.
    systemSeed = seed;
    // Seeding has to come before any layout work, because the records, the storm and the beam
    // angles all draw from this one stream.
    Rndm::seed(seed);
    Rndm::reset();
    Destroy();
    // 2-4.
    habitableZones.clear();
    // The flag keeps "no companion entry" apart from "an entry with an empty list": the generator
    // gets nullptr in the first case and a pointer to an empty vector in the second.
    std::vector<const PlanetType*> companions;
    bool hasCompanions = false;
    for (const auto& rs : DBs::STARS()) {
        if (rs && rs->Name == name) {
            if (rs->companions) {
                companions = *rs->companions;
                hasCompanions = true;
            }
            break;
        }
    }
    Stars.clear();
    // 5. Database or generated system.
    systemObjects = MakePlanetsFromDB(star, name);
    if (!systemObjects.empty()) {
        anomalies = DBs::GetAnomalies(name);
    } else {
        systemObjects = StarSystemGenerator::GenerateSystem(star, seed, hasCompanions ? &companions : nullptr,
                                                            StarSystemGenerator::AfterDatabaseLookup);
        warpOutDist = engine::toInt32(StarSystemGenerator::warpOutRadius);
        anomalies.clear();
        const int32_t r = Rndm::integer(0, 100);
        // A storm needs a draw above stormChance, so a higher setting makes storms rarer. Its
        // strength lies between 3 and 8: a draw of 0.5 gives 5.5.
        if (r > globalSettings::stormChance) {
            auto storm = std::make_shared<AnomalyDBItem>();
            storm->type = "Storm";
            storm->param = Rndm::Float(0, 1) * 5 + 3;
            anomalies.push_back(storm);
        }
    }
    // 6. Remnants need room to warp out.
    if (star->_id >= PlanetType::StarN_Burster->_id && star->_id <= PlanetType::BlackHole->_id) warpOutDist += 350;
    // 7.
    nearestStarGroup = 0;
    // 8. Discovery index: near the Sun and near the void point everything is known.
    const double fromSun = std::sqrt(std::pow(x - GalaxyScale::startX, 2) + std::pow(y - GalaxyScale::startY, 2)) *
                           GalaxyScale::yearsInPixel;
    const double fromVoid = std::sqrt(std::pow(x - 973, 2) + std::pow(y - 1682, 2)) * GalaxyScale::yearsInPixel;
    // While this is negative the body loop marks every body as discovered. With 0 or more, a body
    // counts as known only if its record already says so or the save does.
    int32_t discoveryIndex = -1;
    std::shared_ptr<VisitedStarSystem> savedRecord;
    // Both distances, in light years, must exceed their limits before the save is consulted; being
    // near either point is enough to reveal the system.
    if (fromSun > globalSettings::distFromSolToDiscover && fromVoid > globalSettings::distFromVoidToDiscover) {
        if (Save::current && Save::current->_scan) {
            discoveryIndex = Save::current->_scan->GetDataId(seed);
            if (discoveryIndex >= 0 &&
                static_cast<size_t>(discoveryIndex) < Save::current->_scan->FreshData.size())
                savedRecord = Save::current->_scan->FreshData[static_cast<size_t>(discoveryIndex)];
        } else {
            // No save: nothing is known yet.
            discoveryIndex = 0;
        }
    }
    // 9.
    AsteroidsExist = false;
    const double scale = screen::systemScale;
    const std::set<int32_t>* beyondSaved = nullptr;
    if (Save::current && Save::current->_scan) {
        const auto& more = Save::current->_scan->moreDiscovered;
        if (const auto it = more.find(seed); it != more.end()) beyondSaved = &it->second;
    }

    // 10. One display object per body.
    for (size_t i = 0; i < systemObjects.size(); ++i) {
        PlanetConfig& c = *systemObjects[i];
        if (c.type == PlanetType::Asteroids) {
            // Only a belt around the first group sets the flag; belts of companion groups leave it
            // as it is.
            if (c.group == 0) AsteroidsExist = true;
            // A belt is placed in the middle of its band: 100 to 140 gives a radius of 120. It
            // gets no display object, so its link stays empty and scans of it are refused.
            const double r = c.orbitFrom + (c.orbitTo - c.orbitFrom) * 0.5;
            const double cx = c.centerObject ? c.centerObject->x : 0, cy = c.centerObject ? c.centerObject->y : 0;
            c.x = cx + r * std::sin(c.angle);
            c.y = cy + r * std::cos(c.angle);
            c.x_real = c.x * scale;
            c.y_real = c.y * scale;
            continue;
        }
        // The name must be in the record before the display object is constructed, since the
        // constructor receives it; the general naming of stars further down comes too late for
        // that.
        if (i == 0 && name == "Sagittarius A*") c.fullName = "Sagittarius A*";
        if (i == 0 && name == "Black Sol") c.fullName = "Black Sol";
        auto body = std::make_shared<PlanetSputAst>(c.type, c.temperature, c.x * scale, c.y * scale, c.sputnics,
                                                    c.rings, c.fullName, c.seed, displays_);
        PlanetNew* planet = body->planet.get();
        // Black-hole halo in the colour of a star of the same group next to it.
        if (planet && particleLevel() >= 1 && c.type == PlanetType::BlackHole) {
            // The next record is preferred over the previous one. Both must be stars of the same
            // group, so a black hole without such a neighbour gets no halo colour here.
            const PlanetConfig* neighbour = nullptr;
            if (i + 1 < systemObjects.size() && isStarClass(systemObjects[i + 1]->type) &&
                systemObjects[i + 1]->group == c.group) {
                neighbour = systemObjects[i + 1].get();
            } else if (i >= 1 && isStarClass(systemObjects[i - 1]->type) && systemObjects[i - 1]->group == c.group) {
                neighbour = systemObjects[i - 1].get();
            }
            if (neighbour) {
                planet->blackHoleHalo = true;
                planet->blackHoleColor = neighbour->type->color;
            }
        }
        // Storm lightning around hot, remnant and giant primaries.
        if (i == 0) {
            // The type held by the display object decides, with the record's type as fallback when
            // there is no planet object.
            const int32_t t = planet && planet->planetType ? planet->planetType->_id : c.type->_id;
            double strength = 0;
            const bool hot = (t >= PlanetType::StarA_BlueWhite->_id && t <= PlanetType::StarHerbigB->_id) ||
                             (t >= PlanetType::StarN_Burster->_id && t <= PlanetType::StarO_Hypergiant->_id);
            if (hot) {
                for (const auto& a : anomalies) {
                    if (a && a->type == "Storm") {
                        strength = a->param;
                        break;
                    }
                }
            }
            // Written even when the strength is 0, so that the lightning of the previous system
            // does not carry over into this one.
            SpaceParticalsSystem::updateLighting = strength;
        }
        body->group = c.group;
        const std::string letter = groupLetter(SystemGroupNames, body->group);
        const bool starBody = isStarClass(c.type);
        if (starBody) {
            c.fullName = name;
            c.shortName = letter + std::to_string(c.indexInGroup);
        } else if (c.fullName.empty() || engine::Utf16::length(c.fullName) == 2) {
            c.fullName = "";
            c.shortName = letter + std::to_string(c.indexInGroup);
        }
        const bool planetBody = planet && planet->planetType ? !isStarClass(planet->planetType) : !starBody;
        if (planetBody) {
            // Positions use sin for x and cos for y, so this angle points from the body back to
            // its centre. At angle 0 the body lies on the positive y side and gets -90 degrees,
            // which faces the centre.
            body->UpdateRotation(-c.angle - kPi / 2);
        } else {
            // Stars keeps the order of systemObjects, and the nearest-star search relies on that
            // to settle ties.
            Stars.push_back(body);
            body->discoveredAlways = true;
        }
        // Must equal the position in systemObjects, because scan events and the saved discovery
        // bits address bodies by that number.
        body->systemId = static_cast<int32_t>(i);
        body->depth = WorldDepths::depthPlanets;
        body->Name = c.fullName.empty() ? c.shortName : c.shortName + " " + c.fullName;
        body->fullName = c.fullName;
        AddObject(body);
        // The generated look goes back into the record.
        if (planet) {
            c._prop_Vulcanism = planet->_prop_Vulcanism;
            c._prop_Atmosphere = planet->_prop_Atmosphere;
            c._prop_Composition = planet->_prop_Composition;
            // The lists are emptied first so that materials already in the record, such as those
            // from the generator, are not mixed with the ones the planet reports.
            c._prop_Materials.clear();
            for (const std::string& m : planet->_prop_Materials) c._prop_Materials.push_back(GoodsType::getByName(m));
            c._prop_CraftMaterials.clear();
            for (const std::string& m : planet->_prop_CraftMaterials)
                c._prop_CraftMaterials.push_back(CraftMaterial::getByName(m));
            c._prop_AtmosAlpha = planet->_prop_AtmosAlpha;
            c._prop_AtmosColor = planet->_prop_AtmosColor;
            c._prop_CloudsColor = planet->_prop_CloudsColor;
            c._prop_CloudsAlpha = planet->_prop_CloudsAlpha;
            c._prop_AtmosphereType = planet->_prop_Atmosphere_type;
            c._prop_surfaceColor = planet->_prop_PlanetColor;
            c.gravity = planet->gravity;
            c.size_real = planet->planetSize;
        }
        c.name = body->Name;
        c.x_real = c.x * scale;
        c.y_real = c.y * scale;
        // Weak link only: the record does not keep the display object alive.
        c.obj = body;
        // Saved discoveries: one bit per body for the first 32, the run's list beyond.
        if (discoveryIndex < 0) {
            c.discovered = true;
        } else if (!c.discovered) {
            if (static_cast<int32_t>(i) < kSavedDiscoveryBits) {
                // Bit i belongs to body i: a saved value of 5 (binary 101) reveals bodies 0 and 2.
                if (savedRecord && ((savedRecord->discovered >> i) & 1u)) c.discovered = true;
            } else if (beyondSaved && beyondSaved->count(static_cast<int32_t>(i))) {
                c.discovered = true;
            }
        }
        if (c.discovered && Save::current && Save::current->_extra) {
            // Belts never reach this point, so ids below Asteroids are planets and ids above it
            // are stars.
            if (c.type->_id < PlanetType::Asteroids->_id)
                Save::current->_extra->SetPlanetDiscover(engine::toUint32(c.type->index));
            else if (c.type->_id > PlanetType::Asteroids->_id)
                Save::current->_extra->SetStarDiscover(engine::toUint32(c.type->index));
        }
        // An undiscovered first body is taken as the sign of a system not explored before. The
        // hook, when set, replaces the daily-task event rather than adding to it.
        if (i == 0 && !c.discovered) {
            if (hooks_->systemExplored)
                hooks_->systemExplored();
            else
                engine::Bus::get().dispatchEventWith(Events::DAILY_TASK_EVENT, true, std::string("SystemExplorer"));
        }
        if (planet) planet->Temperature = c.temperature;
    }
    // 11. Neutron beams, in body order.
    for (const auto& c : systemObjects) {
        // Belts drop out here because their link is empty. Running after the body loop keeps these
        // draws behind all those made while the bodies were built.
        auto o = c->obj.lock();
        auto* body = dynamic_cast<PlanetSputAst*>(o.get());
        if (body && body->planet) body->planet->neutronBaseAngle = Rndm::integer(0, kTwoPi);
    }
    // 12-13. Listen and announce.
    addListeners();
    auto& bus = engine::Bus::get();
    bus.dispatchEventWith(Events::PLANETS_CREATED, true, obj);
    bus.dispatchEventWith(Events::SYSTEM_ID_CHANGED, true, seed);
    bus.dispatchEventWith(Events::SYSTEM_CHANGED, true, systemObjects);
    // Comes after the announcements, so that the first later ship position sends a background even
    // if the ship is nearest to group 0.
    nearestStarGroup = kNoGroup;
    // In a system without belts this distance stands, since onShipPositionChanged returns before
    // sending one of its own.
    asteroidInfo->distance = kNoGroup;
    bus.dispatchEventWith(Events::ASTEROID_BELT_IN, true, asteroidInfo);
    // 14.
    initialized = true;
}

// Listeners go first so that no event reaches a half-cleared system. The stars are reset but their
// slots remain, which is why readers of Stars test for null; MakePlanets empties the vector later.
// The static values are not touched here.
void PlanetManager::Destroy() {
    removeListeners();
    for (auto& s : Stars) s.reset();
    for (auto& c : systemObjects) {
        // Others may still hold the record, for instance from the SYSTEM_CHANGED payload, so its
        // link is cut as well as our reference dropped.
        if (c) c->obj.reset();
        c.reset();
    }
    anomalies.clear();
    systemObjects = Bodies{};
    scanInProcess = false;
    VisualManager::Destroy();
}

// ---------------------------------------------------------------------------
// Ship position, nearest star and scans

void PlanetManager::onShipPositionChanged(double sx, double sy) {
    // 1. The nearest star group (an earlier star wins a tie).
    int32_t best = std::numeric_limits<int32_t>::max();
    int32_t g = 0;
    for (const auto& s : Stars) {
        if (!s) continue;
        const int32_t d = engine::toInt32(std::sqrt((s->x() - sx) * (s->x() - sx) + (s->y() - sy) * (s->y() - sy)));
        if (d < best) {
            g = s->group;
            best = d;
        }
    }
    // 2-6. The background of that group's brightest star.
    if (!(g == nearestStarGroup && onShipInitBgChange)) {
        nearestStarGroup = g;
        std::vector<PlanetSputAst*> group;
        size_t lighting = 0;
        double brightest = 0;
        for (size_t i = 0; i < Stars.size(); ++i) {
            PlanetSputAst* s = Stars[i].get();
            if (!s || s->group != g) continue;
            group.push_back(s);
            const double b = s->planet ? s->planet->bg_brightness : 0;
            if (b > brightest) {
                brightest = b;
                lighting = i;
            }
        }
        std::shared_ptr<BG_Data> data;
        PlanetSputAst* star = lighting < Stars.size() ? Stars[lighting].get() : nullptr;
        if (star && star->planet) {
            data = std::make_shared<BG_Data>(star->planet->bg_color, star->planet->bg_brightness * 0.9,
                                             engine::toInt32(star->x()), engine::toInt32(star->y()), group);
        } else {
            // Fallback when there is no usable star: opaque black at brightness 0.3, centred on
            // the origin.
            data = std::make_shared<BG_Data>(0xFF000000u, 0.3, 0, 0, group);
        }
        engine::Bus::get().dispatchEventWith(Events::BG_COLOR_CHANGED, true, data);
        onShipInitBgChange = true;
    }
    // 7. Belts.
    constexpr double kFar = std::numeric_limits<double>::max();
    currentAsteroidBeltDistance = kFar;
    double m = kFar;
    bool first = true;
    const double scale = screen::systemScale;
    for (const auto& c : systemObjects) {
        if (!c || c->type != PlanetType::Asteroids) continue;
        if (first) {
            currentAsteroidBelt = c;
            first = false;
        }
        // The ship and the belt radii are in pixels, so the centre is read in pixels too
        // (for a belt around a companion group, system units would put it elsewhere).
        const double cx = c->centerObject ? c->centerObject->x_real : 0;
        const double cy = c->centerObject ? c->centerObject->y_real : 0;
        const double d = std::sqrt((cx - sx) * (cx - sx) + (cy - sy) * (cy - sy));
        // For a band from 1000 to 1500 pixels, a ship at 800 or at 1700 has a gap of 200, and one
        // at 1200 is inside. Being inside makes that belt current, sets the distance to 0 and ends
        // the search.
        const double inner = c->orbitFrom * scale, outer = c->orbitTo * scale;
        double gap;
        if (d < inner) {
            gap = inner - d;
        } else if (inner < d && d < outer) {
            currentAsteroidBelt = c;
            m = 0;
            break;
        } else {
            gap = d - outer;
        }
        m = std::min(m, static_cast<double>(engine::toInt32(gap)));
    }
    // 8-9.
    if (m == kFar) return;
    const bool warm = currentAsteroidBelt && currentAsteroidBelt->temperature > globalSettings::asteroidsRockToIceTemp;
    asteroidInfo->color = warm ? 0xFFC7A99Eu : 0xFF8CBDC8u;
    asteroidInfo->distance = engine::toInt32(m);
    currentAsteroidBeltDistance = m;
    engine::Bus::get().dispatchEventWith(Events::ASTEROID_BELT_IN, true, asteroidInfo);
}

// One scan runs at a time: requests are ignored until onScanCompleted clears the flag. Bad indices
// and belts are refused before the flag is set, so they cannot block the next scan.
void PlanetManager::onScanStart(int32_t index) {
    if (scanInProcess) return;
    if (index < 0 || static_cast<size_t>(index) >= systemObjects.size() || !systemObjects[static_cast<size_t>(index)]) {
        engine::Log::error("PlanetManager: scan of body " + std::to_string(index) + ", which the system does not have");
        return;
    }
    auto o = systemObjects[static_cast<size_t>(index)]->obj.lock();
    auto* body = dynamic_cast<PlanetSputAst*>(o.get());
    if (!body) {
        engine::Log::error("PlanetManager: body " + std::to_string(index) + " cannot be scanned (no display object)");
        return;
    }
    scanInProcess = true;
    // The hook takes precedence over the particle factory, so the scan can run without a world
    // behind it.
    if (hooks_->startScanDrone) {
        hooks_->startScanDrone(body);
    } else if (ManagersWorld* u = ManagersWorld::_world; u && u->particalManager) {
        u->particalManager->AddPlanetScanDrone(ShipsWorld::player_ship.get(), body);
    } else {
        engine::Log::warning("PlanetManager: no particle factory for the scan drone");
    }
}

// Turns the finished body back into its index for the listeners of PLANET_SCAN_COMPLETED_ID. The
// flag is cleared before the null test so that a scan without a body also ends; a body no longer
// in the system produces no event.
void PlanetManager::onScanCompleted(const PlanetSputAst* body) {
    scanInProcess = false;
    if (!body) return;
    for (size_t i = 0; i < systemObjects.size(); ++i) {
        if (!systemObjects[i]) continue;
        auto o = systemObjects[i]->obj.lock();
        if (o.get() == body) {
            engine::Bus::get().dispatchEventWith(Events::PLANET_SCAN_COMPLETED_ID, true, static_cast<int32_t>(i));
            return;
        }
    }
}

void PlanetManager::Update(double dt) {
    // Visible bodies get an extra step before the list pass (as they always have).
    for (size_t i = 0; i < systemObjects.size(); ++i) {
        if (!systemObjects[i]) continue;
        // The locked pointer keeps the body alive for the length of its update.
        auto o = systemObjects[i]->obj.lock();
        if (o && o->visible()) o->Update(dt);
    }
    VisualManager::Update(dt);
}

// ---------------------------------------------------------------------------
// Discoveries

void PlanetManager::MarkDiscovered(uint32_t systemId, int32_t index) {
    // Writes to the save only; the `discovered` flag of a live record is left to the caller.
    if (index < 0) {
        engine::Log::error("PlanetManager::MarkDiscovered: negative body index refused");
        return;
    }
    if (!Save::current || !Save::current->_scan) return;
    ScanData& scan = *Save::current->_scan;
    if (index >= kSavedDiscoveryBits) {
        // operator[] creates the entry on first use and the set ignores repeats, so this path
        // needs no existing visit record, unlike the bits below.
        scan.moreDiscovered[systemId].insert(index);
        return;
    }
    const int32_t id = scan.GetDataId(systemId);
    if (id < 0 || static_cast<size_t>(id) >= scan.FreshData.size() || !scan.FreshData[static_cast<size_t>(id)]) return;
    // Index 5 sets the bit worth 32. Marking the same body again changes nothing, and the other
    // bits are kept.
    scan.FreshData[static_cast<size_t>(id)]->discovered |= 1u << static_cast<uint32_t>(index);
}

// The reading side of MarkDiscovered, split at the same index 32. A missing save, record or entry
// reads as not discovered.
bool PlanetManager::IsDiscoveredSaved(uint32_t systemId, int32_t index) {
    if (index < 0) return false;
    if (!Save::current || !Save::current->_scan) return false;
    if (index >= kSavedDiscoveryBits) {
        const auto& more = Save::current->_scan->moreDiscovered;
        auto it = more.find(systemId);
        return it != more.end() && it->second.count(index) > 0;
    }
    for (const auto& rec : Save::current->_scan->FreshData) {
        if (rec && rec->systemId == systemId) return ((rec->discovered >> static_cast<uint32_t>(index)) & 1u) != 0;
    }
    return false;
}

// Clears the global instance even if that manager still exists; it does not touch any manager's
// own bodies or listeners.
void PlanetManager::resetStatics() {
    initialized = false;
    AsteroidsExist = false;
    warpOutDist = 0;
    systemSeed = 0;
    currentAsteroidBelt.reset();
    currentAsteroidBeltDistance = std::numeric_limits<double>::max();
    _instance = nullptr;
}

// Null for an index out of range, for a belt and for a body whose display object is gone, so
// callers need one test for all three.
std::shared_ptr<GameObject> PlanetManager::bodyObject(size_t index) const {
    return index < systemObjects.size() && systemObjects[index] ? systemObjects[index]->obj.lock() : nullptr;
}
