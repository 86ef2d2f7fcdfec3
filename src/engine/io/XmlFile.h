#pragma once
// XML parsing (pugixml) that reports where a document is broken.
#include <string>
#include <string_view>

#include "engine/io/ParseError.h"

namespace pugi {
class xml_document;
}

namespace engine {

class XmlFile {
public:
    // Parses `text` into `doc`; on failure fills `error` (file = `name`) and returns false.
    static bool parse(std::string_view text, pugi::xml_document& doc, ParseError* error = nullptr,
                      std::string_view name = {});
    // Reads and parses a file; failures are logged with file, line and column.
    static bool load(const std::string& path, pugi::xml_document& doc, ParseError* error = nullptr);
};

} // namespace engine
