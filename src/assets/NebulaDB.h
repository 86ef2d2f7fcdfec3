#pragma once
// The nebula table, loaded once per run from the asset "NebulaDB".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class NebulaItem;

class NebulaDB {
public:
    // Loads the table on the first construction of the run.
    NebulaDB();

    // The first nebula whose square neighbourhood holds the point; offsets in
    // map pixels from Sol (y up), scale in light-years per pixel.
    std::shared_ptr<NebulaItem> GetNebula(int32_t xo, int32_t yo, int32_t unused, double scale) const;
    static std::shared_ptr<NebulaItem> Find(int32_t xo, int32_t yo, double scale);
    static std::shared_ptr<NebulaItem> GetNebulaByName(const std::string& name);

    // Loads from a parsed object (nullptr: an empty table); `source` names the file in messages.
    static void LoadFrom(const nlohmann::json* root, const std::string& source = "NebulaDB");
    static void reset();

    static uint32_t nebulas_count;
    static bool inited;
    static std::vector<std::shared_ptr<NebulaItem>> nebulas;
    static std::vector<std::shared_ptr<NebulaItem>> nebulas_expeditions;
};
