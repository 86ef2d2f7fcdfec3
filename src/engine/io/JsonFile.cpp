/*
 * Parses JSON with nlohmann and turns its exceptions into a bool or an IoResult, with a ParseError
 * carrying the place and the cause. load() reads the file through Folders and hands the text to
 * parse(), with the path as the name to report.
 */
#include "engine/io/JsonFile.h"

#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

namespace engine {

bool JsonFile::parse(std::string_view text, nlohmann::json& out, ParseError* error, std::string_view name) {
    try {
        // The assignment happens only after the whole text has parsed, so on a syntax error `out`
        // keeps its earlier value.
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
        // Other exceptions carry no byte position, so no offset is set here.
        if (error) {
            error->file = std::string(name);
            error->message = e.what();
        }
        return false;
    }
}

IoResult<void> JsonFile::load(const std::string& path, nlohmann::json& out, size_t maxBytes) {
    auto text = Folders::readText(path, maxBytes);
    if (!text) return IoFailure{text.reason(), text.missing()};
    ParseError error;
    if (!parse(*text, out, &error, path)) return IoFailure{error.toString()};
    return {};
}

} // namespace engine
