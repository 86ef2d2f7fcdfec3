/*
 * Copies one JSON row field by field; with a null row param stays NaN and x and y stay 0.
 */
#include "data/AnomalyDBItem.h"

#include <nlohmann/json.hpp>

#include "data/JsonFields.h"

AnomalyDBItem::AnomalyDBItem(const nlohmann::json* row) {
    if (!row) return;
    system = JsonFields::text(*row, "system");
    name = JsonFields::text(*row, "name");
    type = JsonFields::text(*row, "type");
    param = JsonFields::number(*row, "param");
    x = JsonFields::whole(*row, "x");
    y = JsonFields::whole(*row, "y");
}
