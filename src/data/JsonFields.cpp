/*
 * Reads loosely typed JSON fields without throwing on a missing key or unexpected type. Readers
 * find the value through field(), and the numeric ones convert it through asNumber(), so they
 * agree on what counts as a number.
 */
#include "data/JsonFields.h"

#include "engine/Log.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Convert.h"
#include "engine/io/NumberFormat.h"

namespace {
// The pointer refers into `row` and lasts only while that value is alive and unchanged. A row that
// is not an object counts as lacking the key.
const nlohmann::json* field(const nlohmann::json& row, const char* key) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
}
// Booleans become 1 or 0 and strings are parsed; arrays and objects give NaN, like a missing
// value.
double asNumber(const nlohmann::json* v) {
    if (!v || v->is_null()) return std::numeric_limits<double>::quiet_NaN();
    if (v->is_number()) return v->get<double>();
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_string()) return engine::NumberFormat::toNumber(v->get<std::string>());
    return std::numeric_limits<double>::quiet_NaN();
}
} // namespace

bool JsonFields::has(const nlohmann::json& row, const char* key) {
    const nlohmann::json* v = field(row, key);
    return v && !v->is_null();
}

std::string JsonFields::text(const nlohmann::json& row, const char* key) {
    const nlohmann::json* v = field(row, key);
    if (!v || v->is_null()) return {};
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number()) return engine::NumberFormat::toString(v->get<double>());
    if (v->is_boolean()) return v->get<bool>() ? "true" : "false";
    // Arrays and objects come back as their JSON text.
    return v->dump();
}

int32_t JsonFields::whole(const nlohmann::json& row, const char* key) {
    return engine::toInt32(asNumber(field(row, key)));
}

uint32_t JsonFields::wholeUnsigned(const nlohmann::json& row, const char* key) {
    return engine::toUint32(asNumber(field(row, key)));
}

double JsonFields::number(const nlohmann::json& row, const char* key) { return asNumber(field(row, key)); }

// Tests the stored type, so "5" in quotes is false here although number() would try to parse it.
bool JsonFields::isNumber(const nlohmann::json& row, const char* key) {
    const nlohmann::json* v = field(row, key);
    return v && v->is_number();
}

const nlohmann::json* JsonFields::rows(const nlohmann::json* root, const char* key, const std::string& source,
                                       const char* without) {
    if (root && root->is_object()) {
        auto it = root->find(key);
        if (it != root->end() && it->is_array()) return &*it;
    }
    // Covers a null root, a non-object root, a missing key and a non-array value alike.
    engine::Log::error(source + ": no array \"" + key + "\"; " + without);
    return nullptr;
}
