#include "engine/io/JsonFile.h"

#include "engine/Log.h"
#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

namespace engine {

bool JsonFile::parse(std::string_view text, nlohmann::json& out, ParseError* error, std::string_view name) {
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        if (error) {
            error->file = std::string(name);
            // nlohmann reports the byte count read, one past the offending byte.
            error->offset = e.byte > 0 ? e.byte - 1 : 0;
            error->locate(text);
            std::string what = e.what();
            // Drop the library prefix "[json.exception.parse_error.101] parse error at line 1, column 2: ".
            size_t colon = what.find(": ");
            error->message = colon == std::string::npos ? what : what.substr(colon + 2);
        }
        return false;
    } catch (const std::exception& e) {
        if (error) {
            error->file = std::string(name);
            error->message = e.what();
        }
        return false;
    }
}

bool JsonFile::load(const std::string& path, nlohmann::json& out, ParseError* error) {
    ParseError local;
    ParseError& err = error ? *error : local;
    std::string readError;
    auto text = Folders::readText(path, &readError);
    if (!text) {
        err = ParseError{};
        err.file = path;
        err.message = readError;
        Log::error("JSON: " + err.toString());
        return false;
    }
    if (!parse(*text, out, &err, path)) {
        Log::error("JSON: " + err.toString());
        return false;
    }
    return true;
}

} // namespace engine
