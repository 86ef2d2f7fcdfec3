#pragma once
// The anomaly table, loaded once per run from the asset "AnomaliesDB".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class AnomalyDBItem;

class AnomaliesDB {
public:
    AnomaliesDB();
    // Whether the star table knows a system of this name.
    using SystemCheck = std::function<bool(const std::string& system)>;
    // Loads from a parsed object; with a check (the galaxy tables give one once
    // their star table exists), rows naming no known star are skipped with a warning.
    static void LoadFrom(const nlohmann::json* root, const std::string& source = "AnomaliesDB",
                         const SystemCheck& systemKnown = {});
    static void reset();

    static uint32_t anomalies_count;
    static bool inited;
    static std::vector<std::shared_ptr<AnomalyDBItem>> ANOMALIES;
};
