/*
 * Reads a galaxy map point from one JSON row, whose keys mix cases: "Name" but "description".
 */
#include "data/MapMarkerItem.h"

#include <nlohmann/json.hpp>

#include "data/JsonFields.h"

MapMarkerItem::MapMarkerItem(const nlohmann::json* row) {
    if (!row) return;
    Name = JsonFields::text(*row, "Name");
    x = JsonFields::whole(*row, "x");
    y = JsonFields::whole(*row, "y");
    Description = JsonFields::text(*row, "description");
}
