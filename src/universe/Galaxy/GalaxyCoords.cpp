/*
 * Turns map pixels into zone indices, zone names, sector ids and distances, and unpacks star ids.
 * GenSectors fills the three zone tables, which share one index, and then walks the map so that
 * GetSectorID works out the label points. GetSecName finds a pixel's zone and measures the pixel
 * against that zone's label point. The state is static, and reset empties it so that the tables
 * can be built again.
 */
#include "universe/Galaxy/GalaxyCoords.h"

#include <cmath>
#include <numbers>
#include <nlohmann/json.hpp>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "assets/GalaxyDataFile.h"
#include "universe/Galaxy/SectorLabel.h"

std::vector<std::string> GalaxyCoords::Sectors;
std::vector<int32_t> GalaxyCoords::SectorsX;
std::vector<int32_t> GalaxyCoords::SectorsY;
SectorName GalaxyCoords::SectorNameTemp;
bool GalaxyCoords::sectorsMade = false;

int32_t GalaxyCoords::GetSectorId(int32_t x, int32_t y) {
    return engine::toInt32(static_cast<double>(x) * 10000.0 + static_cast<double>(y));
}

int32_t GalaxyCoords::GetSectorID(int32_t x, int32_t y) {
    constexpr double PI = std::numbers::pi;
    const double dy = static_cast<double>(startY) - y;
    const double dx = static_cast<double>(startX) - x;
    // The angle runs from 0 to 2 pi, from the +x side of the map toward +y, so the cos and sin
    // below lead back into the same slice.
    double angle = PI - std::atan2(-dy, dx);
    if (angle < 0) angle += 2 * PI;
    const int32_t a = engine::toInt32(std::floor(angle / ZoneAngle));
    const int32_t r = engine::toInt32(std::sqrt(dx * dx + dy * dy));
    const double ringLen = ZoneLen / yearsInPixel;
    const int32_t ring = engine::toInt32(r / ringLen);
    // Slice 2 with ring 3 gives 2 * 8 + 3 = 19.
    int32_t id = engine::toInt32(static_cast<double>(a) * 8 + ring);
    if (id < 0 || static_cast<size_t>(id) >= SectorsX.size()) id = 0;
    if (id < static_cast<int32_t>(SectorsX.size()) && SectorsX[static_cast<size_t>(id)] == -1) {
        // The label point is the middle of the zone: for slice 2 and ring 3 it lies 3.5 ring
        // lengths from Sol at 75 degrees.
        const int32_t rr = engine::toInt32(ring * ZoneLen / yearsInPixel + ringLen * 0.5);
        const double t = a * ZoneAngle + ZoneAngle * 0.5;
        SectorsX[static_cast<size_t>(id)] = startX + engine::toInt32(rr * std::cos(t));
        SectorsY[static_cast<size_t>(id)] = startY + engine::toInt32(rr * std::sin(t));
    }
    return id;
}


SectorName& GalaxyCoords::GetSecName(int32_t x, int32_t y) {
    const int32_t id = GetSectorID(x, y);
    // Before the tables are filled the offset is measured from Sol's pixel.
    const bool known = static_cast<size_t>(id) < SectorsX.size();
    const int32_t dx = (known ? SectorsX[static_cast<size_t>(id)] : startX) - x;
    const int32_t dy = (known ? SectorsY[static_cast<size_t>(id)] : startY) - y;
    SectorNameTemp.zone = static_cast<size_t>(id) < Sectors.size() ? Sectors[static_cast<size_t>(id)]
                                                                     : "Sector-" + std::to_string(id);
    SectorNameTemp.sector = SectorLabel::Encode(dx, dy);
    return SectorNameTemp;
}

void GalaxyCoords::GenSectorsFrom(const nlohmann::json* root, const std::string& source) {
    if (sectorsMade) return;
    const nlohmann::json* sec = nullptr;
    if (root && root->is_object()) {
        auto it = root->find("sec");
        if (it != root->end() && it->is_array()) sec = &*it;
    }
    if (root && !sec) engine::Log::error(source + ": no array \"sec\"; zones get default names");
    Sectors.clear();
    for (int32_t i = 0; i < ZONE_COUNT; ++i) {
        std::string name = "Sector-" + std::to_string(i);
        if (sec && static_cast<size_t>(i) < sec->size()) {
            const nlohmann::json& row = (*sec)[static_cast<size_t>(i)];
            auto n = row.is_object() ? row.find("Name") : row.end();
            if (row.is_object() && n != row.end() && n->is_string()) {
                name = n->get<std::string>();
            } else {
                engine::Log::error(source + ": entry " + std::to_string(i) + ": no text \"Name\"; named " + name);
            }
        }
        Sectors.push_back(name);
        // -1 tells GetSectorID that the point is still to be worked out. These two lists are
        // appended to without being cleared, so they must be empty here to line up with Sectors.
        SectorsX.push_back(-1);
        SectorsY.push_back(-1);
    }
    sectorsMade = true;
    // Needs the filled tables. Steps of 20 pixels make 103 x 103 lookups; a zone they miss gets
    // its point at its first later lookup.
    for (int32_t x = 1; x < 2048; x += 20) {
        for (int32_t y = 1; y < 2048; y += 20) GetSectorID(x, y);
    }
}

void GalaxyCoords::GenSectors() {
    if (sectorsMade) return;
    GenSectorsFrom(GalaxyDataFile::get("Sectors").get(), "Sectors");
}

SystemInfo GalaxyCoords::GetStarInfoById(uint32_t id) {
    SystemInfo info;
    // 0x40040005 gives sector (1024, 1024), star 5.
    info.secX = id >> 20;
    info.secY = (id >> 8) & 0xFFFu;
    info.planetId = id & 0xFFu;
    return info;
}

double GalaxyCoords::distFromSol(double secX, double secY) {
    return std::sqrt((secX - startX) * (secX - startX) + (secY - startY) * (secY - startY)) * yearsInPixel;
}

double GalaxyCoords::distFromVoid(double secX, double secY) {
    return std::sqrt((secX - voidX) * (secX - voidX) + (secY - voidY) * (secY - voidY)) * yearsInPixel;
}

void GalaxyCoords::reset() {
    Sectors.clear();
    SectorsX.clear();
    SectorsY.clear();
    SectorNameTemp = SectorName{};
    sectorsMade = false;
}
