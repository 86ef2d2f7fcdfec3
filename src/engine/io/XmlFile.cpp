#include "engine/io/XmlFile.h"

#include "engine/Log.h"
#include "engine/io/Folders.h"

#include <pugixml.hpp>

namespace engine {

bool XmlFile::parse(std::string_view text, pugi::xml_document& doc, ParseError* error, std::string_view name) {
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (result) return true;
    if (error) {
        error->file = std::string(name);
        error->offset = result.offset > 0 ? static_cast<size_t>(result.offset) : 0;
        error->locate(text);
        error->message = result.description();
    }
    return false;
}

bool XmlFile::load(const std::string& path, pugi::xml_document& doc, ParseError* error) {
    ParseError local;
    ParseError& err = error ? *error : local;
    std::string readError;
    auto text = Folders::readText(path, &readError);
    if (!text) {
        err = ParseError{};
        err.file = path;
        err.message = readError;
        Log::error("XML: " + err.toString());
        return false;
    }
    if (!parse(*text, doc, &err, path)) {
        Log::error("XML: " + err.toString());
        return false;
    }
    return true;
}

} // namespace engine
