/*
 * Keeps one static nebula table for the run and answers look-ups by map position or by name. The
 * first constructed object loads it; later ones share it until reset(). Both look-ups walk the
 * table in file order and return the first match, so the order of rows decides between overlapping
 * nebulae or equal names.
 */
#include "assets/NebulaDB.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "assets/GalaxyDataFile.h"
#include "data/JsonFields.h"
#include "data/NebulaItem.h"

uint32_t NebulaDB::nebulas_count = 0;
bool NebulaDB::inited = false;
std::vector<std::shared_ptr<NebulaItem>> NebulaDB::nebulas;
std::vector<std::shared_ptr<NebulaItem>> NebulaDB::nebulas_expeditions;

NebulaDB::NebulaDB() {
    if (inited) return;
    LoadFrom(GalaxyDataFile::get("NebulaDB").get(), "NebulaDB");
}

void NebulaDB::LoadFrom(const nlohmann::json* root, const std::string& source) {
    nebulas.clear();
    nebulas_count = 0;
    // Marked as loaded even when the rows turn out to be missing, so a bad file is reported once
    // and not read again by each constructor.
    inited = true;
    const nlohmann::json* rows = JsonFields::rows(root, "nebulas", source, "no nebulae");
    if (!rows) return;
    for (size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        const std::string entry = source + ": entry " + std::to_string(i);
        if (!row.is_object()) {
            engine::Log::error(entry + ": not an object, skipped");
            continue;
        }
        auto x = row.find("x");
        auto y = row.find("y");
        if (x == row.end() || !x->is_number() || y == row.end() || !y->is_number()) {
            engine::Log::error(entry + ": \"x\" and \"y\" must be numbers, skipped");
            continue;
        }
        nebulas.push_back(std::make_shared<NebulaItem>(&row));
        ++nebulas_count;
    }
}

std::shared_ptr<NebulaItem> NebulaDB::Find(int32_t xo, int32_t yo, double scale) {
    const double cx = xo * scale;
    const double cy = yo * scale;
    const double h = scale;
    // The test is a square, not a circle, with half a side of one pixel's scale plus half the
    // nebula's size. With scale 2, xo 10 and a size of 6, cx is 20 and r is 3, so n->x may lie
    // from 15 to 25, both ends included.
    for (uint32_t i = 0; i < nebulas_count && i < nebulas.size(); ++i) {
        const auto& n = nebulas[i];
        if (!n) continue;
        const double r = n->nebulaSizeLy * 0.5;
        if (cx - h - r <= n->x && n->x <= cx + h + r && cy - h - r <= n->y && n->y <= cy + h + r) return n;
    }
    return nullptr;
}

std::shared_ptr<NebulaItem> NebulaDB::GetNebula(int32_t xo, int32_t yo, int32_t, double scale) const {
    return Find(xo, yo, scale);
}

std::shared_ptr<NebulaItem> NebulaDB::GetNebulaByName(const std::string& name) {
    for (const auto& n : nebulas) {
        if (n && n->Name == name) return n;
    }
    return nullptr;
}

void NebulaDB::reset() {
    nebulas.clear();
    nebulas_expeditions.clear();
    nebulas_count = 0;
    inited = false;
}
