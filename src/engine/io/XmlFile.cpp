/*
 * Parses XML text into a document owned by the caller and turns pugixml's failure result into a
 * located message; loading from a path reads the text first and then takes the same route.
 */
#include "engine/io/XmlFile.h"

#include "engine/io/Folders.h"

#include <pugixml.hpp>

namespace engine {

bool XmlFile::parse(std::string_view text, pugi::xml_document& doc, ParseError* error, std::string_view name) {
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (result) return true;
    if (error) {
        error->file = std::string(name);
        error->offset = result.offset > 0 ? static_cast<size_t>(result.offset) : 0;
        // Needs the offset set just above, from which it counts line and column.
        error->locate(text);
        error->message = result.description();
    }
    return false;
}

IoResult<void> XmlFile::load(const std::string& path, pugi::xml_document& doc, size_t maxBytes) {
    auto text = Folders::readText(path, maxBytes);
    // Passes on whether the file was missing, so callers can tell that from a parse failure.
    if (!text) return IoFailure{text.reason(), text.missing()};
    ParseError error;
    if (!parse(*text, doc, &error, path)) return IoFailure{error.toString()};
    return {};
}

} // namespace engine
