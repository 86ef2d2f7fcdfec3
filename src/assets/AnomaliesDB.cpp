/*
 * Fills one static list of anomalies from a JSON table, shared by all instances. Constructing an
 * AnomaliesDB loads the asset only while inited is false; LoadFrom itself replaces whatever the
 * list holds, and reset makes the next construction load again.
 */
#include "assets/AnomaliesDB.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "data/AnomalyDBItem.h"
#include "assets/GalaxyDataFile.h"
#include "data/JsonFields.h"

uint32_t AnomaliesDB::anomalies_count = 0;
bool AnomaliesDB::inited = false;
std::vector<std::shared_ptr<AnomalyDBItem>> AnomaliesDB::ANOMALIES;

AnomaliesDB::AnomaliesDB() {
    if (inited) return;
    LoadFrom(GalaxyDataFile::get("AnomaliesDB").get(), "AnomaliesDB");
}

void AnomaliesDB::LoadFrom(const nlohmann::json* root, const std::string& source, const SystemCheck& systemKnown) {
    ANOMALIES.clear();
    anomalies_count = 0;
    // Set before the rows are looked at, so a table that gives no rows still counts as loaded and
    // the constructor does not try it again.
    inited = true;
    const nlohmann::json* rows = JsonFields::rows(root, "anomalies", source, "no anomalies");
    if (!rows) return;
    for (size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        const std::string entry = source + ": entry " + std::to_string(i);
        if (!row.is_object()) {
            engine::Log::error(entry + ": not an object, skipped");
            continue;
        }
        auto item = std::make_shared<AnomalyDBItem>(&row);
        if (systemKnown && !systemKnown(item->system)) {
            engine::Log::warning(entry + ": unknown system \"" + item->system + "\", skipped");
            continue;
        }
        ANOMALIES.push_back(item);
        ++anomalies_count;
    }
}

void AnomaliesDB::reset() {
    ANOMALIES.clear();
    anomalies_count = 0;
    inited = false;
}
