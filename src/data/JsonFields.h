#pragma once
// Reading database fields the way the game's typed record fields take JSON
// values: text (missing or null: empty; a number: its decimal text), whole
// numbers (truncated; missing: 0) and numbers (missing: NaN).
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

class JsonFields {
public:
    static bool has(const nlohmann::json& row, const char* key);
    static std::string text(const nlohmann::json& row, const char* key);
    static int32_t whole(const nlohmann::json& row, const char* key);
    static uint32_t wholeUnsigned(const nlohmann::json& row, const char* key);
    static double number(const nlohmann::json& row, const char* key);
    // True when the key holds a JSON number.
    static bool isNumber(const nlohmann::json& row, const char* key);
    // The array under `key` of a database file's root object; nullptr, with an
    // error naming the file and saying that `without` follows, when there is none.
    static const nlohmann::json* rows(const nlohmann::json* root, const char* key, const std::string& source,
                                      const char* without);
};
